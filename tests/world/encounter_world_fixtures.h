/*
 * Supplies test doubles for what the encounter rules ask about, and a fixture that plugs them in
 * through global pointers. A test sets the ground and the builder's answers, calls a rule, then
 * reads what the recorder and the builder wrote down. Enemies and questions are turned into plain
 * numbers and names when a battle starts, so they can be compared after their decks are gone. The
 * globals borrow the fixture's members, except for the builder, which its global owns.
 */
#pragma once

#include "battle/encounter_builder.h"
#include "battle/prepared_battles.h"
#include "learning/study_registry.h"
#include "shell/screens/modal_screen.h"
#include "tests/battle/encounter_fixtures.h"
#include "world/encounter_triggers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The hero's place: a map and the terrain bits of his tile (4 water, 8 forest, 16 hill).
struct TestGround final : EncounterGround {
    int64_t map = 0;
    uint32_t flags = 0;

    int64_t map_number() const override { return map; }
    // Each bit is tested by itself, so flags of 12 are both water and forest, and 0 is none of the
    // three.
    bool is_forest() const override { return (flags & 8) != 0; }
    bool is_water() const override { return (flags & 4) != 0; }
    bool is_hill() const override { return (flags & 16) != 0; }
};
constexpr uint32_t land_tile = 0;
constexpr uint32_t water_tile = 4;
constexpr uint32_t forest_tile = 8;
constexpr uint32_t hill_tile = 16;

struct TestScreen final : ModalScreen {
    void draw() override { }
};

// One battle start as the battle screen received it.
struct StartedBattle {
    PreparedBattle battle;
    // Zone battles: the enemies' slime types and question names, in list order.
    std::vector<int32_t> types;
    std::vector<std::string> questions;
    // Terrain battles: the sources, and the questions of the deck's batch.
    BattleSources sources;

    // The sources are left out: two walks have registries of their own, so their sources need not
    // match even when the battles do.
    bool operator==(const StartedBattle& other) const
    {
        return battle == other.battle && types == other.types && questions == other.questions;
    }
};

// Stands in for the battle screen and its prepared battles: records every start.
class BattleRecorder final : public PreparedBattles {
public:
    bool has_battle_screen() const override { return screen_present; }
    // The enum value is the index, so it must lie between 0 and 4.
    bool has_battle(PreparedBattle battle) const override { return battle_present[static_cast<int>(battle)]; }
    void start_zone_battle(EnemyList* list) override
    {
        StartedBattle started { PreparedBattle::zone, {}, {}, {} };
        list_given = list;
        while (const EnemyEntry* enemy = list->next()) {
            started.types.push_back(enemy->slime_type());
            started.questions.push_back(entry_name(enemy->question()));
        }
        // Reading has moved the list to its end; rewinding lets the next reader start from the
        // first enemy.
        list->rewind();
        starts.push_back(started);
    }
    void start_terrain_battle(PreparedBattle battle, const BattleSources& sources) override
    {
        // Terrain battles leave types empty, so a sum over types counts zone enemies only. A null
        // batch gives a battle without questions.
        StartedBattle started { battle, {}, {}, sources };
        for (int i = 0; sources.batch && i < sources.batch->questions(); ++i)
            started.questions.push_back(entry_name(sources.batch->question_at(i)));
        starts.push_back(started);
    }
    ModalScreen* battle_screen() override { return &screen; }

    bool screen_present = true;
    bool battle_present[5] = { true, true, true, true, true };
    std::vector<StartedBattle> starts;
    // The last list handed to a zone battle, not owned, so that a test can compare its address.
    EnemyList* list_given = nullptr;
    TestScreen screen;
};

