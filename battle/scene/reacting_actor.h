#pragma once

#include "battle/scene/battle_actor.h"
#include "battle/scene/battle_figures.h"
#include "battle/scene/effect_chains.h"
#include "battle/scene/path_effect.h"
#include "battle/scene/slime_effects.h"

#include <cstdint>

class BattlePlace;
class HeroActor;

// What every slime on the stage can do, the three-way slimes included: be hurt, show a
// number or a word, jump, walk between places and run away. Every operation that sets a
// motion starts it and returns it, so that a caller can wait for it to end.
class ReactingActor : public BattleActor {
public:
    static constexpr int text_capacity = 32;

    ReactingActor();

    void collect_plain(DrawList& list) override;
    int32_t spread_x() const override { return 128; }
    int32_t spread_z() const override { return 128; }
    int32_t spread_height() const override { return 128; }

    virtual SmallSlimeFigure& figure() = 0;
    // The walk of this actor: jumping on land, diving in water.
    virtual PathEffect& path() = 0;
    // The motion with which it enters the stage: leaping in on land, rising from the water.
    virtual TimedEffect& arrival() = 0;

    // Stands on the place with random offsets within the place's spreads and enters.
    virtual TimedEffect& attach(BattlePlace& place);
    virtual TimedEffect& hurt();
    virtual TimedEffect& hurt_with_number(int32_t amount);
    // The text is copied (cut to what the actor holds, on a character boundary).
    virtual TimedEffect& show_text(const char* text);
    virtual TimedEffect& jump();
    // Walks from where it stands to the place plus new random offsets and stands on it; with
    // no place it stays where it is.
    virtual TimedEffect& walk_to(BattlePlace* place);
    // Keeps its place while away.
    virtual TimedEffect& walk_to_keeping_place(BattlePlace* place);
    // Gives up the place it kept and walks back to it.
    virtual TimedEffect& walk_to_releasing_place();
    // Gives up the place it kept and jumps 800 pixels to the left; it keeps its anchor.
    virtual TimedEffect& run_away();
    // The target swings, then this actor shows "ineffective"; not as the motion.
    virtual BattleEffect& ineffective(HeroActor& target);
    // A jump, unless the slime type has an attack of its own.
    virtual BattleEffect& attack(HeroActor& target);
    virtual BattleEffect& react_ineffective(HeroActor& target);

    const char* number_text() const { return number_text_; }
    const char* shown_text() const { return shown_text_; }
    TextChain& text_chain() { return text_chain_; }

protected:
    BattleEffect& run_text_chain(HeroActor& target, const char* text);

private:
    SlimeHurtEffect hurt_;
    TextEffect text_;
    JumpEffect jump_;
    TextChain text_chain_;
    char number_text_[16] = {};
    char shown_text_[text_capacity] = {};
};
