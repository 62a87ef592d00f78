/*
 * Checks how story battles are put together: which units a level owns, which slime type it shows,
 * how mastery changes the odds and which enemies end up in a list. ScriptedBuilder answers the
 * builder's requests from counters and a table of mastery codes, and records them. Tests of random
 * lists first set the global random state so that chosen draws come out, then compare the
 * requests, the list and the number of draws. That state and the story stage are shared, so the
 * fixture resets the environment before and after its tests.
 */
#include "battle/story_encounter_builder.h"
#include "encounter_fixtures.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>
#include <utility>

namespace {

// A builder over scripted units: take_entry records each request and gives entries until it
// is told to stop; each (unit, span) run has a mastery code of its own (0 unless set).
class ScriptedBuilder final : public StoryEncounterBuilder {
public:
    struct Take {
        int unit;
        int span;
        bool untested_only;
        bool operator==(const Take& other) const
        {
            return std::tie(unit, span, untested_only)
                == std::tie(other.unit, other.span, other.untested_only);
        }
    };

    QuestionEntry* take_entry(int unit, int span, bool untested_only) override
    {
        // Recorded before the request can fail, so failed tries show up in takes too.
        takes.push_back({ unit, span, untested_only });
        // An untested request uses up untested_left first and, when that is spent, fails without
        // costing an entry. Other requests leave untested_left alone.
        if (untested_only && untested_left-- <= 0)
            return nullptr;
        if (entries_left-- <= 0)
            return nullptr;
        return &pool[static_cast<size_t>(given++) % pool.size()];
    }
    bool units_mastered(int unit, int span, int threshold) override
    {
        const auto found = codes.find({ unit, span });
        // A code is the number of thresholds passed, counted from 0: with code 2, thresholds 0 and
        // 1 are mastered and 2 is not. A run without a code reads as 0 and passes none of them.
        return threshold < (found == codes.end() ? 0 : found->second);
    }
    int unit_start(int unit) override { return unit * 10; }
    void reset_decks() override { }
    bool has_kana_units() const override { return kana_units; }

    // The codes of the level's own units and of the units before it.
    void set_mastery(int level, int own, int earlier)
    {
        // The keys have to match the runs the builder asks for. Level 5 owns unit 4, so its own
        // key is { 4, 1 } and the earlier one is { 1, 3 }, units 1 to 3; unit 0 is left out.
        codes[{ units_before_level(level), units_of_level(level) }] = own;
        codes[{ 1, units_before_level(level) - 1 }] = earlier;
    }

