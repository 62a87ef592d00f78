/*
 * Checks the rules of a zone battle from the hero's side. A table test first pins the attack power
 * that slime_rule_value reads from the slime type and the global hero_state. The other tests pair
 * fake questions with slime types in an EnemyList, hand it to a ZoneBattle and tick that battle by
 * hand until the hero has a free target. They then type an answer through the presenter and tick
 * on until its result shows in health, experience or the slime's state. Since hero_state outlives
 * a test, the tables reset it before each row.
 */
#include "battle/battle.h"
#include "battle/enemy_list.h"
#include "tests/battle/model_fixtures.h"

#include <gtest/gtest.h>

namespace {

TEST(SlimeRuleValue, AttackPowerByTypeItemsAndOutfit)
{
    struct Case {
        int32_t type;
        bool headdress, item_7;
        int32_t outfit;
        int32_t power;
    };
    // Item 7 takes types 1 and 34 from 50 down to 6, and outfit 2 does the same for type 84 from
    // 100, while outfit 1 leaves it at 100. The headdress overrides these: the last row has both
    // items and outfit 2 and still gives 1.
    const Case cases[] = {
        { 1, false, false, 0, 50 },
        { 34, false, false, 0, 50 },
        { 1, false, true, 0, 6 },
        { 34, false, true, 0, 6 },
        { 6, false, false, 0, 10 },
        { 84, false, false, 0, 100 },
        { 84, false, false, 1, 100 },
        { 84, false, false, 2, 6 },
        { 2, false, false, 0, 6 },
        { 52, false, false, 0, 6 },
        // The headdress makes every slime weak.
        { 1, true, false, 0, 1 },
        { 84, true, false, 0, 1 },
        { 6, true, true, 2, 1 },
    };
    for (const Case& c : cases) {
        hero_state = HeroState {};
        // The slot counts up so that two items never share a word: with both, 77 goes to slot 0
        // and 7 to slot 1.
        int slot = 0;
        if (c.headdress)
            hero_state.set_inventory_item(slot++, 77);
        if (c.item_7)
            hero_state.set_inventory_item(slot++, 7);
        hero_state.set_word(HeroState::outfit_word, c.outfit);
        EXPECT_EQ(slime_rule_value(c.type), c.power) << "type " << c.type;
    }
    hero_state = HeroState {};
}

// The zone battle over an enemy list of fake questions.
class EncounterTest : public ModelTest {
protected:
    void begin_zone(const std::vector<int32_t>& types, int32_t health = 50)
    {
        make_items(static_cast<int>(types.size()));
        for (size_t i = 0; i < types.size(); ++i)
            ASSERT_TRUE(enemies.push(batch.question_at(static_cast<int>(i)), types[i]));
        zone.start(&enemies);
        HeroSnapshot snapshot;
        snapshot.health = health;
        zone.begin(snapshot, nullptr);
    }
    void zone_tick()
    {
        zone.scene().update();
        zone.step();
        zone.scene().animate();
    }
    // The condition is tested before each tick, so one that already holds costs no tick. The limit
    // turns a battle that hangs into a false result instead of an endless loop.
    bool zone_until(const std::function<bool()>& test, int limit = 5000)
    {
        for (int i = 0; i < limit && !test(); ++i)
            zone_tick();
        return test();
    }
    HeroParticipant& zone_hero() { return zone.hero(); }
    EncounterSlime* zone_target()
    {
        QuestionLink* link = zone_hero().target_link();
        // The cast is unchecked and relies on the zone battle fielding only EncounterSlime
        // objects. A released target gives null.
        return link != nullptr ? static_cast<EncounterSlime*>(&link->slime()) : nullptr;
    }
    // Ticks until the hero's target is free to be answered.
    bool zone_settled()
    {
        return zone_until(
            [&] { return zone_target() != nullptr && !zone_target()->is_busy() && !zone_hero().is_busy(); });
    }
    bool zone_hero_free()
    {
        return zone_until(
            [&] { return !zone_hero().is_busy() && zone.scene().scene().hero_actor().is_idle(); });
    }

