/*
 * Moves a slime between two ground points. set_path stores the ends and derives the length in
 * ticks from distance and speed; position turns a tick into a fraction of that length,
 * interpolates between the ends and adds the arc. The jumping and diving classes supply speed and
 * arc. Drawing and position_of both use position at the drawn time, so the picture and the
 * reported point agree.
 */
#include "battle/scene/path_effect.h"

#include "battle/scene/draw_list.h"
#include "battle/scene/reacting_actor.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

int64_t PathEffect::distance(const GroundPoint& from, const GroundPoint& to)
{
    // Widening to double before subtracting keeps far-apart coordinates from overflowing int32_t.
    const double dx = std::abs(static_cast<double>(to.x) - from.x);
    const double dz = std::abs(static_cast<double>(to.z) - from.z);
    const double dh = std::abs(static_cast<double>(to.height) - from.height);
    const double ground = std::trunc(std::sqrt(dx * dx + dz * dz));
    return static_cast<int64_t>(std::trunc(std::sqrt(dh * dh + ground * ground)));
}

void PathEffect::set_path(const GroundPoint& from, const GroundPoint& to)
{
    from_ = from;
    to_ = to;
    const int64_t d = distance(from, to);
    const auto ticks = static_cast<int64_t>(std::trunc(static_cast<double>(d) / speed(d) + 0.5));
    // The minimum of 1 also keeps position from dividing by zero.
    set_length(std::max<int64_t>(ticks, 1));
}

GroundPoint PathEffect::position(int64_t t) const
{
    const double f = static_cast<double>(t) / static_cast<double>(length());
    auto along = [f](int32_t a, int32_t b) {
        return a + static_cast<int32_t>(std::trunc((static_cast<double>(b) - a) * f));
    };
    // Adding 0.5 rounds the lift to the nearest pixel, so 12.6 becomes 13, while along cuts its
    // step towards the start.
    const auto lift = static_cast<int32_t>(std::trunc(arc(t) + 0.5));
    return { along(from_.x, to_.x), along(from_.z, to_.z),
        along(from_.height, to_.height) + arc_sign() * lift };
}

bool PathEffect::position_of(const BattleActor& actor, GroundPoint& point) const
{
    // For any other actor the point is left untouched.
    if (&actor != subject())
        return false;
    point = position(drawn_time());
    return true;
}

void PathEffect::collect(DrawList& list)
{
    if (slime() == nullptr)
        return;
    SmallSlimeFigure& figure = slime()->figure();
    figure.place_mirrored(position(drawn_time()), to_.x < from_.x);
    list.push(figure);
}

double JumpingPath::speed(int64_t distance) const
{
    // A distance of 450 gives 60 + 200 / 20 = 70 pixels per thirtieth, so about 6.4 thirtieths of
    // jumping.
    const double base = distance > 250 ? 60 + (distance - 250) / 20.0 : 60;
    return base / ticks_per_30th;
}

double JumpingPath::arc_rate() const { return 5.0 / ticks_per_30th; }

// The rise per tick at the start, so that the arc comes down at the end.
double JumpingPath::arc_peak() const { return static_cast<double>(length()) * 0.5 * arc_rate(); }

double JumpingPath::arc(int64_t t) const
{
    const double time = static_cast<double>(t);
    // A parabola that is 0 at both ends and highest halfway, at length * length * arc_rate / 8;
    // twice the length gives four times the height.
    return time * arc_peak() - 0.5 * time * time * arc_rate();
}

double DivingPath::speed(int64_t distance) const
{
    const double base = distance > 250 ? 30 + (distance - 250) / 80.0 : 30;
    return base / ticks_per_30th;
}

double DivingPath::arc_rate() const { return 10.0 / ticks_per_30th; }

double DivingPath::arc_peak() const { return 64; }

double DivingPath::arc(int64_t t) const
{
    const double from_nearer_end = static_cast<double>(std::min(t, length() - t));
    // The depth grows by 10 per thirtieth, stays at 64 and shrinks again. Reaching 64 takes 6.4
    // thirtieths, so a walk shorter than 12.8 thirtieths stays shallower.
    return std::min(arc_peak(), arc_rate() * from_nearer_end);
}
