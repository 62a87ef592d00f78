#pragma once

#include "battle/scene/battle_effect.h"

class HeroActor;
class ReactingActor;
class SlimeActor;
class TimedEffect;

// Two actors acting one after the other: the target (the hero) swings, then the acting slime
// shows a word ("ineffective" or "CLANG!"). Both actors are held while it runs.
class TextChain : public LinkedEffect {
public:
    void on_linked_start() override;
    void on_linked_finish() override;
    void advance() override;
    void set_actors(ReactingActor* acting, HeroActor* target, const char* text);

    int phase() const { return phase_; }

private:
    ReactingActor* acting_ = nullptr;
    HeroActor* target_ = nullptr;
    const char* text_ = nullptr;
    TimedEffect* target_effect_ = nullptr;
    TimedEffect* acting_effect_ = nullptr;
    int phase_ = 0;
};

// Two actors acting together: the target (the hero) flashes while the acting slime shows its
// mark; it ends when both have finished.
class MarkChain : public LinkedEffect {
public:
    void on_linked_start() override;
    void on_linked_finish() override;
    void advance() override;
    void set_actors(SlimeActor* acting, HeroActor* target);

private:
    SlimeActor* acting_ = nullptr;
    HeroActor* target_ = nullptr;
    TimedEffect* target_effect_ = nullptr;
    TimedEffect* acting_effect_ = nullptr;
};
