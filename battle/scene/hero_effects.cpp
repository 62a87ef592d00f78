/*
 * Draws the hero while one of his timed effects runs. An effect picks the pose, by elapsed time
 * where it changes, and collect_hero places and pushes the actor's shared figure; flash and hurt
 * add a figure of their own. Until set_hero has supplied a hero, nothing is pushed.
 */
#include "battle/scene/hero_effects.h"

#include "battle/scene/draw_list.h"
#include "battle/scene/hero_actor.h"
#include "battle/scene/keyframes.h"

void HeroEffect::set_hero(HeroActor* hero)
{
    // The hero is held both as a typed pointer for drawing and as the base class's subject, so the
    // two must change together.
    hero_ = hero;
    set_subject(hero);
}

void HeroEffect::collect_hero(DrawList& list, int32_t pose, int32_t shift_x)
{
    if (hero_ == nullptr)
        return;
    const GroundPoint point = hero_->current_point();
    HeroFigure& figure = hero_->figure();
    figure.place_with_pose({ point.x + shift_x, point.z, point.height }, pose);
    list.push(figure);
}

void SwingEffect::collect(DrawList& list) { collect_hero(list, drawn_time() < 3 * ticks_per_30th ? 1 : 2); }

void StrikeEffect::collect(DrawList& list) { collect_hero(list, 1); }

void FlashEffect::collect(DrawList& list)
{
    if (drawn_time() < 3 * ticks_per_30th) {
        collect_hero(list, 1);
        return;
    }
    if (hero() == nullptr)
        return;
    // Pushed first, so it is drawn over the hero at the same point and depth.
    flash_.place(hero()->current_point());
    list.push(flash_);
    collect_hero(list, 0);
}

void HeroHurtEffect::collect(DrawList& list)
{
    if (hero() == nullptr)
        return;
    // Only the figure shakes: 5 pixels right at index 0, 4 left at index 1. The number below uses
    // the unshifted point and stays steady.
    collect_hero(list, 3, keyframe_value(shake_keyframes, keyframe_index()));
    if (number_ == nullptr)
        return;
    const GroundPoint point = hero()->current_point();
    const int32_t hop = keyframe_value(hop_keyframes, keyframe_index());
    // At index 3 the hop is 40, so the number sits 340 pixels above the hero's ground point, yet
    // keeps his ground depth.
    number_figure_.set_screen_point(
        point.x, ground_screen_y(point.z, point.height) - 300 - hop, ground_depth(point.z));
    number_figure_.text = number_;
    number_figure_.colour = TextFigure::white;
    list.push(number_figure_);
}
