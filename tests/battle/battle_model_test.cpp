/*
 * Drives the rules of a battle through a fixture that owns the items, their batch and the battle,
 * and looks at the model between steps. Questions pass from the batch to slimes on the question
 * side, wrong answers lead to echoes, and support slimes come from the optional sources or the
 * clash group; the model then picks the hero's target by priority among the slimes that are not
 * busy. Many tests repeat begin() for each table row, which starts the battle and its batch
 * afresh. Where chance decides, the generator is seeded immediately before the call under test,
 * since any earlier draw would shift the result.
 */
#include "battle/battle.h"
#include "battle/scene/battle_place.h"
#include "battle/scene/reacting_actor.h"
#include "tests/battle/model_fixtures.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using BattleModelTest = ModelTest;

TEST_F(BattleModelTest, AnEmptyBatchWithoutSourcesIsWonOnTheFirstTick)
{
    begin(50);
    // A single tick has to reach the verdict by itself, and with nothing beaten there is no gold
    // or experience to hand over.
    tick();
    EXPECT_TRUE(model().is_won());
    EXPECT_TRUE(battle.is_over());
    EXPECT_EQ(model().gold, 0);
    EXPECT_EQ(model().experience, 0);
}

TEST_F(BattleModelTest, TheBattleIsWonOnlyWithTheFieldEmptyAndEveryBatchDone)
{
    make_items(3);
    // This batch holds one entry that no row takes out, so it stays unfinished when the last row
    // attaches it as an extra batch.
    DeckBatch extra { EntryClass::word_reading };
    (void)extra.push_tagged(items[0].get(), QuestionEntry::tag_plain);
    // Reading the batch to its end makes it done without putting a slime on the field, so the two
    // conditions for winning can be varied separately.
    const auto use_up_batch = [&] {
        while (batch.next() != nullptr) { }
    };
    struct Case {
        const char* name;
        std::function<void()> set_up;
        bool won;
    };
    const Case cases[] = {
        { "questions left in the batch", [] {}, false },
        { "batch done, nothing on the field", use_up_batch, true },
        { "a question slime on the field",
            [&] {
                spawn_questions(1);
                use_up_batch();
            },
            false },
        { "an echo whose parent has gone",
            [&] {
                // The echo needs a living parent to be made from. Once the parent leaves, the
                // question side is empty and the batch is done, so only the echo can still hold
                // back the win.
                spawn_questions(1);
                echo_side().add_echo(static_cast<QuestionSlime&>(*question_side().nth_active(0)));
                question_side().nth_active(0)->leave_battle();
                use_up_batch();
            },
            false },
        { "a three-way slime on the field",
            [&] {
                EXPECT_TRUE(support_side().clash_group.add_clash_slime());
                use_up_batch();
            },
            false },
        { "an extra batch not done",
            [&] {
                use_up_batch();
                question_side().extra_batch_1 = &extra;
            },
            false },
    };
    for (const Case& c : cases) {
        begin(50);
        c.set_up();
        EXPECT_EQ(model().is_won(), c.won) << c.name;
    }
}

