#include "state/hero_state.h"

#include "state/game_clock.h"

HeroState hero_state;

void clear_hero_state() { hero_state = HeroState {}; }

void new_hero_state()
{
    clear_hero_state();
    int32_t* words = hero_state.words;
    words[HeroState::health_word] = 50;
    words[HeroState::maximum_health_word] = 100;
    words[HeroState::gold_cap_word] = 99999;
    words[HeroState::first_lost_gold_word] = 99999;
    words[HeroState::second_lost_gold_word] = 200;
    words[HeroState::suggestion_accuracy_word] = 30;
    for (int i = 0; i < HeroState::container_flag_count; ++i)
        words[HeroState::first_container_flag_word + i] = 1;
}

void clear_transient_hero_words()
{
    for (int i = HeroState::first_transient_word; i <= HeroState::last_transient_word; ++i)
        hero_state.words[i] = 0;
}

void validate_suggestion_accuracy()
{
    int32_t& word = hero_state.words[HeroState::suggestion_accuracy_word];
    const uint32_t value = static_cast<uint32_t>(word);
    if (value == 0)
        word = 30;
    else if (value < 10)
        word = 10;
    else if (value > 70)
        word = 70;
}

void record_rest(RestKind kind)
{
    hero_state.words[HeroState::rest_time_word] = static_cast<int32_t>(static_cast<uint32_t>(game_now()));
    hero_state.words[HeroState::rest_kind_word] = static_cast<int32_t>(kind);
}
