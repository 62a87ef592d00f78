/*
 * Runs the motions of the slime and hero actors on a bare stage and checks positions, poses and
 * figures tick by tick. A test starts a motion, ticks the stage, collects the draw list where it
 * needs the figures brought up to date, and then reads them. Motions are timed in units of a
 * thirtieth of a second, four ticks each. The first tick after a start shows t 0, so a single
 * motion of n units ends on tick 4n + 1; in a chain, a member started on one tick runs from the
 * next.
 */
#include "battle/scene/battle_stage.h"
#include "tests/battle/scene/stage_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using ActorEffects = StageTest;

// Ticks the stage once and collects the frame.
#define TICK_AND_COLLECT()                                                                                   \
    do {                                                                                                     \
        tick();                                                                                              \
        stage->collect();                                                                                    \
    } while (0)

TEST_F(ActorEffects, AJumpFollowsTheArcAndLandsTenPixelsLowInItsLastUnit)
{
    BattlePlace place(200, 300, 0);
    SlimeActor& slime = standing_slime(place);
    TimedEffect& jump = slime.jump();
    std::vector<int32_t> heights;
    // The tick that ends the jump is left out, since the slime then stands again. That leaves 9
    // units of 4 ticks, 36 heights; index 13, for example, falls in unit 3 and reads 86.
    while (!jump.is_finished()) {
        TICK_AND_COLLECT();
        if (!jump.is_finished())
            heights.push_back(ground_screen_y(300, 0) - slime.figure().y);
    }
    ASSERT_EQ(heights.size(), 36u);
    const int32_t arc[] = { 0, 50, 75, 86, 100, 84, 70, 43, -10 };
    for (size_t t = 0; t < heights.size(); ++t)
        EXPECT_EQ(heights[t], arc[t / 4]) << t;
    EXPECT_TRUE(slime.is_idle());
}

// Screen y grows downward, so a hop is subtracted. The word starts at 382, which is 128 above the
// slime's 510, and at t 13, in unit 3, it is at its highest, 382 - 40 = 342.
TEST_F(ActorEffects, NumbersAndWordsRiseFromTheSpreadHeightAboveTheSlime)
{
    BattlePlace place(200, 300, 0);
    SlimeActor& slime = standing_slime(place);
    slime.show_text("CLANG!");
    const int32_t hop[] = { 0, 18, 30, 40, 30, 30 };
    for (int t = 0; t < 24; ++t) {
        TICK_AND_COLLECT();
        ASSERT_NE(slime.motion(), nullptr) << t;
        // The word's figure is the one on the list that is not the slime or the hero.
        const TextFigure* word = nullptr;
        for (const BattleFigure* f = stage->draw_list().head(); f != nullptr; f = DrawList::next(*f))
            if (const auto* text = dynamic_cast<const TextFigure*>(f))
                word = text;
        ASSERT_NE(word, nullptr);
        EXPECT_STREQ(word->text, "CLANG!");
        EXPECT_EQ(word->x, 200);
        EXPECT_EQ(word->y, 382 - hop[t / 4]) << t;
        EXPECT_EQ(word->depth, 436);
        // The slime itself stands as without a motion.
        EXPECT_EQ(slime.figure().y, 510);
    }

    slime.hurt_with_number(-42);
    EXPECT_STREQ(slime.number_text(), "-42");
    TICK_AND_COLLECT();
    EXPECT_EQ(slime.figure().x, 205); // the first shake
    TICK_AND_COLLECT();
    TICK_AND_COLLECT();
    TICK_AND_COLLECT();
    TICK_AND_COLLECT();
    // This is the fifth tick, t 4, and so the first of unit 1: the shake has gone from 5 right of
    // the place to 4 left of it.
    EXPECT_EQ(slime.figure().x, 196);

    // A word longer than the actor holds is cut.
    slime.show_text("a very long word of many letters that goes on");
    // The text has 45 characters, of which the first 31 are kept.
    EXPECT_EQ(std::string(slime.shown_text()).size(), 31u);
}

