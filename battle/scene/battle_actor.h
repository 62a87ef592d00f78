#pragma once

#include "battle/scene/battle_drawable.h"
#include "battle/scene/ground.h"

#include <cstdint>

class BattlePlace;
class DrawList;
class TimedEffect;

// What draws an actor while it has no motion: the hero's stances and the ring of small slimes
// over a dizzy hero.
class ActorOverlay {
public:
    virtual ~ActorOverlay() = default;
    virtual void collect(DrawList& list) = 0;
    virtual void animate() { }
};

// Something that stands on the stage: it has at most one motion (a timed effect that moves and
// draws it), a hold (the chain that involves it), an overlay, the place it stands on (its
// anchor), a place it keeps while away and random offsets from its anchor.
class BattleActor : public BattleDrawable {
public:
    // The motion, or else the overlay, then the running effects.
    void animate() override;
    // The motion draws the actor when there is one; else the overlay, else the plain pose.
    void collect(DrawList& list) override;

    virtual bool has_motion() const { return motion_ != nullptr; }
    virtual bool is_unheld() const { return hold_ == nullptr; }
    // Unheld and without motion: no animation involves the actor.
    virtual bool is_idle() const { return is_unheld() && !has_motion(); }
    virtual void collect_plain(DrawList&) { }
    // Advances the motion; a finished motion is dropped.
    virtual void advance_motion();
    virtual void collect_overlay(DrawList& list);
    virtual void collect_motion(DrawList& list);
    // Drops motion, hold, overlay, places and running effects; the places are left to their
    // owner (a stage reset releases them together).
    virtual void clear();
    virtual bool is_placed() const { return anchor_ != nullptr; }
    // The ranges of offsets around the actor, and the height above it where texts rise.
    virtual int32_t spread_x() const { return 0; }
    virtual int32_t spread_z() const { return 0; }
    virtual int32_t spread_height() const { return 0; }

    // Where the actor stands now: its motion's point when the motion gives one, else its
    // anchor's position plus its offsets, else (0, 0, 0).
    GroundPoint current_point() const;
    // What collect draws when there is no motion.
    void collect_unmoved(DrawList& list);

    TimedEffect* motion() const { return motion_; }
    const BattleEffect* hold() const { return hold_; }
    void set_hold(const BattleEffect* effect) { hold_ = effect; }
    // Lets go of the hold only when it is still this effect.
    void release_hold(const BattleEffect* effect);
    ActorOverlay* overlay() const { return overlay_; }
    void set_overlay(ActorOverlay* overlay) { overlay_ = overlay; }

    BattlePlace* anchor() const { return anchor_; }
    BattlePlace* reserved_place() const { return reserved_; }
    GroundPoint offsets() const { return offsets_; }
    void set_offsets(const GroundPoint& offsets) { offsets_ = offsets; }
    // Stands on the place: the old anchor's occupant and the new place's former occupant let
    // go, the place's occupant becomes this actor. None leaves the actor without a place.
    void anchor_to(BattlePlace* place);
    // Keeps the place while away.
    void reserve(BattlePlace* place);
    // Gives up the reserved place; returns it.
    BattlePlace* release_reserved();
    // Leaves the stage: the anchor and the reserved place are released on both sides.
    void leave_places();
    // Called by a place that lets go of this actor.
    void forget_place(const BattlePlace* place);

protected:
    // Starts the effect and makes it the motion. A motion that something still waits for must
    // not be replaced by another: its waiters would wait for ever.
    TimedEffect& set_motion(TimedEffect& effect);
    void drop_motion() { motion_ = nullptr; }

private:
    TimedEffect* motion_ = nullptr;
    const BattleEffect* hold_ = nullptr;
    ActorOverlay* overlay_ = nullptr;
    BattlePlace* anchor_ = nullptr;
    BattlePlace* reserved_ = nullptr;
    GroundPoint offsets_;
};

// Random offsets within a place's spreads s: each random_range (2s + 1) - s - 1, so -s .. s.
GroundPoint random_offsets(const BattlePlace& place);
