/*
 * Picks the item a suggestion is taken from and moves the hero's suggestion accuracy as
 * suggestions are passed or the question is answered; what was already suggested is kept in the
 * AnswerProgress the box hands in.
 */
#include "gametypes/trainers/answer_suggestions.h"

#include "gametypes/trainers/answer_box.h"
#include "learning/study_item.h"
#include "state/hero_state.h"

void rate_passed_suggestion(const StudyItem* item, const char* suggestion)
{
    if (!item)
        return;
    if (is_right_grade(item->grade_answer(suggestion)))
        lower_suggestion_accuracy_5();
    else
        raise_suggestion_accuracy_1();
}

const StudyItem* choose_suggestion_source(const StudyItem* item, AnswerProgress& progress)
{
    if (!item)
        return nullptr;
    // The roll is drawn for every suggestion, also once the true answer was shown.
    if (roll_suggestion_right() && progress.true_hint_used == 0) {
        progress.true_hint_used = 1;
        return item;
    }
    return item->pick_random_alternative();
}

void rate_answer_after_suggestions(const AnswerProgress& progress, bool right)
{
    // A question answered without suggestions leaves the accuracy as it was.
    if (progress.hint_count == 0)
        return;
    if (right)
        raise_suggestion_accuracy_5();
    else
        lower_suggestion_accuracy_40();
}
