#pragma once

#include <cstdint>

class BattleActor;
class QuestionEntry;
class StudyItem;
// A question presenter of the game types (a trainer screen) and what it reports to (the
// battle's question link); both opaque here.
class QuestionPresenter;
class QuestionOwner;

// The class of a handed-out question: one per deck class, and a second one for
// the kanji keyword deck's level batch. The battle reads the class's two keys,
// and the game types map each class to the trainer screen that presents it.
enum class EntryClass : uint8_t {
    kanji_reading,
    unhinted_special_reading,
    unhinted_regular_reading,
    hiragana_fill,
    katakana_fill,
    loanword_fill,
    starter_vocabulary,
    grammar_form,
    verb_form,
    kanji_keyword_level, // the kanji keyword deck's level batch
    kanji_keyword,
    katakana,
    hiragana,
    special_reading,
    regular_reading,
    kana_intro,
    kana_sound,
    special_meaning,
    regular_meaning,
    romaji_entry,
    kana_typing,
    word_reading,
    katakana_primer,
    hiragana_primer,
    grammar_primer,
    hiragana_syllable, // no trainer screen presents it
};
constexpr int entry_class_count = 26;

// How an entry class's questions are chosen to look in battle: the question
// kind (2 to 12, the number of its trainer screen's kind) and the look (2 or 5).
struct EntryKeys {
    int kind_key;
    int look_key;
};
EntryKeys entry_keys(EntryClass entry_class);

// The game types' side of the entries: which presenter shows the questions of
// an entry class. Installed once the trainer screens exist.
class QuestionPresenters {
public:
    virtual ~QuestionPresenters() = default;
    virtual QuestionPresenter* presenter_for(EntryClass entry_class) const = 0;
    // Puts the entry's question into the presenter of its class, which reports to owner from
    // then on; its answer boxes stand by box_anchor, its question by widget_anchor.
    virtual void launch(const QuestionEntry&, QuestionOwner*, const BattleActor*, const BattleActor*) const {
    }
};
// Null until the game types install theirs.
extern const QuestionPresenters* question_presenters;

// One handed-out question: how it was chosen (the tag) and the item to ask.
// Entries live inside their deck's queue and batches and are reused; the item
// is not owned.
class QuestionEntry {
public:
    // Tags: how the question was chosen.
    static constexpr int32_t tag_plain = 0; // by priority, as a flagged item or at random
    static constexpr int32_t tag_review = 2;
    static constexpr int32_t tag_level_test = 3;
    static constexpr int32_t tag_new_item = 4;

    QuestionEntry() = default;
    explicit QuestionEntry(EntryClass entry_class)
        : class_of_entry(entry_class)
    {
    }

    // The presenter of the entry's class, or null while none is installed.
    QuestionPresenter* trainer_screen() const;
    // The question goes into the presenter of the entry's class (nothing while none is
    // installed).
    void launch(QuestionOwner* owner, const BattleActor* box_anchor, const BattleActor* widget_anchor) const;
    int kind_key() const { return entry_keys(class_of_entry).kind_key; }
    int look_key() const { return entry_keys(class_of_entry).look_key; }
    int32_t tag() const { return tag_value; }
    void set_tag(int32_t tag) { tag_value = tag; }
    StudyItem* item() const { return study_item; }
    void set_item(StudyItem* item) { study_item = item; }
    EntryClass entry_class() const { return class_of_entry; }

private:
    EntryClass class_of_entry = EntryClass::hiragana_syllable;
    int32_t tag_value = tag_plain;
    StudyItem* study_item = nullptr;
};
