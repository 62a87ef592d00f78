#pragma once

#include "battle/scene/slime_effects.h"

// A walk of a slime from one ground point to another along an arc, at a speed that grows with
// the distance. Its subject's current point is the path's point while it runs.
class PathEffect : public SlimeEffect {
public:
    PathEffect()
        : SlimeEffect(1)
    {
    }
    void collect(DrawList& list) override;
    bool position_of(const BattleActor& actor, GroundPoint& point) const override;

    // Pixels per tick for a distance.
    virtual double speed(int64_t distance) const = 0;
    virtual double arc_rate() const = 0;
    virtual double arc_peak() const = 0;
    // How far the arc lifts (or sinks) the walker at tick t.
    virtual double arc(int64_t t) const = 0;
    // Up for a jump, down for a dive.
    virtual int arc_sign() const = 0;
    GroundPoint position(int64_t t) const;
    // Sets both ends and the length: the distance over the speed, rounded; a path of length 0
    // (from a point to itself) counts as 1, so it takes one tick.
    void set_path(const GroundPoint& from, const GroundPoint& to);

    const GroundPoint& from() const { return from_; }
    const GroundPoint& to() const { return to_; }
    // The distance of the ends: the ground distance, then with the height difference.
    static int64_t distance(const GroundPoint& from, const GroundPoint& to);

private:
    GroundPoint from_;
    GroundPoint to_;
};

// The land battles' walk: a jump of growing height.
class JumpingPath : public PathEffect {
public:
    double speed(int64_t distance) const override;
    double arc_rate() const override;
    double arc_peak() const override;
    double arc(int64_t t) const override;
    int arc_sign() const override { return 1; }
};

// The water battle's walk: the slime dives, at most 64 pixels deep.
class DivingPath : public PathEffect {
public:
    double speed(int64_t distance) const override;
    double arc_rate() const override;
    double arc_peak() const override;
    double arc(int64_t t) const override;
    int arc_sign() const override { return -1; }
};
