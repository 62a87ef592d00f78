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
