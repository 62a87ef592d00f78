/*
 * Plays whole battles tick by tick and checks what an answer does to the slimes, the hero and the
 * rewards. A test fills the batch, begins the battle, ticks until the hero has a target and
 * answers through the fake presenter, which grades the text and reports to its owner. The effects
 * come later, as the animations run, so health, gold and review records are read after further
 * ticks. Battle, batch and presenter belong to the fixture, so a test that loops over different
 * items clears the items and the batch between its battles.
 */
#include "battle/battle.h"
#include "battle/scene/hero_actor.h"
#include "battle/scene/reacting_actor.h"
#include "tests/battle/model_fixtures.h"

#include <gtest/gtest.h>

namespace {

using ParticipantTest = ModelTest;

TEST_F(ParticipantTest, ARightAnswerStrikesTheSlimeDownAndPaysItsReward)
{
    make_items(1, QuestionEntry::tag_level_test);
    begin(50);
    tick();
    ASSERT_EQ(question_side().count_active(), 1) << "the first question joins on the first tick";
    auto& slime = static_cast<QuestionSlime&>(*question_side().nth_active(0));
    EXPECT_EQ(slime.review_record()->base_value, 30);
    ASSERT_TRUE(until_targeted());
    EXPECT_EQ(target(), &slime);
    EXPECT_EQ(presenter.item, items[0].get());
    EXPECT_EQ(presenter.box_anchor, &hero_actor());
    EXPECT_EQ(presenter.widget_anchor, slime.actor());
    EXPECT_EQ(slime.review_record()->asked_count, 1);
    // until_targeted may return while the slime still walks up, and an answer given then would
    // wait for the walk. The check that the hero is busy right after the answer needs the swing to
    // begin at once, so hero and slime must both be free first.
    ASSERT_TRUE(until_settled());
    EXPECT_EQ(presenter.type("a0"), AnswerGrade::perfect);
    EXPECT_TRUE(hero().is_busy()) << "the hero swings";
    EXPECT_TRUE(tick_until([&] { return !slime.is_active(); }));
    EXPECT_EQ(model().gold, 1);
    EXPECT_EQ(model().experience, 1);
    EXPECT_EQ(hero().health(), 50);
    EXPECT_TRUE(hero().is_idle());
    // Three-way slimes that joined meanwhile run away once no question slime is left.
    EXPECT_TRUE(tick_until([&] { return model().is_won(); }));
    EXPECT_EQ(support_side().count_active(), 0);
    EXPECT_EQ(model().gold, 1);
}

} // namespace

