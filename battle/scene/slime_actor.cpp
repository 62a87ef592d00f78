/*
 * Ties slimes to their effects and chooses attack and reaction by figure type. The constructors
 * connect the effects once and lay out two composite attacks as timelines, so an attack call only
 * has to supply the target and start the motion. The water classes inherit the land members but
 * return their own path and arrival, which the shared walking and entering code then picks up.
 */
#include "battle/scene/slime_actor.h"

#include "battle/scene/hero_actor.h"
#include "shell/screens/screen.h"

SlimeActor::SlimeActor()
{
    path_.set_slime(this);
    leap_in_.set_slime(this);
    mark_.set_slime(this);
    shot_.set_slime(this);
    blink_.set_slime(this);
    jump_with_mark_.set_slime(this);
    type_4_attack_.set_owner(this);
    // Blink is placed at 0, flicker and leap-in together at 15 thirtieths. The leap-in is the same
    // object that arrival returns, so entrance and attack share its state.
    type_4_attack_.add_primary(blink_, 0);
    // Flicker is not tied to the slime: its subject is the hero, known only when attack_type_4 is
    // called.
    type_4_attack_.add_secondary(flicker_, 15 * ticks_per_30th);
    type_4_attack_.add_primary(leap_in_, 15 * ticks_per_30th);
    type_5_attack_.set_owner(this);
    type_5_attack_.add_primary(jump_with_mark_, 0);
    type_5_attack_.add_secondary(drop_a_, 9 * ticks_per_30th);
    // The second drop is placed 4 thirtieths after the first.
    type_5_attack_.add_secondary(drop_b_, 13 * ticks_per_30th);
}

void SlimeActor::set_look(int32_t colour, int32_t frame, int32_t kind, int32_t figure_type)
{
    figure_.colour = colour;
    figure_.frame = frame;
    figure_.kind = kind;
    figure_.figure_type = figure_type;
    figure_.mirrored = 0;
    figure_.overlay_shown = 0;
    figure_.overlay_mirrored = 0;
}

BattleEffect& SlimeActor::clang(HeroActor& target) { return run_text_chain(target, "CLANG!"); }

TimedEffect& SlimeActor::show_mark() { return set_motion(mark_); }

BattleEffect& SlimeActor::shrug(HeroActor& target)
{
    // The slime has one mark chain, so another shrug reuses it with the new target.
    mark_chain_.set_actors(this, &target);
    run_effect(mark_chain_);
    return mark_chain_;
}

TimedEffect& SlimeActor::attack_type_1(HeroActor& target)
{
    shot_.set_target(&target);
    return set_motion(shot_);
}

TimedEffect& SlimeActor::attack_type_4(HeroActor& target)
{
    flicker_.set_subject(&target);
    return set_motion(type_4_attack_);
}

TimedEffect& SlimeActor::attack_type_5(HeroActor& target)
{
    // Both drops get their target before the timeline starts, since the constructor gives them
    // none.
    drop_a_.set_subject(&target);
    drop_b_.set_subject(&target);
    return set_motion(type_5_attack_);
}

BattleEffect& SlimeActor::attack(HeroActor& target)
{
    switch (figure_type()) {
    case 1:
    case 34:
        return attack_type_1(target);
    case 4:
        return attack_type_4(target);
    case 5:
        return attack_type_5(target);
    default:
        return jump();
    }
}

BattleEffect& SlimeActor::react_ineffective(HeroActor& target)
{
    switch (figure_type()) {
    case 2:
        return clang(target);
    case 5:
        return shrug(target);
    default:
        return ineffective(target);
    }
}

WaterSlimeActor::WaterSlimeActor()
{
    // The base constructor tied only the land path and leap-in. Without its own tie the diving
    // path would find no slime and draw nothing.
    diving_path_.set_slime(this);
    rise_.set_slime(this);
}

void WaterSlimeActor::set_look(int32_t colour, int32_t frame, int32_t kind, int32_t figure_type)
{
    // The base call clears overlay_shown, so it must run before the overlay is switched on.
    SlimeActor::set_look(colour, frame, kind, figure_type);
    slime_figure().overlay_shown = 1;
    slime_figure().overlay_mirrored = 0;
}

ClashSlimeActor::ClashSlimeActor()
{
    path_.set_slime(this);
    leap_in_.set_slime(this);
}

void ClashSlimeActor::set_value(int32_t value)
{
    figure_.value = value;
    figure_.mirrored = 0;
}

WaterClashSlimeActor::WaterClashSlimeActor()
{
    // For this type path() and arrival() return these two members, so they need the tie that the
    // base constructor gave to the jumping path and leap-in.
    diving_path_.set_slime(this);
    rise_.set_slime(this);
}