TEST_F(ActorEffects, TheHeroSwingsHurtsAndFlashesInHisPoses)
{
    TimedEffect& swing = hero().swing();
    std::vector<int32_t> poses;
    while (!swing.is_finished()) {
        TICK_AND_COLLECT();
        if (!swing.is_finished())
            poses.push_back(hero().figure().pose);
    }
    // The swing lasts 5 units. Indices 11 and 12 lie on either side of the step from unit 2 to
    // unit 3, where the pose changes from 1 to 2.
    ASSERT_EQ(poses.size(), 20u);
    EXPECT_EQ(poses[11], 1);
    EXPECT_EQ(poses[12], 2);
    TICK_AND_COLLECT();
    EXPECT_EQ(hero().figure().pose, 0);

    hero().hurt_with_number(3);
    TICK_AND_COLLECT();
    EXPECT_EQ(hero().figure().pose, 3);
    // The hero stands at x 678, so his first shake is 5 to the right, as the slime's is.
    EXPECT_EQ(hero().figure().x, 683);
    bool number_shown = false;
    for (const BattleFigure* f = stage->draw_list().head(); f != nullptr; f = DrawList::next(*f))
        if (const auto* text = dynamic_cast<const TextFigure*>(f)) {
            EXPECT_STREQ(text->text, "3");
            EXPECT_EQ(text->y, 610 - 300);
            EXPECT_EQ(text->depth, 236);
            number_shown = true;
        }
    EXPECT_TRUE(number_shown);
    // The hurt has to run out before the flash starts, so that the flash's ticks are counted from
    // a hero at rest.
    tick_until_finished(*hero().motion());

    TimedEffect& flash = hero().flash();
    // Twelve ticks cover t 0 to 11, the 3 units in which the flash holds pose 1; the thirteenth
    // brings him back to pose 0.
    tick(12);
    stage->collect();
    EXPECT_EQ(hero().figure().pose, 1);
    tick();
    stage->collect();
    EXPECT_EQ(hero().figure().pose, 0);
    // The flash is drawn over the hero: after him on the sorted list.
    const BattleFigure* after_hero = DrawList::next(hero().figure());
    ASSERT_NE(after_hero, nullptr);
    EXPECT_EQ(static_cast<const FixedPictureFigure*>(after_hero)->entry(), 179);
    // With the 13 ticks already run this makes 61: 15 units of 4 ticks and the tick that ends the
    // flash.
    EXPECT_EQ(tick_until_finished(flash), 48);
}

TEST_F(ActorEffects, SlimesLeapInFromTheLeft)
{
    BattlePlace place(300, 200, 0);
    SlimeActor* slime = scene().first_free_slime();
    slime->set_look(0, 0, 1, 0);
    slime->attach(place);
    // With empty offsets the expected positions follow from the place alone.
    slime->set_offsets({});
    TICK_AND_COLLECT();
    EXPECT_EQ(slime->figure().x, -200);
    EXPECT_EQ(slime->figure().y, ground_screen_y(200, 0));
    tick(16);
    stage->collect();
    // The leap covers 500 pixels in 40 ticks, so at t 16 the slime has come 200 and stands at x 0.
    // The 24 ticks still to run make 41 in all, the last being the one that ends the leap.
    EXPECT_EQ(slime->figure().x, -200 + 16 * 500 / 40);
    EXPECT_EQ(slime->figure().y, ground_screen_y(200, 200));
    EXPECT_EQ(tick_until_finished(*slime->motion()), 24);
    stage->collect();
    EXPECT_EQ(slime->figure().x, 300);
}

TEST_F(ActorEffects, TheTypeFiveAttackDropsOnTheHeroAndShowsTheSlimePlainBetween)
{
    BattlePlace place(200, 300, 0);
    SlimeActor& slime = standing_slime(place, 5);
    BattleEffect& attack = slime.attack(hero());
    const int32_t plain_y = ground_screen_y(300, 0);
    // Jumping with the mark for nine thirtieths, then plain while the drops fall.
    tick(20);
    // After 20 ticks t is 19, in unit 4, where the jump arc is at its top of 100. After 20 more t
    // is 39, past the 36 ticks of the jump, and the slime is back on the ground.
    stage->collect();
    EXPECT_EQ(slime.figure().y, plain_y - 100);
    tick(20);
    stage->collect();
    EXPECT_EQ(slime.figure().y, plain_y);
    EXPECT_TRUE(is_drawn(slime.figure()));
    const DrawList& list = stage->collect();
    int drops = 0;
    for (const BattleFigure* f = list.head(); f != nullptr; f = DrawList::next(*f))
        if (const auto* fixed = dynamic_cast<const FixedPictureFigure*>(f))
            drops += fixed->entry() == 146;
    EXPECT_EQ(drops, 1);
    EXPECT_FALSE(attack.is_finished());
    // Drop B starts at 13 thirtieths and lasts 4 (a member started on a tick runs from the
    // next): the attack ends when it has.
    EXPECT_EQ(tick_until_finished(attack), 30);
    EXPECT_TRUE(slime.is_idle());
}

