/*
 * Carries out what slimes share by preparing an effect or a path and starting it with set_motion;
 * text chains go through run_effect instead. Figure, path and arrival come from the subclass
 * through virtual calls, so the same walking code serves land and water. A walk re-anchors the
 * actor to its destination at once, and a reserved place lets it return later.
 */
#include "battle/scene/reacting_actor.h"

#include "battle/scene/battle_place.h"
#include "battle/scene/draw_list.h"

#include <cstddef>
#include <cstdio>

namespace {

// Copies at most capacity - 1 bytes and the terminating 0, never half a two-byte character.
void copy_text(char* out, size_t capacity, const char* text)
{
    size_t n = 0;
    while (text[n] != 0) {
        // A byte of 0x80 or above is taken together with the next one, unless that is the
        // terminator. With capacity 32 and 30 bytes accepted, one more single byte fits but a
        // two-byte character does not.
        const size_t width = static_cast<unsigned char>(text[n]) >= 0x80 && text[n + 1] != 0 ? 2 : 1;
        if (n + width >= capacity)
            break;
        n += width;
    }
    for (size_t i = 0; i < n; ++i)
        out[i] = text[i];
    out[n] = 0;
}

} // namespace

ReactingActor::ReactingActor()
{
    // The path and the arrival are pure virtual and cannot be reached from this constructor, so
    // the subclasses tie their own to the actor.
    hurt_.set_slime(this);
    text_.set_slime(this);
    jump_.set_slime(this);
}

void ReactingActor::collect_plain(DrawList& list)
{
    SmallSlimeFigure& shown = figure();
    shown.place(current_point());
    list.push(shown);
}

TimedEffect& ReactingActor::attach(BattlePlace& place)
{
    anchor_to(&place);
    set_offsets(random_offsets(place));
    return set_motion(arrival());
}

TimedEffect& ReactingActor::hurt()
{
    hurt_.set_number(nullptr);
    return set_motion(hurt_);
}

TimedEffect& ReactingActor::hurt_with_number(int32_t amount)
{
    std::snprintf(number_text_, sizeof number_text_, "%d", static_cast<int>(amount));
    hurt_.set_number(number_text_);
    return set_motion(hurt_);
}

TimedEffect& ReactingActor::show_text(const char* text)
{
    copy_text(shown_text_, sizeof shown_text_, text != nullptr ? text : "");
    text_.set_text(shown_text_);
    return set_motion(text_);
}

TimedEffect& ReactingActor::jump() { return set_motion(jump_); }

TimedEffect& ReactingActor::walk_to(BattlePlace* place)
{
    // The start must be read before the anchor and offsets change, or the walk would begin at its
    // destination.
    const GroundPoint from = current_point();
    GroundPoint to = from;
    if (place != nullptr) {
        // One draw of offsets serves both the path's end and the standing point; a second draw
        // would shift the slime on arrival.
        const GroundPoint offsets = random_offsets(*place);
        const GroundPoint at = place->position();
        to = { at.x + offsets.x, at.z + offsets.z, at.height + offsets.height };
        anchor_to(place);
        set_offsets(offsets);
    }
    path().set_path(from, to);
    return set_motion(path());
}

TimedEffect& ReactingActor::walk_to_keeping_place(BattlePlace* place)
{
    // Reserving has to come first, because walk_to replaces the anchor.
    reserve(anchor());
    return walk_to(place);
}

TimedEffect& ReactingActor::walk_to_releasing_place() { return walk_to(release_reserved()); }

TimedEffect& ReactingActor::run_away()
{
    release_reserved();
    const GroundPoint from = current_point();
    // Only the path leads away; anchor and offsets are not changed to match its end.
    path().set_path(from, { from.x - 800, from.z, from.height });
    return set_motion(path());
}

BattleEffect& ReactingActor::run_text_chain(HeroActor& target, const char* text)
{
    // The actor has a single text chain, so a new call sets the target and text of the same object
    // again.
    text_chain_.set_actors(this, &target, text);
    run_effect(text_chain_);
    return text_chain_;
}

BattleEffect& ReactingActor::ineffective(HeroActor& target) { return run_text_chain(target, "ineffective"); }

BattleEffect& ReactingActor::attack(HeroActor&) { return jump(); }

BattleEffect& ReactingActor::react_ineffective(HeroActor& target) { return ineffective(target); }
