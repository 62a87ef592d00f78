/*
 * Writes the text of the cooking fire and of the brother at each opening, and changes the hero's
 * state on the way. Both take the clamped errand stage as their index, so a delivery to the
 * brother also changes the dish and the health bonus of later meals.
 */
#include "story/farm_speeches.h"

#include "base/random_range.h"
#include "state/hero_state.h"
#include "state/inventory.h"

#include <cstdio>
#include <string>

const char* const dish_names[errand_stage_count] = {
    "Roast potatoes",
    "Fried potatoes",
    "Salty potato chips",
    "Potato-vegetable soup",
    "Eggs and hash browns",
    "Spicy potato hash",
    "Bacon and eggs",
    "Fish",
};
const uint32_t meal_bonus[errand_stage_count] = { 0, 1, 3, 7, 10, 15, 20, 25 };
const char* const meal_names[3] = { "breakfast", "lunch", "supper" };

int32_t errand_stage_index()
{
    const int32_t stage = hero_state.errand_stage();
    // A negative stage reads as 0 and one of 8 or more as 7, because the callers index the tables
    // without a test.
    return stage < 0 ? 0 : stage >= errand_stage_count ? errand_stage_count - 1 : stage;
}

MealsSpeech::MealsSpeech(const StorySpeech* record)
    : ScriptedSpeech(record, SpeechVariant::stacked)
{
}

void MealsSpeech::make_text()
{
    const uint32_t meals = static_cast<uint32_t>(hero_state.meals());
    const int32_t stage = errand_stage_index();
    // With a maximum of 100 at stage 2 the goal is 103, so a hero at full health can still eat.
    const uint32_t filled = hero_state.maximum_health() + meal_bonus[stage];
    if (meals >= 3) {
        add_text(paragraph("three meals"));
    } else if (hero_state.health() < filled) {
        // The word gets the raised count, while the meal name below uses the old one: 0 gives
        // breakfast and stores 1.
        hero_state.set_word(HeroState::meals_word, static_cast<int32_t>(meals + 1));
        char text[64];
        std::snprintf(text, sizeof text, "%s for %s again?", dish_names[stage], meal_names[meals]);
        add_text(text);
        hero_state.set_health(filled);
    } else {
        add_text(paragraph("not hungry"));
    }
}

BrotherSpeech::BrotherSpeech(const StorySpeech* record)
    : ScriptedSpeech(record, SpeechVariant::stacked)
{
}

void BrotherSpeech::make_text()
{
    const int32_t stage = errand_stage_index();
    const int wanted = errand_item();
    if (wanted != 0 && item_count(wanted) > 0) {
        remove_item(wanted);
        // The stage from before the raise picks the text.
        const std::string text = std::string("Oh, you brought ") + paragraph("delivery", stage);
        add_text(text.c_str());
        hero_state.set_word(HeroState::errand_stage_word, stage + 1);
        return;
    }
    if (hero_state.story_word_set(HeroState::stage_4_word)) {
        add_pages("reading");
        return;
    }
    // Rolls other than 1 to 4 give the stage's hint.
    switch (random_range(6)) {
    case 1:
        add_text(paragraph("inn"));
        break;
    case 2:
        if (hero_state.gold() != 0)
            add_text(paragraph("gold warning"));
        else
            add_pages("poverty");
        break;
    case 3:
        add_text(paragraph("complaint"));
        break;
    case 4:
        add_text(paragraph("fish"));
        break;
    default:
        add_text(paragraph("hint", stage));
        break;
    }
}