// A study registry of four categories over fake decks; a category without a deck is empty.
class TestRegistry final : public StudyRegistry {
public:
    TestRegistry()
    {
        for (int c = 0; c < 4; ++c)
            decks[c] = std::make_unique<FakeDeck>(40);
    }
    void prepare_battle() override { ++prepares; }
    Deck* deck_a() override { return deck(1); }
    // The first index is the category less one and the second the list, so first_a is [0][0] and
    // third_d is [3][2]. The lists are there even when the category's deck is absent.
    QuestionSource* first_a() override { return &lists[0][0]; }
    QuestionSource* second_a() override { return &lists[0][1]; }
    QuestionSource* third_a() override { return &lists[0][2]; }
    Deck* deck_b() override { return deck(2); }
    QuestionSource* first_b() override { return &lists[1][0]; }
    QuestionSource* second_b() override { return &lists[1][1]; }
    QuestionSource* third_b() override { return &lists[1][2]; }
    Deck* deck_c() override { return deck(3); }
    QuestionSource* first_c() override { return &lists[2][0]; }
    QuestionSource* second_c() override { return &lists[2][1]; }
    QuestionSource* third_c() override { return &lists[2][2]; }
    Deck* deck_d() override { return deck(4); }
    QuestionSource* first_d() override { return &lists[3][0]; }
    QuestionSource* second_d() override { return &lists[3][1]; }
    QuestionSource* third_d() override { return &lists[3][2]; }
    StudyRecordBook* book() override { return nullptr; }

    // Categories run from 1 to 4, so deck_c asks for 3 and gets decks[2]. Clearing a present flag
    // hides a deck without destroying it.
    Deck* deck(int category) { return present[category - 1] ? decks[category - 1].get() : nullptr; }

    struct EmptySource final : QuestionSource {
        QuestionEntry* choose_next() override { return nullptr; }
    };
    std::unique_ptr<FakeDeck> decks[4];
    EmptySource lists[4][3];
    bool present[4] = { true, true, true, true };
    int prepares = 0;
};

// A builder whose answers are set by the test; it records what it was asked.
class TestBuilder final : public EncounterBuilder {
public:
    int egg_chance_code(int level) override
    {
        // Levels asked here and in zone_encounter_roll go into one list, which keeps their order
        // across both methods.
        asked_levels.push_back(level);
        return egg_code;
    }
    EnemyList* build_random_list(int level) override
    {
        // The call is logged as text, such as "random 3". The three build methods return the same
        // list, so only this log tells which one was asked.
        calls.push_back("random " + std::to_string(level));
        return &list;
    }
    EnemyList* build_boss_list(int level) override
    {
        calls.push_back("boss " + std::to_string(level));
        return &list;
    }
    bool has_spell_battles() override { return spells; }
    EnemyList* build_spell_list(int spell) override
    {
        calls.push_back("spell " + std::to_string(spell));
        return &list;
    }
    void reset_decks() override { calls.push_back("reset"); }
    bool zone_encounter_roll(int level) override
    {
        asked_levels.push_back(level);
        return zone_roll;
    }

    int egg_code = 0;
    bool spells = false;
    bool zone_roll = false;
    std::vector<std::string> calls;
    std::vector<int> asked_levels;
};

// A session of the encounter rules: the ground, the battles, the registry and a builder.
class EncounterWorldTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The resets run before anything is installed, so they cannot clear what this test puts in
        // place.
        reset_encounter_environment();
        reset_encounter_globals();
        encounter_ground = &ground;
        prepared_battles = &battles;
        current_study_registry = &sources;
        auto owned = std::make_unique<TestBuilder>();
        // The raw pointer is taken before the move, since owned is null afterwards. It is valid
        // only while encounter_builder holds this object.
        builder = owned.get();
        encounter_builder = std::move(owned);
    }
    void TearDown() override
    {
        // These globals must not outlive the members they point to, which die with the fixture
        // after this.
        encounter_ground = nullptr;
        prepared_battles = nullptr;
        current_study_registry = nullptr;
        reset_encounter_globals();
        reset_encounter_environment();
    }
    static void reset_encounter_globals()
    {
        encounter_pending = 0;
        clear_battle_reward();
        battle_reward_text = nullptr;
        victory_hook_text = nullptr;
        flee_count = 0;
        last_opened_screen = nullptr;
    }
    void stand(int64_t map, uint32_t flags)
    {
        // The installed pointer stays the same; the rules see the new values the next time they
        // ask.
        ground.map = map;
        ground.flags = flags;
    }

    TestGround ground;
    BattleRecorder battles;
    TestRegistry sources;
    TestBuilder* builder = nullptr;
};