TEST_F(BattleModelTest, QuestionSlimesJoinInBatchOrderWithFallingBaseValues)
{
    make_items(4);
    begin(50);
    tick();
    ASSERT_EQ(question_side().count_active(), 1) << "the first one at once";
    // These two come on top of the one from the tick, which makes three; the fourth item stays in
    // the batch.
    spawn_questions(2);
    std::vector<std::pair<const StudyItem*, int32_t>> joined;
    for (int i = 0; i < question_side().count(); ++i) {
        auto& slime = question_side().slot(i);
        if (slime.is_active())
            joined.push_back({ slime.entry()->item(), slime.review_record()->base_value });
    }
    // The slots are read by index, which need not be the order of joining. Sorting by base value,
    // highest first, brings that order back: 30 for the first question, then 29 and 28.
    std::sort(joined.begin(), joined.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    ASSERT_EQ(joined.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(joined[i].first, items[i].get());
        EXPECT_EQ(joined[i].second, 30 - i);
    }
}

TEST_F(BattleModelTest, AQuestionJoinsAtRandomWhileQuestionsAreLeft)
{
    struct Case {
        int active;
        bool draw_is_one;
        bool joins;
    };
    // With k slimes on the field one more joins when random_range (10 k) gives 1.
    const Case cases[] = {
        { 0, false, true }, { 1, true, true }, { 1, false, false }, { 3, true, true }, { 3, false, false },
        { 9, true, false }, // every slot taken
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.active << " active");
        // The entries of the batch refer to the items, so both are emptied together before a row
        // makes new ones.
        items.clear();
        batch.clear();
        // Twelve items leave three after nine joins, so in the last row the full field and not an
        // empty batch stops the next slime.
        make_items(12);
        begin(50);
        spawn_questions(c.active);
        ASSERT_EQ(question_side().count_active(), c.active);
        const int position = batch.position();
        // The seeded draw must be the next one taken, so nothing that draws may come between this
        // line and maybe_spawn(). With an empty field the range is 0 and the join is expected
        // whatever the draw.
        seed_next_draw(static_cast<uint32_t>(10 * c.active), c.draw_is_one);
        question_side().maybe_spawn();
        EXPECT_EQ(question_side().count_active(), c.active + (c.joins ? 1 : 0));
        // Field and batch have to move together: a join that is refused by chance or by a full
        // field must leave its question in the batch.
        EXPECT_EQ(batch.position(), position + (c.joins ? 1 : 0));
    }
}

TEST_F(BattleModelTest, AJoinWithoutAnActorConsumesItsQuestion)
{
    make_items(3);
    begin(50);
    // Every place of the stage taken.
    while (battle.scene().scene().spawn_slime(2, 9, 1, 0) != nullptr) { }
    question_side().spawn();
    EXPECT_EQ(question_side().count_active(), 0) << "no actor, so the slot stays free";
    EXPECT_EQ(batch.position(), 1) << "and the question is lost for this battle";

    // An echo without an actor: its parent's record counts no echo.
    battle.scene().reset();
    // A fresh scene frees the places so that the parent can get an actor; the stage is then filled
    // again to make only the echo fail.
    battle.scene().begin();
    question_side().spawn();
    auto& parent = static_cast<QuestionSlime&>(*question_side().nth_active(0));
    while (battle.scene().scene().spawn_slime(2, 9, 1, 0) != nullptr) { }
    echo_side().add_echo(parent);
    EXPECT_EQ(echo_side().count_active(), 0);
    // Counts raised before the actor was certain would leave the parent with an echo that nobody
    // can answer.
    EXPECT_EQ(parent.review_record()->echoes_alive, 0);
    EXPECT_EQ(parent.review_record()->echoes_made, 0);
}