    std::vector<Take> takes;
    std::map<std::pair<int, int>, int> codes;
    int entries_left = 1000;
    int untested_left = 1000;
    bool kana_units = false;

private:
    std::array<QuestionEntry, 200> pool {};
    int given = 0;
};

using Take = ScriptedBuilder::Take;

class StoryEncounterBuilderTest : public testing::Test {
protected:
    void SetUp() override { reset_encounter_environment(); }
    void TearDown() override { reset_encounter_environment(); }
};

TEST_F(StoryEncounterBuilderTest, LevelsOwnTheirUnitsWithAndWithoutKana)
{
    ScriptedBuilder plain;
    ScriptedBuilder kana;
    kana.kana_units = true;
    // A level's first unit is the sum of the sizes of the levels before it: levels 9 to 11 own 2,
    // 4 and 2 units, which takes the start from 8 to 16 at level 12. With kana, levels 12, 19 and
    // 20 are larger by 1, 2 and 1 units, so from level 21 on the two columns differ by 4.
    const struct {
        int level;
        int plain_first;
        int kana_first;
    } cases[] = {
        { 1, 0, 0 },
        { 2, 1, 1 },
        { 9, 8, 8 },
        { 10, 10, 10 },
        { 11, 14, 14 },
        { 12, 16, 16 },
        { 13, 17, 18 },
        { 20, 24, 27 },
        { 21, 25, 29 },
        { 22, 28, 32 },
        { 33, 39, 43 },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(plain.units_before_level(c.level), c.plain_first) << "level " << c.level;
        EXPECT_EQ(kana.units_before_level(c.level), c.kana_first) << "level " << c.level;
    }
    const struct {
        int level;
        int plain_units;
        int kana_units;
    } sizes[] = { { 0, 1, 1 }, { 8, 1, 1 }, { 9, 2, 2 }, { 10, 4, 4 }, { 11, 2, 2 }, { 12, 1, 2 },
        { 19, 1, 3 }, { 20, 1, 2 }, { 21, 3, 3 }, { 22, 1, 1 }, { 40, 1, 1 } };
    for (const auto& c : sizes) {
        EXPECT_EQ(plain.units_of_level(c.level), c.plain_units) << "level " << c.level;
        EXPECT_EQ(kana.units_of_level(c.level), c.kana_units) << "level " << c.level;
    }
}

TEST_F(StoryEncounterBuilderTest, SlimeTypesOfLevelsAndSpells)
{
    // Levels below 1 take the type of level 1 and levels above 33 take type 6, so a level out of
    // range still gets a type that EnemyList accepts.
    const std::pair<int, int32_t> levels[] = { { -3, 1 }, { 0, 1 }, { 2, 1 }, { 3, 2 }, { 4, 2 }, { 5, 4 },
        { 8, 4 }, { 9, 5 }, { 10, 5 }, { 11, 6 }, { 12, 7 }, { 13, 41 }, { 14, 43 }, { 15, 40 }, { 16, 44 },
        { 17, 46 }, { 18, 45 }, { 19, 39 }, { 20, 8 }, { 21, 3 }, { 22, 77 }, { 23, 74 }, { 24, 75 },
        { 25, 76 }, { 26, 73 }, { 27, 72 }, { 28, 78 }, { 29, 78 }, { 30, 79 }, { 31, 79 }, { 32, 80 },
        { 33, 80 }, { 34, 6 }, { 99, 6 } };
    for (const auto& [level, type] : levels)
        EXPECT_EQ(StoryEncounterBuilder::slime_type_of_level(level), type) << "level " << level;
    const std::pair<int, int32_t> spells[] = { { 0, 23 }, { 1, 23 }, { 2, 24 }, { 3, 27 }, { 4, 28 },
        { 5, 29 }, { 6, 25 }, { 7, 26 }, { 8, 26 } };
    for (const auto& [spell, type] : spells)
        EXPECT_EQ(StoryEncounterBuilder::spell_slime_type(spell), type) << "spell " << spell;
}

TEST_F(StoryEncounterBuilderTest, StagesCoverTheirLevelsUnits)
{
    ScriptedBuilder builder;
    // A stage ends with the last unit of its last level: stage 3 ends with level 11, which starts
    // at unit 14 and owns 2, so the answer is 15. Stage 8 does not follow this rule: it names
    // level 1 alone but spans units 1 to 40.
    const struct {
        int stage;
        int first_level, last_level, first_unit, last_unit;
    } cases[] = {
        { 0, 1, 2, 0, 1 },
        { 1, 3, 4, 2, 3 },
        { 2, 5, 8, 4, 7 },
        { 3, 9, 11, 8, 15 },
        { 4, 12, 20, 16, 24 },
        { 5, 21, 21, 25, 27 },
        { 6, 22, 27, 28, 33 },
        { 7, 28, 33, 34, 39 },
        { 8, 1, 1, 1, 40 },
    };
    for (const auto& c : cases) {
        set_story_stage(c.stage);
        EXPECT_EQ(builder.first_level_of_stage(), c.first_level) << "stage " << c.stage;
        EXPECT_EQ(builder.last_level_of_stage(), c.last_level) << "stage " << c.stage;
        EXPECT_EQ(builder.first_unit_of_stage(), c.first_unit) << "stage " << c.stage;
        EXPECT_EQ(builder.last_unit_of_stage(), c.last_unit) << "stage " << c.stage;
    }
}

TEST_F(StoryEncounterBuilderTest, MasteryCodesAndEggChances)
{
    ScriptedBuilder builder;
    // Level 5: its own unit is 4, the earlier units 1 to 3.
    const struct {
        // While the earlier units are at 0 the egg code is 0, even with the level itself at 3. In
        // the other cases it equals the level's own code.
        int own, earlier;
        int egg;
    } cases[] = { { 0, 0, 0 }, { 3, 0, 0 }, { 0, 1, 0 }, { 1, 1, 1 }, { 2, 3, 2 }, { 3, 2, 3 } };
    for (const auto& c : cases) {
        builder.set_mastery(5, c.own, c.earlier);
        EXPECT_EQ(builder.level_mastery(5), c.own);
        EXPECT_EQ(builder.earlier_mastery(5), c.earlier);
        EXPECT_EQ(builder.egg_chance_code(5), c.egg) << "own " << c.own << " earlier " << c.earlier;
    }
    // Below level 2 the earlier material counts as mastered.
    EXPECT_EQ(builder.earlier_mastery(1), 3);
    EXPECT_EQ(builder.earlier_mastery(0), 3);
    EXPECT_TRUE(builder.units_mastered_below(1, 2));
}

TEST_F(StoryEncounterBuilderTest, ZoneRollsGetRarerAsTheMaterialIsKnown)
{
    ScriptedBuilder builder;
    const struct {
        int own, earlier;
        int64_t n;
    } cases[] = { { 3, 0, 4 }, { 0, 1, 8 }, { 1, 1, 16 }, { 2, 3, 16 }, { 3, 2, 32 } };
    for (const auto& c : cases) {
        builder.set_mastery(5, c.own, c.earlier);
        // A next state of n gives 1 in n (and in every divisor of n); n / 2 gives 1 only below n.
        script_next_state(c.n);
        EXPECT_TRUE(builder.zone_encounter_roll(5)) << "n " << c.n;
        // The two states together pin n. For n = 16, state 16 would also succeed in a roll of 1 in
        // 8, 4 or 2, but those numbers divide state 8 as well and would succeed here, where the
        // roll must fail.
        script_next_state(c.n / 2);
        EXPECT_FALSE(builder.zone_encounter_roll(5)) << "n " << c.n;
    }
    give_item(81);
    const int64_t before = random_state;
    script_next_state(4);
    // A false result could also come from a draw that missed, so the unchanged state is what shows
    // that no draw was made.
    const int64_t scripted = random_state;
    EXPECT_FALSE(builder.zone_encounter_roll(5));
    EXPECT_EQ(random_state, scripted) << "no draw while the egg is carried";
    random_state = before;
}

TEST_F(StoryEncounterBuilderTest, RandomListsFollowTheLevelsMastery)
{
    // Level 5: own unit 4 (span 1), review units 1 to 3, mixed units 1 to 4.
    const Take level { 4, 1, false };
    const Take untested { 4, 1, true };
    const Take mixed { 1, 4, false };
    // A script entry pairs a range with the result wanted: { 3, 2 } is a draw from 1 to 3 that
    // gives 2. The first draws settle the number of enemies; in the second case the 3 gives way to
    // the 7 drawn from 9. In the unknown cases 1 and 1 make two enemies, then one draw for each
    // picks the request. The draws can outnumber the script, because a mixed enemy costs one more,
    // for the level whose type it shows.
    const struct {
        const char* name;
        int own, earlier;
        std::vector<ScriptedDraw> script;
        int untested_left;
        int entries_left;
        std::vector<Take> takes;
        int draws;
    } cases[] = {
        { "known: 1 to 3 enemies", 1, 1, { { 3, 2 }, { 3, 2 } }, 1000, 1000, { level, level }, 2 },
        { "known: a second draw of 1 makes it 1 to 9", 1, 1, { { 3, 3 }, { 3, 1 }, { 9, 7 } }, 1000, 1000,
            { level, level, level, level, level, level, level }, 3 },
        { "unknown: untested items 3 times in 4", 0, 1, { { 4, 1 }, { 5, 1 }, { 4, 4 }, { 4, 3 } }, 1000,
            1000, { level, untested }, 4 },
        { "unknown: a failed untested try falls back", 0, 1, { { 4, 1 }, { 5, 1 }, { 4, 1 }, { 4, 1 } }, 0,
            1000, { untested, level, untested, level }, 4 },
        { "half known: mixed 1 time in 3", 2, 1, { { 3, 1 }, { 3, 2 }, { 3, 1 } }, 1000, 1000, { mixed }, 4 },
        { "half known: else the level", 2, 1, { { 3, 1 }, { 3, 2 }, { 3, 2 } }, 1000, 1000, { level }, 3 },
        { "mastered: all mixed", 3, 2, { { 3, 2 }, { 3, 2 } }, 1000, 1000, { mixed, mixed }, 4 },
        { "the first failed add ends the list", 1, 1, { { 3, 3 }, { 3, 1 }, { 9, 7 } }, 1000, 1,
            { level, level }, 3 },
    };
    for (const auto& c : cases) {
        ScriptedBuilder builder;
        builder.set_mastery(5, c.own, c.earlier);
        builder.untested_left = c.untested_left;
        builder.entries_left = c.entries_left;
        ASSERT_TRUE(seed_for_draws(c.script)) << c.name;
        const int64_t before = random_state;
        EnemyList* list = builder.build_random_list(5);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(builder.takes, c.takes) << c.name;
        EXPECT_EQ(draws_since(before), c.draws) << c.name;
        int expected_size = 0;
        for (const Take& take : c.takes) {
            // A failed untested request leaves no enemy, so four takes with untested_left at 0
            // make two. In the last case an ordinary request fails instead, which the limit by
            // entries_left covers: two takes, one enemy.
            if (!(take.untested_only && c.untested_left <= 0))
                ++expected_size;
        }
        EXPECT_EQ(list->size(), std::min(expected_size, c.entries_left)) << c.name;
        for (int i = 0; i < list->size(); ++i) {
            // The level's own enemies are of its type; mixed ones of a level from 1 to 5.
            const int32_t type = list->at(i).slime_type();
            EXPECT_TRUE(type == 4 || type == 1 || type == 2) << c.name;
        }
    }
}

TEST_F(StoryEncounterBuilderTest, UnknownEarlierMaterialBringsAReviewWaveFirst)
{
    // n is drawn as usual (1, no third draw), then replaced by 1 + 1 + 3 = 5.
    const std::vector<ScriptedDraw> script = { { 3, 1 }, { 3, 2 }, { 3, 1 }, { 3, 1 } };
    const Take review { 1, 3, true };
    const Take level { 4, 1, false };
    {
        ScriptedBuilder builder;
        builder.set_mastery(5, 1, 0);
        ASSERT_TRUE(seed_for_draws(script));
        const int64_t before = random_state;
        EnemyList* list = builder.build_random_list(5);
        EXPECT_EQ(builder.takes, std::vector<Take>(5, review));
        // Each review enemy draws the earlier level whose type it shows.
        EXPECT_EQ(draws_since(before), 4 + 5);
        ASSERT_EQ(list->size(), 5);
        for (int i = 0; i < 5; ++i)
            EXPECT_TRUE(std::set<int32_t>({ 1, 2, 4 }).count(list->at(i).slime_type()));
    }
    {
        // The wave ends at its first failure; the level's own enemies fill the list.
        ScriptedBuilder builder;
        builder.set_mastery(5, 1, 0);
        // Two reviews succeed and the third fails, which leaves 5 - 2 = 3 enemies to come from the
        // level's own unit.
        builder.untested_left = 2;
        ASSERT_TRUE(seed_for_draws(script));
        const int64_t before = random_state;
        EnemyList* list = builder.build_random_list(5);
        EXPECT_EQ(builder.takes, (std::vector<Take> { review, review, review, level, level, level }));
        // The failed review has drawn its level as well, so three tries cost three draws. The
        // level's own enemies draw nothing.
        EXPECT_EQ(draws_since(before), 4 + 3);
        EXPECT_EQ(list->size(), 5);
    }
    // Levels 1 and 2 have no units before unit 1 to review, and draw nothing for it.
    for (int lowest : { 1, 2 }) {
        ScriptedBuilder builder;
        const int64_t before = random_state;
        EXPECT_FALSE(builder.add_review_enemy(lowest, true));
        EXPECT_TRUE(builder.takes.empty());
        EXPECT_EQ(random_state, before);
    }
}

TEST_F(StoryEncounterBuilderTest, BossListsHoldEveryEntryOfTheLevelUpToAFullList)
{
    // There is one take more than there are enemies, because a build ends on a request that adds
    // none: with 30 entries the 31st request returns null, and with 1000 the 101st entry is taken
    // but no longer fits the list of 100.
    const struct {
        int entries;
        int size;
        int takes;
    } cases[] = { { 30, 30, 31 }, { 1000, 100, 101 }, { 0, 0, 1 } };
    for (const auto& c : cases) {
        ScriptedBuilder builder;
        builder.entries_left = c.entries;
        EnemyList* list = builder.build_boss_list(23);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->size(), c.size);
        EXPECT_EQ(static_cast<int>(builder.takes.size()), c.takes);
        for (int i = 0; i < list->size(); ++i)
            EXPECT_EQ(list->at(i).slime_type(), 74);
        // Each build starts from an empty list.
        EXPECT_EQ(builder.build_boss_list(23)->size(), std::min(c.size, std::max(0, c.entries - c.takes)));
    }
}

