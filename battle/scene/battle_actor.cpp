/*
 * Keeps an actor's motion, overlay and places consistent while chains move it about the stage.
 * Each tick, animate advances the motion or else the overlay, then the running effects; collect
 * makes the same choice for drawing. Actor and place point at each other, so changes of place go
 * through anchor_to, reserve and their releases, which update both sides. The motion, hold,
 * overlay and places are plain pointers that the actor does not own.
 */
#include "battle/scene/battle_actor.h"

#include "base/random_range.h"
#include "battle/scene/battle_place.h"
#include "battle/scene/timed_effect.h"

#include <cassert>

void BattleActor::animate()
{
    // The choice is made before advancing: an overlay under a motion that ends in this tick first
    // animates in the next one.
    if (motion_ != nullptr)
        advance_motion();
    else if (overlay_ != nullptr)
        overlay_->animate();
    running_effects().advance();
}

void BattleActor::collect(DrawList& list)
{
    if (motion_ != nullptr)
        collect_motion(list);
    else
        collect_unmoved(list);
}

void BattleActor::collect_unmoved(DrawList& list)
{
    if (overlay_ != nullptr)
        collect_overlay(list);
    else
        collect_plain(list);
}

void BattleActor::advance_motion()
{
    if (motion_ == nullptr)
        return;
    motion_->advance();
    // The motion's waiters may have set a new motion while it finished; only the finished
    // one is dropped.
    if (motion_ != nullptr && motion_->is_finished())
        motion_ = nullptr;
}

void BattleActor::collect_overlay(DrawList& list)
{
    if (overlay_ != nullptr)
        overlay_->collect(list);
}

void BattleActor::collect_motion(DrawList& list)
{
    if (motion_ != nullptr)
        motion_->collect(list);
}

void BattleActor::clear()
{
    // The offsets are kept; they count again once the actor has an anchor.
    motion_ = nullptr;
    hold_ = nullptr;
    overlay_ = nullptr;
    anchor_ = nullptr;
    reserved_ = nullptr;
    // Chains of the last battle must not go on in the next one on this actor.
    running_effects().unlink_all();
}

GroundPoint BattleActor::current_point() const
{
    GroundPoint point;
    // A motion that gives no point falls through to the anchor, whose position then replaces
    // whatever is in point.
    if (motion_ != nullptr && motion_->position_of(*this, point))
        return point;
    if (anchor_ == nullptr)
        return {};
    point = anchor_->position();
    return { point.x + offsets_.x, point.z + offsets_.z, point.height + offsets_.height };
}

void BattleActor::release_hold(const BattleEffect* effect)
{
    // A later chain may have taken the hold meanwhile; an earlier one that ends must not free it.
    if (hold_ == effect)
        hold_ = nullptr;
}

void BattleActor::anchor_to(BattlePlace* place)
{
    if (anchor_ != nullptr && anchor_->occupant == this)
        anchor_->occupant = nullptr;
    anchor_ = place;
    if (place == nullptr)
        return;
    // The former occupant loses this place as its reserved place too, if it was both.
    if (place->occupant != nullptr && place->occupant != this)
        place->occupant->forget_place(place);
    place->occupant = this;
}

void BattleActor::reserve(BattlePlace* place)
{
    // The old place is released first, so that it does not keep naming this actor as reserver.
    release_reserved();
    reserved_ = place;
    if (place != nullptr)
        place->reserver = this;
}

BattlePlace* BattleActor::release_reserved()
{
    BattlePlace* place = reserved_;
    // Another actor may have reserved the place since, as reserve overwrites the reserver without
    // telling it; that newer claim stays.
    if (place != nullptr && place->reserver == this)
        place->reserver = nullptr;
    reserved_ = nullptr;
    return place;
}

void BattleActor::leave_places()
{
    anchor_to(nullptr);
    release_reserved();
}

void BattleActor::forget_place(const BattlePlace* place)
{
    if (anchor_ == place)
        anchor_ = nullptr;
    if (reserved_ == place)
        reserved_ = nullptr;
}

TimedEffect& BattleActor::set_motion(TimedEffect& effect)
{
    assert((motion_ == nullptr || motion_ == &effect || motion_->is_finished() || !motion_->has_waiters())
        && "a motion that is waited for is replaced");
    // While the effect starts, motion_ still holds the old motion, so anything told of the start
    // sees that one.
    effect.start();
    motion_ = &effect;
    return effect;
}

GroundPoint random_offsets(const BattlePlace& place)
{
    auto offset = [](int32_t spread) {
        // With a spread of 3 the draw is from 1 to 7 and the result from -3 to 3; a spread of 0
        // gives 0.
        return static_cast<int32_t>(random_range(static_cast<uint32_t>(2 * spread + 1))) - spread - 1;
    };
    const int32_t x = offset(place.spread_x());
    const int32_t z = offset(place.spread_z());
    const int32_t height = offset(place.spread_height());
    return { x, z, height };
}
