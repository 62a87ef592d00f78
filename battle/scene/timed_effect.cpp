/*
 * Keeps the clock of a timed effect: starting sets it to zero, advancing counts ticks and finishes
 * the effect at its length, and the drawing helpers turn the count into a held time, a keyframe or
 * a fraction.
 */
#include "battle/scene/timed_effect.h"

#include "shell/screens/screen.h"

#include <algorithm>

void TimedEffect::start()
{
    BattleEffect::start();
    elapsed_ = 0;
    fresh_ = true;
}

void TimedEffect::advance()
{
    if (state() != EffectState::running)
        return;
    tick_clock();
    if (elapsed_ >= length())
        finish();
}

void TimedEffect::tick_clock()
{
    // An effect of length 3 therefore finishes on its fourth advance, having drawn times 0, 1 and
    // 2.
    if (!fresh_)
        ++elapsed_;
    fresh_ = false;
}

void TimedEffect::collect(DrawList&) { }

bool TimedEffect::position_of(const BattleActor&, GroundPoint&) const { return false; }

int64_t TimedEffect::drawn_time() const
{
    const int64_t span = std::max<int64_t>(length(), 1);
    return elapsed_ < 0 || elapsed_ >= span ? span - 1 : elapsed_;
}

int64_t TimedEffect::keyframe_index() const { return drawn_time() / ticks_per_30th; }

double TimedEffect::progress() const
{
    return static_cast<double>(drawn_time()) / static_cast<double>(std::max<int64_t>(length(), 1));
}