TEST_F(StoryEncounterBuilderTest, WithoutASpellDeckThereAreNoSpellBattles)
{
    ScriptedBuilder builder;
    EXPECT_FALSE(builder.has_spell_battles());
    EXPECT_EQ(builder.build_spell_list(3)->size(), 0);
    EXPECT_EQ(builder.special_boundary(0), 0);
    EXPECT_EQ(builder.special_boundary(1), 10000);
}

TEST(EnemyListTest, StoresOnlyRealEnemiesAndReadsThemInOrder)
{
    EnemyList list;
    // The list hands back pointers to these very entries, not to copies, so they have to outlive
    // its use.
    QuestionEntry entries[3];
    // A null question and a type outside 1 to 84 are refused, and the size stays as it was.
    EXPECT_FALSE(list.push(nullptr, 5));
    EXPECT_FALSE(list.push(&entries[0], 0));
    EXPECT_FALSE(list.push(&entries[0], 85));
    EXPECT_TRUE(list.push(&entries[0], 1));
    EXPECT_TRUE(list.push(&entries[1], 84));
    EXPECT_EQ(list.size(), 2);
    EXPECT_EQ(list.next()->question(), &entries[0]);
    const EnemyEntry* second = list.next();
    EXPECT_EQ(second->slime_type(), 84);
    EXPECT_TRUE(list.at_end());
    EXPECT_EQ(list.next(), nullptr);
    // rewind moves the reading position back and keeps the enemies, while clear drops them, so
    // reading is at its end at once.
    list.rewind();
    EXPECT_EQ(list.next()->question(), &entries[0]);
    list.clear();
    EXPECT_TRUE(list.at_end());
    // The same entry may be stored many times. After clear the whole capacity is available again,
    // and a push beyond it is refused without changing the size.
    for (int i = 0; i < EnemyList::capacity; ++i)
        EXPECT_TRUE(list.push(&entries[2], 3));
    EXPECT_FALSE(list.push(&entries[2], 3));
    EXPECT_EQ(list.size(), EnemyList::capacity);
}

} // namespace
