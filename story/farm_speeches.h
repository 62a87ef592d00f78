#pragma once

#include "story/story_windows.h"

#include <cstdint>

// The two speeches of the farm house that carry the meals and the errands.

// The per-stage tables of the errands (index = errand stage 0 to 7) and the meal names (index =
// meals today 0 to 2).
inline constexpr int errand_stage_count = 8;
extern const char* const dish_names[errand_stage_count];
extern const uint32_t meal_bonus[errand_stage_count];
extern const char* const meal_names[3];

// The errand stage of the hero state, kept within the tables.
int32_t errand_stage_index();

// The cooking fire: refuses a fourth meal of the day; serves the stage's dish while health is
// below its maximum plus the stage's bonus, and then fills health to that; else nothing is
// hungry.
class MealsSpeech : public ScriptedSpeech {
public:
    explicit MealsSpeech(const StorySpeech* speech);
    void make_text() override;
};

// The brother: takes one wanted good and raises the errand stage; else wonders about reading once
// the hero can read; else one of his remarks or the stage's hint.
class BrotherSpeech : public ScriptedSpeech {
public:
    explicit BrotherSpeech(const StorySpeech* speech);
    void make_text() override;
};
