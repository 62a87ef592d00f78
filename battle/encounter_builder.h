#pragma once

#include "battle/enemy_list.h"
#include "learning/deck_range_provider.h"

#include <memory>

// The per-game-type pacer of a story game's material. It builds the enemy lists of zone,
// statue, spell and egg-nest battles, and it is the range provider of the decks it is linked
// to: which items they may introduce and review, and whether they are withheld, follow the
// story stage and the caves passed. It keeps no state between calls but its list: every answer
// is recomputed from the hero state, the training options and the decks' learning records.
class EncounterBuilder : public DeckRangeProvider {
public:
    // Range provider: no deck withheld, no ranges.
    bool withholds_deck(const DeckBase& deck) override;
    bool has_range_a(const DeckBase& deck) override;
    bool has_range_b(const DeckBase& deck) override;
    int range_a_start(const DeckBase& deck) override;
    int range_a_end(const DeckBase& deck) override;
    int range_b_start(const DeckBase& deck) override;
    int range_b_end(const DeckBase& deck) override;

    // The chance of an egg in a nest of the level: 0 none, 1 to 3 ever likelier.
    virtual int egg_chance_code(int level) = 0;
    // The enemies of an encounter of the level; never null, possibly empty.
    virtual EnemyList* build_random_list(int level) = 0;
    virtual bool has_spell_battles();
    // The enemies of a spell's battle; null when the builder has none.
    virtual EnemyList* build_spell_list(int spell);
    // The enemies of a statue's battle: build_random_list.
    virtual EnemyList* build_boss_list(int level);
    // Resets the session state of every deck the builder draws from.
    virtual void reset_decks() = 0;
    // Whether this step in a zone of the level meets slimes: 1 in 4.
    virtual bool zone_encounter_roll(int level);
    virtual bool has_zone_battles(int level);

    EnemyList& enemy_list() { return list; }

protected:
    EnemyList list;
};

// The builder of the running game, or null. Only the set-up makes one and only the teardown
// destroys it; the decks it paces point at it without owning it.
extern std::unique_ptr<EncounterBuilder> encounter_builder;

// A chance of 1 in n: a draw of random_range (n) equal to 1.
bool chance_in(uint32_t n);