TEST_F(BattleModelTest, SlimesAttackTheHeroNowAndThen)
{
    struct Case {
        int active;
        int32_t period;
    };
    // 400 x (12 - active) ticks: 3,600 with 3 slimes.
    const Case periods[] = { { 0, 4800 }, { 1, 4400 }, { 3, 3600 }, { 9, 1200 } };
    for (const Case& c : periods) {
        items.clear();
        batch.clear();
        make_items(9);
        begin(50);
        spawn_questions(c.active);
        EXPECT_EQ(question_side().attack_period(), c.period) << c.active;
    }

    struct Attack {
        bool draw_is_one, hero_busy;
        bool attacks;
    };
    // An attack needs both the winning draw and a free hero; each of the other rows takes away one
    // of the two.
    const Attack attacks[] = { { true, false, true }, { false, false, false }, { true, true, false } };
    for (const Attack& a : attacks) {
        SCOPED_TRACE(testing::Message() << "draw one " << a.draw_is_one << " hero busy " << a.hero_busy);
        items.clear();
        batch.clear();
        make_items(1);
        begin(50);
        spawn_questions(1);
        SlimeParticipant& slime = *question_side().nth_active(0);
        // A slime still leaping in is busy already, which would make the check for an attack below
        // meaningless.
        ASSERT_TRUE(tick_until([&] { return !slime.is_busy(); }, 500)) << "landed";
        // A hit of zero damage is enough to occupy the hero, and an occupied hero must hold the
        // attack back even when the draw is a one.
        if (a.hero_busy)
            hero().take_damage(0, 0);
        // The draws of one attack: its chance, the attacker among one, the damage.
        seed_next_draw(static_cast<uint32_t>(question_side().attack_period()), a.draw_is_one);
        // The damage is predicted by replaying the draws in the order the attack makes them:
        // chance, attacker, damage. The state is then put back, so maybe_attack() reads the same
        // three numbers. A draw added to or moved within the attack breaks this prediction.
        const int64_t state = random_state;
        (void)random_range(static_cast<uint32_t>(question_side().attack_period()));
        (void)random_range(1);
        const int32_t damage = static_cast<int32_t>(random_range(3));
        random_state = state;
        question_side().maybe_attack();
        EXPECT_EQ(slime.is_busy(), a.attacks);
        if (!a.attacks)
            continue;
        EXPECT_TRUE(hero().is_busy()) << "the hero takes part in the attack";
        // The damage is compared only once the hero is free again, when the attack has run its
        // course.
        ASSERT_TRUE(until_hero_free());
        EXPECT_EQ(hero().health(), 50 - damage);
        EXPECT_GE(damage, 1);
        EXPECT_LE(damage, 3);
    }
}

// Entries of the fake items, one per item, for the support sources.
std::vector<QuestionEntry*> entries_of(DeckBatch& batch)
{
    // The list borrows the entries of the batch, so the batch has to stay alive for as long as a
    // source uses the list.
    std::vector<QuestionEntry*> entries;
    for (int i = 0; i < batch.questions(); ++i)
        entries.push_back(batch.question_at(i));
    return entries;
}

TEST_F(BattleModelTest, FlaggedItemsTopTheSupportSideUpToThree)
{
    make_items(1);
    DeckBatch support_batch { EntryClass::word_reading };
    std::vector<std::unique_ptr<FakeItem>> support_items;
    // Six flagged items are twice what the side may take, so the count of three below comes from
    // the limit and not from a lack of entries.
    for (int i = 0; i < 6; ++i) {
        support_items.push_back(std::make_unique<FakeItem>("s" + std::to_string(i)));
        (void)support_batch.push_tagged(support_items.back().get(), QuestionEntry::tag_plain);
    }
    ListSource c;
    c.flagged = entries_of(support_batch);
    begin(50, &c);
    tick();
    EXPECT_EQ(question_side().count_active(), 1);
    EXPECT_EQ(support_side().flagged_group.count_active(), 3);
    EXPECT_EQ(c.flagged_taken, 3u);
    tick(20);
    EXPECT_LE(support_side().count_active(), 4) << "at most one bonus slime beside three";
    // Flagged items come first: the hero faces them before the question.
    ASSERT_TRUE(next_question());
    auto* support = dynamic_cast<SupportSlime*>(target());
    ASSERT_NE(support, nullptr);
    EXPECT_EQ(support->priority(0), 1000000);
}