TEST_F(ActorEffects, TheTypeFourAttackBlinksThenFlickersAtTheHeroAndLeapsBackIn)
{
    BattlePlace place(200, 300, 0);
    SlimeActor& slime = standing_slime(place, 4);
    BattleEffect& attack = slime.attack(hero());
    std::vector<int> shown;
    for (int t = 0; t < 60; ++t) {
        tick();
        shown.push_back(is_drawn(slime.figure()) ? 1 : 0);
    }
    // The slime is visible in units 1, 3, 6 and 10 of the 15 and hidden in the others, so its
    // hidden spells grow longer.
    for (int t = 0; t < 60; ++t) {
        const int unit = t / 4;
        EXPECT_EQ(shown[t], unit == 1 || unit == 3 || unit == 6 || unit == 10) << t;
    }
    tick();
    const DrawList& list = stage->collect();
    bool flicker = false;
    for (const BattleFigure* f = list.head(); f != nullptr; f = DrawList::next(*f))
        flicker = flicker || dynamic_cast<const FlickerFigure*>(f) != nullptr;
    EXPECT_TRUE(flicker);
    EXPECT_EQ(slime.figure().x, 200 - 500);
    // The slime already stands at the start of its leap, 500 left of its place. The leap's 40
    // ticks run from the next tick, and one more ends the attack.
    EXPECT_EQ(tick_until_finished(attack), 41);
}

TEST_F(ActorEffects, TheTypeOneShotFliesFromHighLeftThroughTheHero)
{
    BattlePlace place(200, 300, 0);
    SlimeActor& slime = standing_slime(place, 1);
    BattleEffect& attack = slime.attack(hero());
    // The cast holds only because a type 1 attack is itself the slime's motion; for a type that
    // attacks with another effect it would be invalid.
    const ShotEffect& shot = static_cast<const ShotEffect&>(*slime.motion());
    tick(13);
    EXPECT_FALSE(is_drawn(shot.shot_figure())); // t 12: not yet past three thirtieths
    tick();
    EXPECT_TRUE(is_drawn(shot.shot_figure()));
    // g = (13 - 16) x 4 / 44 at t 13: still before its start point.
    const GroundPoint at_start { 200 - 400, 300, 600 };
    EXPECT_LT(shot.shot_figure().x, at_start.x);
    // These ticks bring t to 44, and the attack ends 4 ticks later, on tick 49: 12 units and the
    // ending tick.
    tick(31);
    stage->collect();
    // Near the end the shot has passed the hero.
    EXPECT_GT(shot.shot_figure().x, 678);
    EXPECT_EQ(tick_until_finished(attack), 4);
}

TEST_F(ActorEffects, AttacksAndReactionsFollowTheFigureType)
{
    BattlePlace place(200, 300, 0);
    const struct {
        int32_t type;
        bool own_attack;
        const char* word; // null: the mark chain
    } cases[] = { { 0, false, "ineffective" }, { 1, true, "ineffective" }, { 2, false, "CLANG!" },
        { 4, true, "ineffective" }, { 5, true, nullptr }, { 34, true, "ineffective" } };
    for (const auto& c : cases) {
        SlimeActor& slime = standing_slime(place, c.type);
        BattleEffect& attack = slime.attack(hero());
        EXPECT_EQ(&attack == static_cast<BattleEffect*>(slime.motion()), true) << c.type;
        // Types without an attack of their own fall back on the plain jump, so being a JumpEffect
        // tells the two kinds apart.
        EXPECT_EQ(dynamic_cast<JumpEffect*>(&attack) == nullptr, c.own_attack) << c.type;
        tick_until_finished(attack);
        BattleEffect& reaction = slime.react_ineffective(hero());
        EXPECT_FALSE(slime.is_idle()) << c.type;
        EXPECT_FALSE(hero().is_idle()) << c.type;
        // The reaction moves both actors, so the hero is held by the same effect that is returned
        // for the slime.
        EXPECT_EQ(hero().hold(), &reaction);
        if (c.word != nullptr) {
            // The hero swings first; then the slime says its word.
            EXPECT_NE(dynamic_cast<SwingEffect*>(hero().motion()), nullptr) << c.type;
            // The word is the next link of the chain: once the swing has ended, one more tick is
            // needed before the slime shows it.
            tick_until_finished(*hero().motion());
            tick();
            EXPECT_STREQ(slime.shown_text(), c.word) << c.type;
        }
        EXPECT_GT(tick_until_finished(reaction), 0) << c.type;
        EXPECT_TRUE(slime.is_idle()) << c.type;
        EXPECT_TRUE(hero().is_idle()) << c.type;
        // Each case stands a slime on the same place, so this one has to leave before the next
        // arrives.
        slime.leave_places();
    }
}

