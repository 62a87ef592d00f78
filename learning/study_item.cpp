/*
 * Grades a typed answer by trying the item's virtual tests in a fixed order and taking the first
 * that holds. The tests default to plain text comparison, and a subclass widens them by
 * overriding, which changes grading, acceptance and correction together. The shared study_logger
 * is optional: without it grading still works, but nothing is logged and no alternative can be
 * drawn.
 */
#include "learning/study_item.h"

#include "base/random_range.h"
#include "learning/study_logger.h"
#include "state/game_clock.h"

#include <cstring>

// Indexed by the grade's number, so the order must match AnswerGrade: list_b is 5 and gives "alp".
const char* const answer_grade_codes[answer_grade_count]
    = { "err", "per", "pfr", "unc", "acc", "alp", "alt", "amb", "una", "inc", "wnp", "wng" };

StudyItem* StudyItem::pick_random_alternative() const
{
    if (!study_logger)
        return nullptr;
    const char* id = deck_id();
    const int count = study_logger->deck_item_count(id);
    if (count <= 0)
        return nullptr;
    // The draw is lowered by one to make an index from 0. This item is not excluded, so it may be
    // drawn itself.
    return study_logger->deck_item_at(id, static_cast<int>(random_range(static_cast<uint32_t>(count))) - 1);
}

// Null equals nothing, not even another null, so null list entries never match.
bool StudyItem::texts_equal(const char* a, const char* b) const { return a && b && std::strcmp(a, b) == 0; }

bool StudyItem::in_list_a(const char* typed) const
{
    // Calls through these member pointers still reach a subclass's overrides.
    return any_entry(&StudyItem::list_a_count, &StudyItem::list_a_at,
        [&](const char* entry) { return texts_equal(entry, typed); });
}

bool StudyItem::in_list_b(const char* typed) const
{
    return any_entry(&StudyItem::list_b_count, &StudyItem::list_b_at,
        [&](const char* entry) { return texts_equal(entry, typed); });
}

bool StudyItem::in_list_c(const char* typed) const
{
    return any_entry(&StudyItem::list_c_count, &StudyItem::list_c_at,
        [&](const char* entry) { return texts_equal(entry, typed); });
}

bool StudyItem::is_acceptable(const char* typed) const
{
    return is_close(typed) || close_to_list_a(typed) || close_to_list_b(typed);
}

bool StudyItem::is_rejected(const char* typed) const
{
    if (is_acceptable(typed))
        return false;
    // An ambiguous answer is neither acceptable nor rejected.
    return !is_ambiguous(typed);
}

const char* StudyItem::correction(const char* typed) const
{
    // An exact answer is never corrected, even if list B holds it too.
    if (!is_exact(typed) && close_to_list_b(typed))
        return answer();
    return nullptr;
}

AnswerGrade StudyItem::grade_answer(const char* typed) const
{
    if (!typed)
        return AnswerGrade::missing;
    if (is_exact(typed))
        return AnswerGrade::perfect;
    // Tested before is_close, so a text that is both in list A and close to the answer grades as
    // list_a (3), not close (2).
    if (in_list_a(typed))
        return AnswerGrade::list_a;
    if (is_close(typed))
        return AnswerGrade::close;
    if (close_to_list_a(typed))
        return AnswerGrade::close_to_list_a;
    if (in_list_b(typed))
        return AnswerGrade::list_b;
    if (close_to_list_b(typed))
        return AnswerGrade::close_to_list_b;
    if (is_ambiguous(typed))
        return AnswerGrade::ambiguous;
    if (is_unacceptable(typed))
        return AnswerGrade::unacceptable;
    if (in_list_c(typed))
        return AnswerGrade::list_c;
    if (close_to_list_c(typed))
        return AnswerGrade::close_to_list_c;
    return AnswerGrade::incorrect;
}

AnswerGrade StudyItem::grade_and_log(const char* typed)
{
    const AnswerGrade grade = grade_answer(typed);
    if (study_logger)
        study_logger->write_log_line(game_now(), this, typed, grade, -1, 2);
    return grade;
}
