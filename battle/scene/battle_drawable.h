#pragma once

#include "battle/scene/battle_effect.h"

class DrawList;

// Everything a battle scene updates and draws: actors, the layout and the scene itself. Each
// has a list of running effects (the chains), headed by a sentinel.
class BattleDrawable {
public:
    virtual ~BattleDrawable() = default;
    BattleDrawable() = default;
    BattleDrawable(const BattleDrawable&) = delete;
    BattleDrawable& operator=(const BattleDrawable&) = delete;

    // The tick's step before the battle logic.
    virtual void update() { }
    // The tick's step after the battle logic: the running effects advance.
    virtual void animate() { running_effects_.advance(); }
    // Links the effect into the running list unless it is there already, then starts it.
    virtual void run_effect(LinkedEffect& effect) { running_effects_.run(effect); }
    // Pushes the drawable's figures on the list.
    virtual void collect(DrawList& list) = 0;

    EffectList& running_effects() { return running_effects_; }
    const EffectList& running_effects() const { return running_effects_; }

private:
    EffectList running_effects_;
};