TEST_F(ActorEffects, TheShrugFlashesTheHeroWhileTheSlimeShowsItsMark)
{
    BattlePlace place(200, 300, 0);
    SlimeActor& slime = standing_slime(place, 5);
    BattleEffect& shrug = slime.react_ineffective(hero());
    EXPECT_NE(dynamic_cast<FlashEffect*>(hero().motion()), nullptr);
    EXPECT_NE(dynamic_cast<MarkEffect*>(slime.motion()), nullptr);
    // Both last 15 thirtieths; the chain ends on the first tick on which both have ended.
    EXPECT_EQ(tick_until_finished(shrug), 61);
    EXPECT_TRUE(slime.is_idle());
    EXPECT_TRUE(hero().is_idle());
}

TEST_F(ActorEffects, TheDizzyHeroIsCircledByThreeSmallSlimes)
{
    hero().dizzy(0);
    EXPECT_TRUE(hero().is_dizzy());
    EXPECT_EQ(hero().orbit().small_slime(0).frame, 4);
    EXPECT_EQ(hero().orbit().small_slime(1).frame, 3);
    EXPECT_EQ(hero().orbit().small_slime(2).frame, 2);
    // dizzy sets the small slimes' frames at once, but the hero's pose and the positions on the
    // orbit are read after a collect.
    stage->collect();
    EXPECT_EQ(hero().figure().pose, 7);
    const GroundPoint first { 678 + 15, 500 + 100, 250 };
    EXPECT_EQ(hero().orbit().small_slime(0).x, first.x);
    EXPECT_EQ(hero().orbit().small_slime(0).y, ground_screen_y(first.z, first.height));
    // One turn in 24 thirtieths.
    tick(96);
    EXPECT_NEAR(hero().orbit().angle(), 2 * 3.14159265358979, 1e-9);
    // An argument of 0 gave the three small slimes different frames; 6 gives all of them frame 6.
    hero().dizzy(6);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(hero().orbit().small_slime(i).frame, 6);
    hero().stance_5();
    EXPECT_TRUE(hero().is_stance_5());
    stage->collect();
    EXPECT_EQ(hero().figure().pose, 5);
    hero().stand_plain();
    EXPECT_TRUE(hero().has_no_overlay());
}

// A waiter, standing for a task, that keeps a motion waited for.
class PatientWaiter : public EffectWaiter { };

TEST_F(ActorEffects, ReplacingAMotionThatIsWaitedForIsCaughtInDebugBuilds)
{
    BattlePlace place(200, 300, 0);
    SlimeActor& slime = standing_slime(place);
    PatientWaiter waiter;
    waiter.join(slime.jump());
    // Restarting the same motion keeps its waiters waiting for it.
    slime.jump();
    // In a debug build the statement dies in a child process, so here the slime is still jumping
    // and the waiter still joined. In a release build it runs in place and replaces the jump.
    EXPECT_DEBUG_DEATH(slime.hurt(), "motion that is waited for");
    // The waiter has to leave first; with nobody waiting for the jump, the hurt may take its place
    // in either kind of build.
    waiter.leave();
    slime.hurt();
    EXPECT_NE(dynamic_cast<SlimeHurtEffect*>(slime.motion()), nullptr);
}

} // namespace