    EnemyList enemies;
    ZoneBattle zone;
};

TEST_F(EncounterTest, EachQuestionGetsOneAttemptAndAMissCostsUpToTheAttackPower)
{
    begin_zone({ 6 });
    ASSERT_TRUE(zone_settled());
    EncounterSlime* slime = zone_target();
    EXPECT_EQ(slime->slime_type(), 6);
    EXPECT_EQ(&slime->question_link(), zone_hero().target_link());
    EXPECT_TRUE(slime->question_link().is_one_attempt());
    EXPECT_TRUE(presenter.is_closed()) << "no hints, no retype box";
    // Draws the damage ahead of time, then puts the generator back so that the battle draws the
    // same number: a draw of 4 must leave 46 of 50 health. This works only while the damage is the
    // first thing drawn after the answer.
    const int64_t before = random_state;
    const uint32_t expected_damage = random_range(10);
    random_state = before;
    (void)presenter.type("wrong");
    EXPECT_EQ(zone_hero().target_link(), nullptr) << "the target is released at once";
    EXPECT_EQ(presenter.current_box(), nullptr);
    ASSERT_TRUE(zone_hero_free());
    EXPECT_EQ(zone_hero().health(), 50 - static_cast<int32_t>(expected_damage));
    EXPECT_EQ(slime->review_record()->wrongs, 1);
    EXPECT_TRUE(slime->is_active()) << "it comes again";
    ASSERT_TRUE(zone_settled());
    EXPECT_EQ(zone_target(), slime);
    (void)presenter.type("a0");
    ASSERT_TRUE(zone_until([&] { return zone.model().is_won(); }));
    EXPECT_EQ(zone.model().gold, 0) << "encounter slimes pay experience only";
    EXPECT_EQ(zone.model().experience, 1);
}

TEST_F(EncounterTest, AWeaponTooWeakForTheSlimeGivesNoHit)
{
    struct Case {
        int32_t type, weapon;
        bool hit;
    };
    // The rows sit on both sides of each limit: type 2 needs weapon 1, type 5 needs weapon 2 and
    // type 52 needs weapon 3, while type 7 falls to weapon 0.
    const Case cases[] = {
        { 2, 0, false },
        { 2, 1, true },
        { 5, 1, false },
        { 5, 2, true },
        { 52, 2, false },
        { 52, 3, true },
        { 7, 0, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " weapon " << c.weapon);
        items.clear();
        batch.clear();
        enemies.clear();
        hero_state = HeroState {};
        hero_state.set_word(HeroState::weapon_word, c.weapon);
        begin_zone({ c.type });
        ASSERT_TRUE(zone_settled());
        EncounterSlime* slime = zone_target();
        (void)presenter.type("a0");
        if (c.hit) {
            EXPECT_TRUE(zone_until([&] { return !slime->is_active(); }));
            continue;
        }
        EXPECT_EQ(zone_hero().target_link(), nullptr) << "the hero loses it as his target at once";
        ASSERT_TRUE(zone_hero_free());
        ASSERT_TRUE(zone_until([&] { return !slime->is_busy(); }));
        EXPECT_TRUE(slime->is_active());
        EXPECT_EQ(slime->review_record()->wrongs, 1) << "recorded as a wrong answer";
        EXPECT_EQ(zone_hero().health(), 50) << "no damage";
        EXPECT_TRUE(zone_hero().is_idle());
    }
}

TEST_F(EncounterTest, TheBattleIsWonWhenTheListIsExhaustedAndTheLastSlimeHasLeft)
{
    begin_zone({ 3, 4, 7 });
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(zone_settled()) << i;
        EXPECT_FALSE(zone.model().is_won());
        (void)presenter.type(zone_target()->entry()->item()->answer());
        // Fetched after the answer because a right answer keeps the target linked for now, unlike
        // a wrong one. A null here would crash the wait below.
        EncounterSlime* slime = zone_target();
        ASSERT_TRUE(zone_until([&] { return !slime->is_active(); }));
    }
    EXPECT_TRUE(enemies.at_end());
    EXPECT_TRUE(zone.model().is_won());
    EXPECT_EQ(zone.model().experience, 3);
    EXPECT_TRUE(zone.is_over());
}

} // namespace