TEST_F(BattleModelTest, BonusSlimesComeFromTheFirstGroupWithASourceAndAnEntry)
{
    make_items(1);
    DeckBatch support_batch { EntryClass::word_reading };
    FakeItem support_item("s");
    (void)support_batch.push_tagged(&support_item, QuestionEntry::tag_plain);
    QuestionEntry* entry = support_batch.question_at(0);
    struct Case {
        const char* name;
        std::vector<QuestionEntry*> c_flagged, c_due, c_review, d_due, e_any;
        bool with_c, with_d, with_e;
        // The index handed to side(): 0 for flagged items, 1 for due and review questions, 2 for
        // any question, 3 for three-way slimes.
        int group; // 0 to 3
    };
    // The rows follow the order in which the groups are tried. In the third one c is present but
    // empty, so the search has to go on to d within the same group.
    const Case cases[] = {
        { "a flagged item", { entry }, {}, {}, {}, {}, true, false, false, 0 },
        { "the next due question of c", {}, { entry }, {}, {}, {}, true, false, false, 1 },
        { "the next due question of d", {}, {}, {}, { entry }, {}, true, true, false, 1 },
        { "a review question of c", {}, {}, { entry }, {}, {}, true, false, false, 1 },
        { "any question of e", {}, {}, {}, {}, { entry }, false, false, true, 2 },
        { "sources without entries: a three-way slime", {}, {}, {}, {}, {}, true, true, true, 3 },
        { "no sources: a three-way slime", {}, {}, {}, {}, {}, false, false, false, 3 },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ListSource c, d, e;
        c.flagged = k.c_flagged;
        c.due = k.c_due;
        c.review = k.c_review;
        d.due = k.d_due;
        e.any = k.e_any;
        begin(50, k.with_c ? &c : nullptr, k.with_d ? &d : nullptr, k.with_e ? &e : nullptr);
        support_side().add_bonus_slime();
        // All four groups are counted, so a slime in the right group does not hide a second one
        // elsewhere.
        for (int g = 0; g < 4; ++g)
            EXPECT_EQ(support_side().side(g)->count_active(), g == k.group ? 1 : 0) << "group " << g + 1;
    }

    // With at most one support slime a bonus comes with chance 1 in (30 n + 5).
    struct Chance {
        int support;
        bool draw_is_one;
    };
    // The chance is 1 in 5 with no support slime and 1 in 35 with one; each is tried with a
    // winning and a losing draw.
    for (const Chance& chance :
        { Chance { 0, true }, Chance { 0, false }, Chance { 1, true }, Chance { 1, false } }) {
        begin(50);
        spawn_questions(1);
        if (chance.support == 1) {
            EXPECT_TRUE(support_side().clash_group.add_clash_slime());
        }
        // Picking a target may draw as well, which would use up the number seeded for the bonus.
        hero().select(*question_side().nth_active(0)); // keeps the hero from taking a target
        seed_next_draw(static_cast<uint32_t>(30 * chance.support + 5), chance.draw_is_one);
        model().refill();
        EXPECT_EQ(support_side().count_active(), chance.support + (chance.draw_is_one ? 1 : 0))
            << chance.support << " " << chance.draw_is_one;
    }
}

TEST_F(BattleModelTest, WithTheLastQuestionGoneTheSupportSlimesRunAway)
{
    make_items(1);
    begin(50);
    spawn_questions(1);
    SlimeParticipant& question = *question_side().nth_active(0);
    ASSERT_TRUE(support_side().clash_group.add_clash_slime());
    SlimeParticipant& settled = *support_side().nth_active(0);
    // The first slime is left to land before the second one joins, so that one is free and the
    // other busy when the last question goes.
    ASSERT_TRUE(tick_until([&] { return !settled.is_busy(); }));
    ASSERT_TRUE(support_side().clash_group.add_clash_slime());
    SlimeParticipant* arriving = nullptr;
    // The order of nth_active() is not relied on: the newcomer is whichever active slime is not
    // the settled one.
    for (int i = 0; i < support_side().count_active(); ++i)
        if (support_side().nth_active(i) != &settled)
            arriving = support_side().nth_active(i);
    ASSERT_TRUE(arriving != nullptr && arriving->is_busy()) << "still leaping in";
    question.question_link().clear();
    question.leave_battle();
    ASSERT_EQ(question_side().count_active(), 0);
    // A free slime runs at once, a busy one on a later tick.
    model().refill();
    EXPECT_TRUE(settled.is_busy());
    EXPECT_EQ(hero().target_link(), nullptr) << "nobody free to face";
    EXPECT_TRUE(tick_until([&] { return support_side().count_active() == 0; }));
    EXPECT_TRUE(model().is_won());
}

