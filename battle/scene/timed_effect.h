#pragma once

#include "battle/scene/battle_effect.h"
#include "battle/scene/ground.h"

#include <cstdint>

class BattleActor;
class DrawList;

// An effect that runs for a number of ticks and draws its subject (the actor it moves) at
// positions computed from the time elapsed. Timed effects serve as actors' motions and as
// members of timelines.
class TimedEffect : public BattleEffect {
public:
    explicit TimedEffect(int64_t length_ticks = 0)
        : length_(length_ticks)
    {
    }

    // The chain is told, then the clock restarts: the first tick after starting draws time 0.
    void start() override;
    // Only a running effect advances; it finishes on the tick on which its time reaches its
    // length.
    void advance() override;
    virtual void collect(DrawList& list);
    // The ground point this effect gives an actor; only paths give one, to their subject.
    virtual bool position_of(const BattleActor& actor, GroundPoint& point) const;
    virtual int64_t length() const { return length_; }
    void skip_to_end() { elapsed_ = length() + 1; }

    void set_subject(BattleActor* actor) { subject_ = actor; }
    BattleActor* subject() const { return subject_; }
    int64_t elapsed() const { return elapsed_; }

    // The time drawn: the elapsed ticks, held at length - 1 from the length on and for a
    // negative count; a length of 0 counts as 1.
    int64_t drawn_time() const;
    // The keyframe of the drawn time, one per thirtieth of a second.
    int64_t keyframe_index() const;
    // Drawn time over length, 0 to below 1.
    double progress() const;

protected:
    void set_length(int64_t length_ticks) { length_ = length_ticks; }
    // The clock's step: the first tick after starting keeps time 0.
    void tick_clock();

private:
    int64_t length_;
    int64_t elapsed_ = 0;
    bool fresh_ = false;
    BattleActor* subject_ = nullptr;
};
