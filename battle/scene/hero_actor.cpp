/*
 * Turns the hero's state into draw-list entries and switches that state. The constructor gives the
 * stances, the orbit and the effects a pointer back to the actor. Callers then select an overlay
 * (a stance or the orbit) or a motion (swing, strike, flash, hurt), and the selected object places
 * the actor's one figure at his current point and pushes it. Since they share that figure, its
 * pose is whatever was placed last.
 */
#include "battle/scene/hero_actor.h"

#include "base/random_range.h"
#include "battle/scene/battle_layout.h"
#include "battle/scene/draw_list.h"
#include "render/picture.h"
#include "render/world_graphics.h"
#include "shell/screens/screen.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr int head_layer_entry = 184;

} // namespace

void HeroStance::collect(DrawList& list)
{
    if (hero_ == nullptr)
        return;
    hero_->figure().place_with_pose(hero_->current_point(), pose_);
    list.push(hero_->figure());
}

void HeroOrbit::restart(int32_t frame)
{
    constexpr int32_t first_frames[3] = { 4, 3, 2 };
    for (int i = 0; i < 3; ++i) {
        small_slimes_[i].frame = frame == 0 ? first_frames[i] : frame;
        mirrored_[i] = random_range(2) == 1;
    }
    angle_ = 0;
}

// The angle is not wrapped after a full turn, since sine and cosine repeat by themselves; only
// restart sets it back to 0.
void HeroOrbit::animate() { angle_ += pi / 12 / ticks_per_30th; }

void HeroOrbit::collect(DrawList& list)
{
    if (hero_ == nullptr)
        return;
    const GroundPoint hero = hero_->current_point();
    hero_->figure().place_with_pose(hero, 7);
    list.push(hero_->figure());
    for (int i = 0; i < 3; ++i) {
        // The slimes stand a third of a turn apart. At angle 0 slime 0 has sine 0 and lands at x +
        // 15, while slime 1 has sine 0.866 and lands at x + 86 + 15.
        const double a = i * 2 * pi / 3 + angle_;
        const GroundPoint point { hero.x + static_cast<int32_t>(std::trunc(100 * std::sin(a))) + 15,
            hero.z + static_cast<int32_t>(std::trunc(100 * std::cos(a))), hero.height + 250 };
        small_slimes_[i].place_mirrored(point, mirrored_[i]);
        list.push(small_slimes_[i]);
    }
}

HeroActor::HeroActor()
{
    orbit_.set_owner(this);
    stance_5_.set_owner(this);
    stance_6_.set_owner(this);
    stance_9_.set_owner(this);
    swing_.set_hero(this);
    strike_.set_hero(this);
    flash_.set_hero(this);
    hurt_.set_hero(this);
}

void HeroActor::collect_plain(DrawList& list)
{
    figure_.place_with_pose(current_point(), 0);
    list.push(figure_);
}

int32_t HeroActor::spread_x() const
{
    // Entry 184 is the base layer for outfit 0, so the spread stays the same in any outfit;
    // without the picture it is 0.
    const Picture* head = world_picture(head_layer_entry);
    return head != nullptr ? head->width() : 0;
}

int32_t HeroActor::spread_z() const { return spread_x(); }

int32_t HeroActor::spread_height() const
{
    const Picture* head = world_picture(head_layer_entry);
    return head != nullptr ? head->height() : 0;
}

void HeroActor::attach(BattleLayout& layout, int32_t outfit, int32_t weapon)
{
    set_look(outfit, weapon);
    anchor_to(&layout.hero_place());
    set_offsets({});
}

void HeroActor::set_look(int32_t outfit, int32_t weapon)
{
    figure_.outfit = outfit;
    figure_.weapon = weapon;
}

TimedEffect& HeroActor::flash() { return set_motion(flash_); }

void HeroActor::dizzy(int32_t frame)
{
    orbit_.restart(frame);
    set_overlay(&orbit_);
}

TimedEffect& HeroActor::swing() { return set_motion(swing_); }

TimedEffect& HeroActor::strike() { return set_motion(strike_); }

TimedEffect& HeroActor::hurt()
{
    // Both hurts share one effect, so a number left by hurt_with_number would show again if it
    // were not cleared.
    hurt_.set_number(nullptr);
    return set_motion(hurt_);
}

TimedEffect& HeroActor::hurt_with_number(int32_t amount)
{
    // The effect keeps only a pointer, so the text has to live in the actor. The longest value,
    // -2147483648, needs 11 characters and the terminator, which fits in 16 bytes.
    std::snprintf(number_text_, sizeof number_text_, "%d", static_cast<int>(amount));
    hurt_.set_number(number_text_);
    return set_motion(hurt_);
}
