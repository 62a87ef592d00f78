#pragma once

// Grades of a typed answer; 1 to 6 are accepted answers, 8 to 11 misses. The study logs
// carry them as codes, the tests and tables as these numbers.
enum class AnswerGrade : int {
    missing = 0,
    perfect = 1,
    close = 2,
    list_a = 3,
    close_to_list_a = 4,
    list_b = 5,
    close_to_list_b = 6,
    ambiguous = 7,
    unacceptable = 8,
    incorrect = 9,
    list_c = 10,
    close_to_list_c = 11,
};
constexpr int answer_grade_count = 12;

constexpr int grade_number(AnswerGrade grade) { return static_cast<int>(grade); }
// An accepted answer (perfect to close to list B).
constexpr bool is_right_grade(AnswerGrade grade)
{
    return grade >= AnswerGrade::perfect && grade <= AnswerGrade::close_to_list_b;
}
// A miss (unacceptable to close to list C).
constexpr bool is_miss_grade(AnswerGrade grade)
{
    return grade >= AnswerGrade::unacceptable && grade <= AnswerGrade::close_to_list_c;
}

// The text the study logs carry for each grade.
extern const char* const answer_grade_codes[answer_grade_count];

// One question over one record of a study table: the expected answer, lists A,
// B and C of further answers, tolerant comparisons and grading. Texts are
// EUC-JP (ASCII for English) and are read from the record on demand. A null
// typed text matches nothing.
class StudyItem {
public:
    virtual const char* answer() const = 0;
    // The answer with each "-" shown as a blank; null when it has none.
    virtual const char* answer_shown() const { return nullptr; }
    // The text an exact answer must equal.
    virtual const char* answer_key() const { return answer(); }
    virtual int list_a_count() const { return 0; }
    virtual const char* list_a_at(int) const { return nullptr; }
    virtual int list_b_count() const { return 0; }
    virtual const char* list_b_at(int) const { return nullptr; }
    // A random item of the same deck, for a hint that may be wrong; null when
    // the deck is not in the running game.
    virtual StudyItem* pick_random_alternative() const;
    virtual int list_c_count() const { return 0; }
    virtual const char* list_c_at(int) const { return nullptr; }
    virtual bool texts_equal(const char* a, const char* b) const;
    virtual bool is_exact(const char* typed) const { return texts_equal(typed, answer_key()); }
    virtual bool is_close(const char* typed) const { return is_exact(typed); }
    // True where a wrong answer may flag the items it matches.
    virtual bool accepts_romaji() const { return false; }
    virtual bool accepts_close(const char* typed) const { return is_close(typed); }
    virtual bool in_list_a(const char* typed) const;
    virtual bool close_to_list_a(const char* typed) const { return in_list_a(typed); }
    virtual bool in_list_b(const char* typed) const;
    virtual bool close_to_list_b(const char* typed) const { return in_list_b(typed); }
    virtual bool is_ambiguous(const char*) const { return false; }
    virtual bool is_unacceptable(const char*) const { return false; }
    virtual bool in_list_c(const char* typed) const;
    virtual bool close_to_list_c(const char* typed) const { return in_list_c(typed); }
    virtual bool is_acceptable(const char* typed) const;
    virtual bool is_rejected(const char* typed) const;
    virtual bool complete_answer(char*) const { return false; }
    // The text an answer box shows in place of the typed one, or null.
    virtual const char* correction(const char* typed) const;
    virtual AnswerGrade grade_answer(const char* typed) const;
    // Grades, and writes the answer to the study logs while a logger is set.
    virtual AnswerGrade grade_and_log(const char* typed);
    // What a retype box after a wrong answer guides to and takes: the answer, passed by the
    // answer's own (tolerant) test; a second line shown above it, or null.
    virtual const char* retype_text() const { return answer(); }
    virtual const char* secondary_text() const { return nullptr; }
    virtual bool accepts_retype(const char* typed) const { return is_close(typed); }
    virtual ~StudyItem() = default;
    // The item's key in the item indexes and the study logs.
    virtual const char* name() const = 0;
    virtual const char* deck_id() const = 0;
    virtual int kanji_count() const { return 0; }
    virtual const char* kanji_at(int, char*) const { return nullptr; }

protected:
    using ListCount = int (StudyItem::*)() const;
    using ListEntry = const char* (StudyItem::*)(int) const;
    // Whether match holds for any entry of one of the lists (a, b or c).
    template <typename Match> bool any_entry(ListCount count, ListEntry entry, Match&& match) const
    {
        for (int i = 0; i < (this->*count)(); ++i)
            if (match((this->*entry)(i)))
                return true;
        return false;
    }
};
