/*
 * Defines two speeches as global objects, which find their records by name when they are built.
 * Their openings also act on the game: one asks the world below for new clothes, the other resets
 * the hero before it writes its pages.
 */
#include "story/global_speeches.h"

#include "state/hero_state.h"
#include "world/world_screen.h"

KnightingSpeech knighting_speech;
WakingSpeech waking_speech;

KnightingSpeech::KnightingSpeech()
    : ScriptedSpeech(find_story_speech("rescue_thanks"), SpeechVariant::chained)
{
}

void KnightingSpeech::open_over(Screen* below)
{
    ScriptedSpeech::open_over(below);
    // The cast gives null over a screen of another type, and then nothing is asked for.
    if (auto* const world = dynamic_cast<WorldScreen*>(below))
        world->request_outfit_change();
}

void KnightingSpeech::make_text() { add_pages("thanks"); }

WakingSpeech::WakingSpeech()
    : ScriptedSpeech(find_story_speech("strange_dream"), SpeechVariant::chained)
{
}

void WakingSpeech::make_text()
{
    // Read before take_gold, because the page about the lost gold depends on the old amount.
    const uint32_t gold = hero_state.gold();
    (void)take_gold(gold);
    hero_state.set_health(1);
    hero_state.set_word(HeroState::meals_word, 0);
    hero_state.set_stewpot_used(false);
    if (hero_state.boat_owned())
        place_boat();

    add_text("What a strange dream!").add_text(paragraph("dream")).add_text(nullptr);
    if (gold != 0)
        add_pages("gold gone");
    hero_state.set_maximum_health(100);
    int32_t count = 0;
    const char* const* feelings = paragraphs("terrible", count);
    for (int32_t i = 0; i < count; ++i)
        add_text(feelings[i]);
}
