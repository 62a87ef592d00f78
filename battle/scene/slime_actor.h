#pragma once

#include "battle/scene/effect_timeline.h"
#include "battle/scene/reacting_actor.h"

#include <cstdint>

// A slime of the land battles: its look (colour, frame, kind and figure type), and the
// special attacks and reactions of some slime types.
class SlimeActor : public ReactingActor {
public:
    SlimeActor();

    SmallSlimeFigure& figure() override { return figure_; }
    PathEffect& path() override { return path_; }
    TimedEffect& arrival() override { return leap_in_; }

    // Also shows the figure unmirrored and without overlay.
    virtual void set_look(int32_t colour, int32_t frame, int32_t kind, int32_t figure_type);
    int32_t kind() const { return figure_.kind; }
    int32_t colour() const { return figure_.colour; }
    int32_t frame() const { return figure_.frame; }
    int32_t figure_type() const { return figure_.figure_type; }
    // Decides where the slime may stand.
    int32_t effective_kind() const { return ::effective_kind(figure_.kind, figure_.colour); }

    // The target swings, then this slime shows "CLANG!".
    virtual BattleEffect& clang(HeroActor& target);
    virtual TimedEffect& show_mark();
    // The target flashes while this slime shows its mark.
    virtual BattleEffect& shrug(HeroActor& target);
    // The special attacks of slime types 1 (and 34), 4 and 5: the target is handed to the
    // projectiles that fly towards it or fall onto it.
    virtual TimedEffect& attack_type_1(HeroActor& target);
    virtual TimedEffect& attack_type_4(HeroActor& target);
    virtual TimedEffect& attack_type_5(HeroActor& target);
    // By figure type: 1 and 34 shoot, 4 and 5 have their own attacks, every other type jumps.
    BattleEffect& attack(HeroActor& target) override;
    // By figure type: 2 says "CLANG!", 5 shrugs, every other type "ineffective".
    BattleEffect& react_ineffective(HeroActor& target) override;

    SlimeFigure& slime_figure() { return figure_; }
    MarkChain& mark_chain() { return mark_chain_; }

private:
    SlimeFigure figure_;
    JumpingPath path_;
    LeapInEffect leap_in_;
    MarkEffect mark_;
    MarkChain mark_chain_;
    ShotEffect shot_;
    BlinkEffect blink_;
    FlickerEffect flicker_;
    EffectTimeline type_4_attack_;
    JumpWithMarkEffect jump_with_mark_;
    DropAEffect drop_a_;
    DropBEffect drop_b_;
    EffectTimeline type_5_attack_;
};

// A slime of the water battle: drawn with the overlay of its colour row, it rises from the
// water, dives between places and has no special attacks.
class WaterSlimeActor : public SlimeActor {
public:
    WaterSlimeActor();

    PathEffect& path() override { return diving_path_; }
    TimedEffect& arrival() override { return rise_; }
    void set_look(int32_t colour, int32_t frame, int32_t kind, int32_t figure_type) override;
    BattleEffect& attack(HeroActor&) override { return jump(); }
    BattleEffect& react_ineffective(HeroActor& target) override { return ineffective(target); }

private:
    DivingPath diving_path_;
    RiseEffect rise_;
};

// A three-way slime: pictured by its value; it attacks by jumping.
class ClashSlimeActor : public ReactingActor {
public:
    ClashSlimeActor();

    SmallSlimeFigure& figure() override { return figure_; }
    PathEffect& path() override { return path_; }
    TimedEffect& arrival() override { return leap_in_; }

    // Also shows the figure unmirrored.
    void set_value(int32_t value);
    int32_t value() const { return figure_.value; }

private:
    ClashSlimeFigure figure_;
    JumpingPath path_;
    LeapInEffect leap_in_;
};

// The three-way slime of the water battle: it rises and dives.
class WaterClashSlimeActor : public ClashSlimeActor {
public:
    WaterClashSlimeActor();

    PathEffect& path() override { return diving_path_; }
    TimedEffect& arrival() override { return rise_; }

private:
    DivingPath diving_path_;
    RiseEffect rise_;
};
