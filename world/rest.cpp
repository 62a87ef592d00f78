#include "world/rest.h"

#include "state/game_clock.h"

void rest_and_save(RestKind kind) { record_rest(kind); }

void rent_due_since_last_sleep()
{
    int32_t* words = hero_state.words;
    // Stored times are the low 32 bits of the game clock; their differences are taken modulo 2^32.
    const uint32_t elapsed
        = static_cast<uint32_t>(game_now()) - static_cast<uint32_t>(words[HeroState::rest_time_word]);
    const uint32_t hours = elapsed / 3600;
    if (hours <= 40)
        return;
    const uint32_t rent = hours / 24 * 20;
    if (rent <= static_cast<uint32_t>(words[HeroState::gold_word]))
        return;
    const RestKind kind = static_cast<RestKind>(words[HeroState::rest_kind_word]);
    if (kind == RestKind::inn) {
        words[HeroState::rest_map_word] = 2;
        words[HeroState::rest_column_word] = 23;
        words[HeroState::rest_row_word] = 22;
    } else if (kind == RestKind::second_inn) {
        words[HeroState::rest_map_word] = 33;
        words[HeroState::rest_column_word] = 36;
        words[HeroState::rest_row_word] = 41;
    }
}