namespace {

// The question slime in front of the hero, answered wrong: what the miss does, by the tag of
// its question.
TEST_F(ParticipantTest, AWrongAnswerCostsHealthExceptOnANewItemAndCallsAnEcho)
{
    struct Case {
        int32_t tag;
        int32_t health_after;
    };
    // The battle begins with 50 health, so 49 means the miss took 1 and 50 that it took nothing.
    const Case cases[] = { { QuestionEntry::tag_level_test, 49 }, { QuestionEntry::tag_plain, 49 },
        { QuestionEntry::tag_review, 49 }, { QuestionEntry::tag_new_item, 50 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // The same batch serves each case, so the last item has to go before the next is pushed.
        // The launch count starts again too, for the check at the end of the case.
        items.clear();
        batch.clear();
        make_items(1, c.tag);
        presenter.launches = 0;
        begin(50);
        ASSERT_TRUE(next_question());
        auto* slime = dynamic_cast<QuestionSlime*>(target());
        ASSERT_NE(slime, nullptr);
        EXPECT_EQ(presenter.type("nonsense"), AnswerGrade::incorrect);
        EXPECT_TRUE(presenter.is_retyping());
        // The answer is graded already, but its cost comes with the animations, so health and
        // record are read once the hero is free.
        ASSERT_TRUE(until_hero_free());
        EXPECT_EQ(hero().health(), c.health_after);
        EXPECT_EQ(slime->review_record()->wrongs, 1);
        EXPECT_EQ(slime->review_record()->streak, 0);
        EXPECT_FALSE(hero().has_selection()) << "the slime walked back";
        EXPECT_EQ(hero().target_link(), &slime->question_link()) << "kept until the answer is retyped";
        tick();
        EXPECT_EQ(echo_side().count_active(), 1) << "the first echo comes on the next tick";
        auto* echo = static_cast<EchoSlime*>(echo_side().nth_active(0));
        EXPECT_EQ(echo->parent(), slime);
        EXPECT_EQ(echo->entry(), slime->entry());
        EXPECT_EQ(slime->review_record()->echoes_alive, 1);
        presenter.retype();
        EXPECT_TRUE(hero().is_idle());
        // The one launch is the question's own: the echo has joined but is not the target yet, and
        // retyping goes on in the presenter already started.
        EXPECT_EQ(presenter.launches, 1);
    }
}

// A wrong answer typed while the slime still walks up, retyped at once: the miss waits for the
// walk and is carried out all the same, and only then is the target released.
TEST_F(ParticipantTest, ARetypeBeforeTheMissIsCarriedOutStillGetsTheMiss)
{
    make_items(1);
    begin(50);
    ASSERT_TRUE(until_targeted());
    auto* slime = dynamic_cast<QuestionSlime*>(target());
    ASSERT_NE(slime, nullptr);
    ASSERT_TRUE(slime->is_busy()) << "still walking up";
    (void)presenter.type("wrong");
    presenter.retype();
    EXPECT_EQ(hero().target_link(), &slime->question_link()) << "the miss is still to come";
    // After the retype the fake presenter would offer its first box again, so the empty result has
    // to come from the link, which no longer awaits an answer.
    EXPECT_EQ(shown_box(), nullptr) << "no box while it waits";
    // While the miss waits for the walk, the hero himself may be neither busy nor moving, and
    // until_hero_free alone could return at once. Waiting for him to turn idle first makes sure
    // the miss has been carried out.
    ASSERT_TRUE(tick_until([&] { return hero().is_idle(); }));
    ASSERT_TRUE(until_hero_free());
    EXPECT_EQ(hero().health(), 49);
    EXPECT_EQ(slime->review_record()->wrongs, 1);
    EXPECT_EQ(echo_side().count_active(), 1);
    // The battle goes on: the echo is the next question.
    ASSERT_TRUE(next_question());
    EXPECT_NE(dynamic_cast<EchoSlime*>(target()), nullptr);
}

// The in-battle review: after a wrong answer two echoes answered right in a row bring the
// question slime back; answered right it pays its reward.
TEST_F(ParticipantTest, TwoEchoesAnsweredRightBringTheQuestionBack)
{
    make_items(1, QuestionEntry::tag_new_item);
    begin(50);
    ASSERT_TRUE(next_question());
    auto* slime = dynamic_cast<QuestionSlime*>(target());
    ASSERT_NE(slime, nullptr);
    (void)presenter.type("wrong");
    ASSERT_TRUE(until_hero_free());
    presenter.retype();
    // The bound separates an ordinary priority from that of a missed question below a streak of 2,
    // which the review record lowers by 2000000000.
    EXPECT_LT(slime->priority(0), -1000000000) << "not offered while its echoes are unanswered";

    // Each right echo adds one to the parent's streak, so it reads 1, then 2. At 2 the question
    // itself can come back.
    for (int echo = 1; echo <= 2; ++echo) {
        SCOPED_TRACE(echo);
        ASSERT_TRUE(next_question());
        auto* shown = dynamic_cast<EchoSlime*>(target());
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(presenter.item, items[0].get());
        EXPECT_EQ(presenter.type("a0"), AnswerGrade::perfect);
        ASSERT_TRUE(tick_until([&] { return !shown->is_active(); }));
        EXPECT_EQ(slime->review_record()->streak, echo);
        EXPECT_EQ(model().gold, 0) << "echoes pay nothing";
    }
    EXPECT_EQ(slime->review_record()->echoes_made, 2);
    EXPECT_EQ(slime->review_record()->echoes_alive, 0);
    // The record's wait at a streak of 2 is 840 ticks, well within the 5000 that next_question
    // allows for each of its waits.
    ASSERT_TRUE(next_question());
    EXPECT_EQ(target(), slime) << "offered again once its wait has run out";
    EXPECT_GE(slime->review_record()->ticks, 0);
    (void)presenter.type("a0");
    ASSERT_TRUE(tick_until([&] { return !slime->is_active(); }));
    // The new item still pays its full 3 and 3, although it was missed once before.
    EXPECT_EQ(model().gold, 3);
    EXPECT_EQ(model().experience, 3);
    EXPECT_TRUE(tick_until([&] { return model().is_won(); }));
    EXPECT_EQ(hero().health(), 50);
}

// An echo answered wrong sets its parent's streak back and costs 1 health, also for a new item.
TEST_F(ParticipantTest, AnEchoAnsweredWrongStartsTheReviewAgain)
{
    make_items(1, QuestionEntry::tag_new_item);
    begin(50);
    ASSERT_TRUE(next_question());
    auto* slime = dynamic_cast<QuestionSlime*>(target());
    (void)presenter.type("wrong");
    ASSERT_TRUE(until_hero_free());
    presenter.retype();
    ASSERT_TRUE(next_question());
    ASSERT_NE(dynamic_cast<EchoSlime*>(target()), nullptr);
    (void)presenter.type("a0");
    // Either sign shows that the right answer has been carried out: the echo has left the field,
    // or the parent's streak has reached 1.
    ASSERT_TRUE(
        tick_until([&] { return echo_side().count_active() == 0 || slime->review_record()->streak == 1; }));
    ASSERT_TRUE(next_question());
    auto* second = dynamic_cast<EchoSlime*>(target());
    ASSERT_NE(second, nullptr);
    (void)presenter.type("wrong");
    ASSERT_TRUE(until_hero_free());
    // The parent's record counts both misses, its own and the echo's. The first was free because
    // the item is new, so only the echo's miss brings 50 down to 49.
    EXPECT_EQ(slime->review_record()->wrongs, 2);
    EXPECT_EQ(slime->review_record()->streak, 0);
    EXPECT_EQ(hero().health(), 49);
    EXPECT_TRUE(second->is_active()) << "a wrong echo stays on the field";
}

} // namespace

namespace {

// Rewards add up by tag: 1 gold and 1 experience for a level test or plain item, 3 of each for a
// new item, nothing for a review item. Experience has no minimum, so two review items give 1 gold,
// from the first defeat, and 0 experience. New item, review item and level test give 3 + 0 + 1 = 4
// of both, since the review item is not the first defeat.
TEST_F(ParticipantTest, RewardsFollowTheTagAndTheFirstDefeatPaysAtLeastOneGold)
{
    struct Case {
        std::vector<int32_t> tags; // of the slimes defeated in turn
        int32_t gold, experience;
    };
    const Case cases[] = {
        { { QuestionEntry::tag_level_test }, 1, 1 },
        { { QuestionEntry::tag_new_item }, 3, 3 },
        { { QuestionEntry::tag_plain }, 1, 1 },
        { { QuestionEntry::tag_review }, 1, 0 },
        { { QuestionEntry::tag_review, QuestionEntry::tag_review }, 1, 0 },
        { { QuestionEntry::tag_new_item, QuestionEntry::tag_review, QuestionEntry::tag_level_test }, 4, 4 },
    };
    for (const Case& c : cases) {
        items.clear();
        batch.clear();
        // All items share one answer, so the test can answer whichever slime is targeted;
        // make_items would give each item its own.
        for (size_t i = 0; i < c.tags.size(); ++i) {
            items.push_back(
                std::make_unique<FakeItem>("q" + std::to_string(i), std::vector<std::string> { "right" }));
            (void)batch.push_tagged(items.back().get(), c.tags[i]);
        }
        begin(50);
        for (size_t i = 0; i < c.tags.size(); ++i) {
            ASSERT_TRUE(next_question());
            // Kept from before the answer, because the hero's target may change while the defeat
            // is waited for.
            SlimeParticipant* slime = target();
            (void)presenter.type("right");
            ASSERT_TRUE(tick_until([&] { return !slime->is_active(); }));
        }
        EXPECT_EQ(model().gold, c.gold) << c.tags.size() << " " << c.tags[0];
        EXPECT_EQ(model().experience, c.experience) << c.tags.size() << " " << c.tags[0];
    }
}

TEST_F(ParticipantTest, TheHealthIsNeverShownBelowZeroAndBlinksRedWhenLow)
{
    begin(-3);
    hero().draw_health();
    EXPECT_EQ(hero().health(), 0);
    struct Case {
        int32_t health;
        int ticks;
        uint32_t colour;
    };
    // At 25 health or less the colour changes every 30 ticks, beginning with red: ticks 0 to 29
    // are red, 30 to 59 white, and 60 is red again. So 1 health after 45 ticks is white, while 26
    // health is white from the start.
    const Case cases[] = { { 26, 0, 0xFFFFFFFF }, { 25, 0, 0xFFFF0000 }, { 25, 29, 0xFFFF0000 },
        { 25, 30, 0xFFFFFFFF }, { 25, 59, 0xFFFFFFFF }, { 25, 60, 0xFFFF0000 }, { 1, 45, 0xFFFFFFFF } };
    for (const Case& c : cases) {
        // The reset also starts the blink again, so each case counts its ticks from 0. Ticking the
        // hero alone keeps the rest of the battle still.
        hero().reset(&battle.hero_side(), c.health);
        for (int i = 0; i < c.ticks; ++i)
            hero().tick();
        EXPECT_EQ(hero().health_colour(), c.colour) << c.health << " after " << c.ticks;
    }
}

// before_draw derives the pose from the state of the moment, so it has to be called after each
// change and before the pose is read.
TEST_F(ParticipantTest, TheHerosPoseFollowsHisTarget)
{
    make_items(1);
    begin(50);
    battle.before_draw();
    EXPECT_TRUE(hero_actor().has_no_overlay());
    ASSERT_TRUE(next_question());
    battle.before_draw();
    EXPECT_TRUE(hero_actor().is_stance_5()) << "ready while a slime comes forward";
    (void)presenter.type("wrong");
    battle.before_draw();
    EXPECT_TRUE(hero_actor().is_dizzy()) << "dizzy while retyping";
    ASSERT_TRUE(until_hero_free());
    presenter.retype();
    battle.before_draw();
    EXPECT_TRUE(hero_actor().has_no_overlay());
    // The health is set directly, without a miss, to show that the beaten pose depends on the
    // health alone and needs no target.
    hero().set_health(0);
    battle.before_draw();
    EXPECT_FALSE(hero_actor().has_no_overlay()) << "beaten";
    EXPECT_FALSE(hero_actor().is_stance_5());
}

// A battle that ends while animations still run: the next battle on the same stage starts
// with idle tasks, so no task of the last battle waits on a pooled actor's motion and acts
// on whichever slime has that actor next.
TEST_F(ParticipantTest, ANewBattleForgetsTheAnimationsTheLastOneLeftRunning)
{
    make_items(2);
    begin(50);
    ASSERT_TRUE(next_question());
    (void)presenter.type("a0");
    ASSERT_TRUE(hero().is_busy()) << "the swing runs";
    begin(50);
    // swing() starts the motion anew and hands it back with the waiters it had, so a task left
    // over from the last battle would be counted here. The same goes for hurt() on the slime's
    // actor below.
    EXPECT_EQ(hero_actor().swing().waiter_count(), 0);
    EXPECT_TRUE(hero().is_idle());

    ASSERT_TRUE(next_question());
    SlimeParticipant* slime = target();
    // The actor is held apart from its slime, because the next begin may give it to another slime.
    ReactingActor* actor = slime->actor();
    (void)presenter.type(answer_of_target().c_str());
    // The hero is done before the slime's defeat has played out; beginning a battle in that gap
    // leaves a slime's task, not the hero's, to be forgotten.
    ASSERT_TRUE(tick_until([&] { return !hero().is_busy(); }));
    ASSERT_TRUE(slime->is_active() && slime->is_busy()) << "its defeat runs";
    begin(50);
    EXPECT_EQ(actor->hurt().waiter_count(), 0);
    EXPECT_EQ(model().gold, 0);

    // And the next battle runs as any other.
    ASSERT_TRUE(next_question());
    slime = target();
    (void)presenter.type(answer_of_target().c_str());
    ASSERT_TRUE(tick_until([&] { return !slime->is_active(); }));
    EXPECT_EQ(model().gold, 1);
}

} // namespace
