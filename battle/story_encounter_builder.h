#pragma once

#include "battle/encounter_builder.h"
#include "learning/current_decks.h"

class QuestionEntry;

// The builder of a story game type. Its material is cut into units; the story's 33 levels
// each own one or more consecutive units, and the story stage (0 to 8) covers a run of
// levels. A battle's level is the zone level of the map, 22 to 27 for the statues or 33 for
// the egg nests.
//
// Mastery of a run of units is a code 0 to 3: 3 when every item of the run was tested more
// than twice, 2 more than once, 1 at least once, else 0.
class StoryEncounterBuilder : public EncounterBuilder {
public:
    // Range A is the material of the current stage's levels (for the spell deck, the next
    // cave's spell group), range B everything up to its end. Once the story is finished, or
    // while training is not focused on the next cave (Settings word 26 not 0), a deck gets no
    // ranges and uses all its items.
    bool has_range_a(const DeckBase& deck) override;
    bool has_range_b(const DeckBase& deck) override;
    int range_a_start(const DeckBase& deck) override;
    int range_a_end(const DeckBase& deck) override;
    int range_b_start(const DeckBase& deck) override;
    int range_b_end(const DeckBase& deck) override;

    // The level's own mastery, once the earlier levels are mastered at all; else 0.
    int egg_chance_code(int level) override;
    EnemyList* build_random_list(int level) override;
    // True while the game has its spell deck.
    bool has_spell_battles() override;
    // Every entry the spell's group gives, up to a full list.
    EnemyList* build_spell_list(int spell) override;
    // Every entry the level's units give, up to a full list, all of the level's type.
    EnemyList* build_boss_list(int level) override;
    // Never while the egg is carried; the better the zone's material is known, the rarer.
    bool zone_encounter_roll(int level) override;

    // An entry of units unit .. unit + span - 1 of the class's deck (only never-tested items
    // when the flag is set), or null.
    virtual QuestionEntry* take_entry(int unit, int span, bool untested_only) = 0;
    // Every item of those units tested more than threshold times.
    virtual bool units_mastered(int unit, int span, int threshold) = 0;
    // The first item of the unit in the class's deck.
    virtual int unit_start(int unit) = 0;
    // Boundary n of the spell deck's groups; without one, 0 for n up to 0, else 10000.
    virtual int special_boundary(int n);
    // An entry of the spell's group of the spell deck, or null.
    virtual QuestionEntry* take_spell_entry(int spell);
    virtual bool is_special_deck(const DeckBase& deck);
    // True for n below 2, else units 1 .. n - 1 mastered at the threshold.
    bool units_mastered_below(int n, int threshold);
    // The three classes whose first four units are kana give levels 12, 19 and 20 more units.
    virtual bool has_kana_units() const { return false; }

    int units_of_level(int level) const;
    // The first unit of the level: the units of every level before it.
    int units_before_level(int level) const;
    static int32_t slime_type_of_level(int level);
    static int32_t spell_slime_type(int spell);

    // Stores an entry of the units with the type; true when the list grew.
    [[nodiscard]] bool add_enemy(int32_t type, int unit, int span, bool untested_only);
    // An enemy of the level's own units and type.
    [[nodiscard]] bool add_level_enemy(int level, bool untested_only);
    // An enemy of the units before the level (from unit 1), of a random earlier level's type;
    // false without drawing while the level has fewer than 2 units before it.
    [[nodiscard]] bool add_review_enemy(int level, bool untested_only);
    // An enemy of units 1 to the level's last, of a random earlier level's type.
    [[nodiscard]] bool add_mixed_enemy(int level, bool untested_only);
    [[nodiscard]] bool add_spell_enemy(int spell);

    int mastery(int unit, int span);
    // 3 below level 2; else the mastery of units 1 .. units_before_level - 1.
    int earlier_mastery(int level);
    int level_mastery(int level);

    // The levels and units of the current story stage; the finished story (stage 8) has
    // level 1 and units 1 to 40.
    int first_level_of_stage() const;
    int last_level_of_stage() const;
    int first_unit_of_stage() const;
    int last_unit_of_stage() const;

protected:
    // with_spell_deck: the unhinted special reading deck serves the spell battles and gets
    // the caves' ranges.
    explicit StoryEncounterBuilder(bool with_spell_deck = false)
        : spell_deck(with_spell_deck)
    {
    }

    static int current_stage();

private:
    const bool spell_deck;
};

// A builder whose units all come from one deck cut into 40 or 80 units.
class DeckUnitsEncounterBuilder : public StoryEncounterBuilder {
public:
    QuestionEntry* take_entry(int unit, int span, bool untested_only) override;
    bool units_mastered(int unit, int span, int threshold) override;
    int unit_start(int unit) override;
    void reset_decks() override;

    int unit_count() const { return units; }

protected:
    DeckUnitsEncounterBuilder(DeckKind units_deck, int unit_count, bool with_spell_deck = false)
        : StoryEncounterBuilder(with_spell_deck)
        , kind(units_deck)
        , units(unit_count)
    {
    }

private:
    Deck* deck() const;

    const DeckKind kind;
    const int units;
};

// A builder whose units 0 to 3 are the two parts of the katakana and then of the hiragana
// recognition deck, and whose units from 4 on are the kanji keyword deck's 80 units. It keeps
// the kana decks out of the study-record book as the story moves on (while tested kana are
// blocked from review and training is focused on the next cave, Settings words 25 and 26 at 0),
// and gives them no ranges.
class KanaUnitsEncounterBuilder : public StoryEncounterBuilder {
public:
    bool withholds_deck(const DeckBase& deck) override;
    bool has_range_b(const DeckBase& deck) override;
    // Kana units take their part whatever the span.
    QuestionEntry* take_entry(int unit, int span, bool untested_only) override;
    bool units_mastered(int unit, int span, int threshold) override;
    int unit_start(int unit) override;
    bool has_kana_units() const override { return true; }
    void reset_decks() override;

    static constexpr int kana_unit_count = 4;
    static constexpr int kanji_unit_count = 80;

protected:
    explicit KanaUnitsEncounterBuilder(bool with_spell_deck = false)
        : StoryEncounterBuilder(with_spell_deck)
    {
    }
};
