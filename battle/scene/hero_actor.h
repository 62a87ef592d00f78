#pragma once

#include "battle/scene/battle_actor.h"
#include "battle/scene/battle_figures.h"
#include "battle/scene/hero_effects.h"
#include "battle/scene/hero_figure.h"

#include <cstdint>

class BattleLayout;
class HeroActor;

// Draws the hero in one pose while he has no motion.
class HeroStance : public ActorOverlay {
public:
    explicit HeroStance(int32_t pose)
        : pose_(pose)
    {
    }
    void collect(DrawList& list) override;
    void set_owner(HeroActor* hero) { hero_ = hero; }
    int32_t pose() const { return pose_; }

private:
    int32_t pose_;
    HeroActor* hero_ = nullptr;
};

// Three small slimes circling the head of a dizzy hero, one turn in 24 thirtieths.
class HeroOrbit : public ActorOverlay {
public:
    void collect(DrawList& list) override;
    void animate() override;
    void set_owner(HeroActor* hero) { hero_ = hero; }
    // Frames 4, 3 and 2 of the half-size set for frame 0, else all three show the frame; the
    // angle starts at 0 and each small slime faces a random way.
    void restart(int32_t frame);

    double angle() const { return angle_; }
    const SmallSlimeFigure& small_slime(int i) const { return small_slimes_[i]; }

private:
    double angle_ = 0;
    HeroActor* hero_ = nullptr;
    SmallSlimeFigure small_slimes_[3];
    bool mirrored_[3] = {};
};

// The hero on the battle stage: his layered figure, his stances and orbit, and the effects
// that swing, strike, flash and hurt him.
class HeroActor : public BattleActor {
public:
    HeroActor();

    void collect_plain(DrawList& list) override;
    // The width (x and z) and height of the standing hero's head layer (entry 184).
    int32_t spread_x() const override;
    int32_t spread_z() const override;
    int32_t spread_height() const override;

    // Stands on the layout's hero place with no offsets, in this outfit and weapon.
    void attach(BattleLayout& layout, int32_t outfit, int32_t weapon);
    void set_look(int32_t outfit, int32_t weapon);
    TimedEffect& flash();
    void dizzy(int32_t frame);
    bool is_dizzy() const { return overlay() == &orbit_; }
    void stand_plain() { set_overlay(nullptr); }
    bool has_no_overlay() const { return overlay() == nullptr; }
    void stance_5() { set_overlay(&stance_5_); }
    void stance_9() { set_overlay(&stance_9_); }
    bool is_stance_5() const { return overlay() == &stance_5_; }
    void stance_6() { set_overlay(&stance_6_); }
    bool is_stance_6() const { return overlay() == &stance_6_; }
    TimedEffect& swing();
    TimedEffect& strike();
    TimedEffect& hurt();
    TimedEffect& hurt_with_number(int32_t amount);

    HeroFigure& figure() { return figure_; }
    const HeroOrbit& orbit() const { return orbit_; }
    int32_t outfit() const { return figure_.outfit; }
    int32_t weapon() const { return figure_.weapon; }
    const char* number_text() const { return number_text_; }

private:
    HeroFigure figure_;
    HeroOrbit orbit_;
    HeroStance stance_5_ { 5 };
    HeroStance stance_6_ { 6 };
    HeroStance stance_9_ { 9 };
    SwingEffect swing_;
    StrikeEffect strike_;
    FlashEffect flash_;
    HeroHurtEffect hurt_;
    char number_text_[16] = {};
};