TEST_F(BattleModelTest, PrioritiesByKindOfSlime)
{
    make_items(2);
    FakeItem support_item("s");
    DeckBatch support_batch { EntryClass::word_reading };
    (void)support_batch.push_tagged(&support_item, QuestionEntry::tag_plain);
    begin(50);
    spawn_questions(2);
    auto& first = static_cast<QuestionSlime&>(*question_side().nth_active(0));
    EXPECT_EQ(first.priority(0), first.review_record()->base_value);
    auto& flagged = support_side().flagged_group.slot(0);
    auto& due = support_side().next_due_group.slot(0);
    auto& any = support_side().any_group.slot(0);
    // One entry can serve all three groups here, because what is compared is the value each group
    // gives its slimes.
    ASSERT_TRUE(flagged.join_from_deck(support_batch.question_at(0)));
    ASSERT_TRUE(due.join_from_deck(support_batch.question_at(0)));
    ASSERT_TRUE(any.join_from_deck(support_batch.question_at(0)));
    ASSERT_TRUE(support_side().clash_group.add_clash_slime());
    EXPECT_EQ(flagged.priority(0), 1000000);
    EXPECT_EQ(due.priority(0), -98);
    EXPECT_EQ(any.priority(0), -99);
    EXPECT_EQ(support_side().clash_group.nth_active(0)->priority(0), -100);
    // Asked once and answered wrong: 1,000 less per whole second of the 3-second wait to come.
    due.review_record()->asked();
    due.review_record()->wrong();
    // A second is 120 ticks: the 3-second wait lasts 360, and 360 - 130 = 230 ticks still hold one
    // whole second, hence 1,000 off the group's -98.
    due.review_record()->ticks = 130;
    EXPECT_EQ(due.priority(0), -1000 - 98);
    // An echo follows its parent's review; without a parent it comes last.
    first.review_record()->asked();
    first.review_record()->wrong();
    echo_side().add_echo(first);
    EchoSlime& echo = static_cast<EchoSlime&>(*echo_side().nth_active(0));
    // No tick has passed since the wrong answer, so all three seconds count: a base value of 30
    // gives -2970.
    EXPECT_EQ(echo.priority(0), first.review_record()->base_value - 3000);
    // The parent itself drops far below the others while its echo is out. The result still fits 32
    // bits and stays above the minimum used for an echo without a parent.
    EXPECT_EQ(first.priority(0), first.review_record()->base_value - 2000000000);
    first.leave_battle();
    EXPECT_EQ(echo.priority(0), std::numeric_limits<int32_t>::min());
}

TEST_F(BattleModelTest, TheTargetIsTheFreeSlimeOfTheHighestPriorityEqualOnesAlike)
{
    make_items(3);
    std::map<const StudyItem*, int> picks;
    for (int64_t seed = 1; seed <= 300; ++seed) {
        begin(50);
        spawn_questions(3);
        // The usual falling base values would decide the choice, so they are made equal to leave
        // it to chance.
        for (int i = 0; i < 3; ++i)
            question_side().nth_active(i)->review_record()->base_value = 7; // three equal ones
        ASSERT_TRUE(tick_until(
            [&] {
                return !question_side().nth_active(0)->is_busy() && !question_side().nth_active(1)->is_busy()
                    && !question_side().nth_active(2)->is_busy();
            },
            500));
        // Seeding comes after the wait because the ticks draw numbers too. Over 300 seeds three
        // equal slimes should get about 100 picks each.
        seed_random(seed);
        SlimeParticipant* pick = model().pick_target();
        ASSERT_NE(pick, nullptr);
        ++picks[pick->entry()->item()];
    }
    ASSERT_EQ(picks.size(), 3u);
    for (const auto& pick : picks)
        EXPECT_NEAR(pick.second, 100, 30);

    // A busy slime is never picked, whatever its priority; none free gives none.
    begin(50);
    spawn_questions(2);
    SlimeParticipant& high = *question_side().nth_active(0);
    SlimeParticipant& low = *question_side().nth_active(1);
    high.review_record()->base_value = 100;
    low.review_record()->base_value = -5;
    EXPECT_EQ(model().pick_target(), nullptr) << "both still leap in";
    ASSERT_TRUE(tick_until([&] { return !high.is_busy() && !low.is_busy(); }, 500));
    EXPECT_EQ(model().pick_target(), &high);
    // Attacking makes the slime busy, so it drops out with its 100 and the one with -5 is taken.
    high.attack(0);
    EXPECT_EQ(model().pick_target(), &low);
}

