#include "gametypes/trainers/suggestion_accuracy.h"

#include "base/random_range.h"
#include "gametypes/trainers/answer_box.h"
#include "learning/study_item.h"
#include "state/hero_state.h"

#include <algorithm>
#include <cstdint>

bool suggestion_roll_right()
{
    const int32_t accuracy = hero_state.word(HeroState::suggestion_accuracy_word);
    return random_range(100) <= static_cast<uint32_t>(accuracy);
}

void change_suggestion_accuracy(int delta)
{
    // A computed accuracy is only clamped; the 0-becomes-30 rule is for loaded values.
    const int64_t value = int64_t { hero_state.word(HeroState::suggestion_accuracy_word) } + delta;
    hero_state.set_word(
        HeroState::suggestion_accuracy_word, static_cast<int32_t>(std::clamp<int64_t>(value, 10, 70)));
}

void rate_passed_suggestion(const StudyItem* item, const char* suggestion)
{
    if (!item)
        return;
    change_suggestion_accuracy(is_right_grade(item->grade_answer(suggestion)) ? -5 : 1);
}

const StudyItem* choose_suggestion_source(const StudyItem* item, AnswerProgress& progress)
{
    if (!item)
        return nullptr;
    // The roll is drawn for every suggestion, also once the true answer was shown.
    if (suggestion_roll_right() && progress.true_hint_used == 0) {
        progress.true_hint_used = 1;
        return item;
    }
    return item->pick_random_alternative();
}
