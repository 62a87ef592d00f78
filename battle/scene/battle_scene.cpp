/*
 * Runs the actors of a stage from fixed pools and puts them on places. The per-tick and per-frame
 * passes walk one flat child index and skip actors that are not placed. Spawning takes the first
 * actor without an anchor, gives it its look or value, then picks a random free place and attaches
 * it. Having an anchor is thus what marks a pool entry as used, and an actor that loses its anchor
 * can be spawned again.
 */
#include "battle/scene/battle_scene.h"

#include "base/random_range.h"
#include "battle/scene/battle_layout.h"
#include "battle/scene/battle_stage.h"
#include "state/hero_state.h"

void BattleScene::update()
{
    for (int i = 0; i < child_count(); ++i) {
        BattleActor* child = child_at(i);
        if (child->is_placed())
            child->update();
    }
}

void BattleScene::animate()
{
    for (int i = 0; i < child_count(); ++i) {
        BattleActor* child = child_at(i);
        if (child->is_placed())
            child->animate();
    }
    // The scene's own effects advance after the actors, so they see the state the actors have
    // reached in this tick.
    running_effects().advance();
}

void BattleScene::collect(DrawList& list)
{
    for (int i = 0; i < child_count(); ++i) {
        BattleActor* child = child_at(i);
        if (child->is_placed())
            child->collect(list);
    }
}

BattleActor* BattleScene::child_at(int index)
{
    if (index == 0)
        return &hero_;
    if (index >= 1 && index <= slime_actor_count())
        return slime_actor(index - 1);
    // Index 51 becomes 0 and 70 becomes 19; 71 is past the second pool and gives null. The loops
    // here use the result without a null check, so child_count must never exceed one plus both
    // pool counts.
    const int clash = index - 1 - slime_actor_count();
    if (clash >= 0 && clash < clash_slime_actor_count())
        return clash_slime_actor(clash);
    return nullptr;
}

void BattleScene::reset_children()
{
    // Unplaced actors are cleared too, unlike in the passes above, so no pool entry keeps state
    // from an earlier battle.
    for (int i = 0; i < child_count(); ++i)
        child_at(i)->clear();
}

SlimeActor* BattleScene::first_free_slime()
{
    for (int i = 0; i < slime_actor_count(); ++i)
        if (slime_actor(i)->anchor() == nullptr)
            return slime_actor(i);
    return nullptr;
}

ClashSlimeActor* BattleScene::first_free_clash_slime()
{
    for (int i = 0; i < clash_slime_actor_count(); ++i)
        if (clash_slime_actor(i)->anchor() == nullptr)
            return clash_slime_actor(i);
    return nullptr;
}

BattlePlace* BattleScene::choose_place(int kind)
{
    PlaceSets& sets = stage_.layout().place_sets();
    // The sets number the 3x3 grid first, so cutting the range at 9 confines the choice to that
    // grid; kind 1 ranges over all 23 places.
    const int candidates = kind == 1 ? sets.total_count() : sets.grid_set().count();
    uint32_t free = 0;
    for (int i = 0; i < candidates; ++i)
        if (sets.place(i)->is_free())
            ++free;
    if (free == 0)
        return nullptr;
    // The draw serves as a rank counted from 1 among the free places: with 0, 3 and 5 free, a draw
    // of 2 passes over 0 and returns place 3. Nothing may change a place between the two passes,
    // or the rank would no longer match the count.
    uint32_t n = random_range(free);
    for (int i = 0; i < candidates; ++i)
        if (sets.place(i)->is_free() && --n == 0)
            return sets.place(i);
    return nullptr;
}

SlimeActor* BattleScene::spawn_slime(int32_t colour, int32_t frame, int32_t kind, int32_t figure_type)
{
    SlimeActor* actor = first_free_slime();
    if (actor == nullptr)
        return nullptr;
    actor->set_look(colour, frame, kind, figure_type);
    // The effective kind is read from the actor once the look is set, and not taken from the
    // argument. When no place is free the actor is left unattached, so the next spawn finds it
    // again and overwrites its look.
    BattlePlace* place = choose_place(actor->effective_kind());
    if (place == nullptr)
        return nullptr;
    actor->attach(*place);
    return actor;
}

ClashSlimeActor* BattleScene::spawn_clash_slime(int32_t value)
{
    ClashSlimeActor* actor = first_free_clash_slime();
    if (actor == nullptr)
        return nullptr;
    actor->set_value(value);
    BattlePlace* place = choose_place(1);
    if (place == nullptr)
        return nullptr;
    actor->attach(*place);
    return actor;
}

void BattleScene::hero_look()
{
    const int32_t outfit = hero_state.word(HeroState::outfit_word);
    const int32_t weapon = hero_state.word(HeroState::weapon_word);
    hero_.set_look(outfit == 1 || outfit == 2 ? outfit : 0, weapon >= 1 && weapon <= 3 ? weapon : 0);
}

void BattleScene::begin()
{
    // Attaching passes the look the hero already has; hero_look then replaces it with the one from
    // the hero state.
    hero_.attach(stage_.layout(), hero_.outfit(), hero_.weapon());
    hero_look();
}

SlimeActor* LandBattleScene::slime_actor(int index)
{
    return index >= 0 && index < slime_pool_size ? &slimes_[index] : nullptr;
}

ClashSlimeActor* LandBattleScene::clash_slime_actor(int index)
{
    return index >= 0 && index < clash_pool_size ? &clash_slimes_[index] : nullptr;
}

SlimeActor* WaterBattleScene::slime_actor(int index)
{
    // Each scene indexes its own array because the element types differ; stepping through the
    // water actors with a base class pointer would use the wrong element type.
    return index >= 0 && index < slime_pool_size ? &slimes_[index] : nullptr;
}

ClashSlimeActor* WaterBattleScene::clash_slime_actor(int index)
{
    return index >= 0 && index < clash_pool_size ? &clash_slimes_[index] : nullptr;
}