TEST_F(BattleModelTest, APhaseAdvancesOnlyWhenTheBatchesAreDoneAndTheQuestionsWait)
{
    make_items(2);
    struct Case {
        const char* name;
        bool batch_done;
        int active;
        bool waiting; // the active ones answered wrong, their echoes still to answer
        int32_t phase_after;
    };
    // Besides finished batches, what counts is the number and state of the active questions: one
    // that waits lets the phase move on, while a fresh one or three waiting ones hold it.
    const Case cases[] = {
        { "questions left", false, 0, false, 0 },
        { "done, nothing on the field", true, 0, false, 1 },
        { "done, one waiting in review", true, 1, true, 1 },
        { "done, one fresh", true, 1, false, 0 },
        { "done, three waiting", true, 3, true, 0 },
    };
    for (const Case& c : cases) {
        items.clear();
        batch.clear();
        make_items(3);
        begin(50);
        spawn_questions(c.active);
        for (int i = 0; i < c.active && c.waiting; ++i)
            question_side().nth_active(i)->review_record()->wrong();
        // The slimes have to be spawned before this, since they take their questions from the same
        // batch.
        if (c.batch_done)
            while (batch.next() != nullptr) { }
        model().maybe_advance_phase();
        EXPECT_EQ(model().phase, c.phase_after) << c.name;
    }
    // Without a study deck the phases move on and bring no batches.
    model().phase = 0;
    // The count stops at 3, so a further call at the last phase changes nothing.
    for (int32_t expected : { 1, 2, 3, 3 }) {
        model().advance_phase();
        EXPECT_EQ(model().phase, expected);
    }
    EXPECT_EQ(question_side().extra_batch_1, nullptr);
    EXPECT_EQ(question_side().extra_batch_2, nullptr);
}

// A question answered right twice through its echoes comes back once its 840-tick wait has
// nearly run out: before that a fresh question is faced first, after it the review.
TEST_F(BattleModelTest, AReviewIsPreferredOnceItsWaitRunsOut)
{
    struct Case {
        int32_t ticks;
        bool review_first;
    };
    const Case cases[] = { { 0, false }, { 720, false }, { 721, true }, { 1000, true } };
    for (const Case& c : cases) {
        items.clear();
        batch.clear();
        make_items(2);
        begin(50);
        spawn_questions(2);
        auto& reviewed = static_cast<QuestionSlime&>(*question_side().nth_active(0));
        auto& fresh = static_cast<QuestionSlime&>(*question_side().nth_active(1));
        ASSERT_TRUE(tick_until([&] { return !reviewed.is_busy() && !fresh.is_busy(); }, 500));
        // Resetting the records gives the reviewed slime a lead of one point, 30 against 29. Any
        // second of waiting outweighs it, so the wait alone decides the target.
        reviewed.review_record()->reset(30);
        fresh.review_record()->reset(29);
        reviewed.review_record()->asked();
        reviewed.review_record()->wrong();
        reviewed.review_record()->right();
        reviewed.review_record()->right();
        // At 720 ticks 120 of the 840 remain, one whole second, and 30 - 1000 loses to 29. At 721
        // only 119 remain, nothing is taken off, and 30 wins.
        reviewed.review_record()->ticks = c.ticks;
        EXPECT_EQ(model().pick_target(), c.review_first ? &reviewed : &fresh) << c.ticks << " ticks";
    }
}

} // namespace
