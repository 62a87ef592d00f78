/*
 * Derives a game time in whole seconds from the wall clock by adding one offset and subtracting
 * another. Each reading through game_now is compared with last_game_time, and an implausible step
 * shifts the offsets through rebase_game_clock, which also copies them to the settings and writes
 * the file. Readings and re-bases both update last_game_time, so the next comparison starts from
 * the latest result.
 */
#include "state/game_clock.h"

#include "base/seams.h"
#include "state/settings.h"

#include <ctime>

namespace {

constexpr uint64_t day = 86400;
constexpr uint64_t ninety_days = 7776000;

uint64_t wall_now() { return static_cast<uint64_t>(wall_clock()); }

}

uint64_t last_game_time = static_cast<uint64_t>(time(nullptr));
uint64_t clock_forward_offset = 0;
uint64_t clock_backward_offset = 0;

uint64_t game_time_of(int64_t wall_time)
{
    return static_cast<uint64_t>(wall_time) + clock_forward_offset - clock_backward_offset;
}

uint64_t game_now()
{
    const uint64_t now = wall_now();
    uint64_t game_time = game_time_of(static_cast<int64_t>(now));
    // The first test also guards the subtraction, which would wrap if the reading were below the
    // previous one. With a previous reading of 1000000, 1086400 is accepted, but 1086401 re-bases
    // to 1000060.
    if (game_time < last_game_time || game_time - last_game_time > day) {
        // A failed write keeps the new offsets for this run; nothing more can be done here.
        (void)rebase_game_clock(now, last_game_time + 60);
        game_time = game_time_of(static_cast<int64_t>(now));
    }
    last_game_time = game_time;
    return game_time;
}

void refresh_game_clock() { last_game_time = game_time_of(static_cast<int64_t>(wall_now())); }

bool rebase_game_clock(uint64_t now, uint64_t target)
{
    // Subtracting the smaller from the larger keeps the unsigned offset from wrapping: now 1000
    // and target 400 give a backward offset of 600.
    if (now > target) {
        clock_forward_offset = 0;
        clock_backward_offset = now - target;
    } else {
        clock_backward_offset = 0;
        clock_forward_offset = target - now;
    }
    settings.words[Settings::clock_forward_offset_word]
        = static_cast<int32_t>(static_cast<uint32_t>(clock_forward_offset));
    settings.words[Settings::clock_backward_offset_word]
        = static_cast<int32_t>(static_cast<uint32_t>(clock_backward_offset));
    last_game_time = now + clock_forward_offset - clock_backward_offset;
    return write_settings();
}

uint64_t check_game_clock_against(uint64_t t)
{
    const uint64_t game_time = game_now();
    if (game_time >= t && game_time <= t + ninety_days)
        return game_time;
    // As above, a failed write keeps the new offsets for this run.
    (void)rebase_game_clock(wall_now(), t + day);
    // The re-base has just set this to t plus one day.
    return last_game_time;
}
