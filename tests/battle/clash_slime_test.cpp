#include "battle/battle.h"
#include "battle/scene/reacting_actor.h"
#include "tests/battle/model_fixtures.h"

#include <gtest/gtest.h>

namespace {

// An effect that never ends: a slime held by it stays busy.
class StillEffect : public BattleEffect {
public:
    void advance() override { }
};

// A study battle whose one question slime is held out of the way, so the hero takes on the
// three-way slime each time it is free.
class ClashTest : public ModelTest {
protected:
    void start_game(ClashHand move)
    {
        make_items(1);
        begin(50);
        spawn_questions(1);
        question_side().nth_active(0)->actor()->set_hold(&still);
        slime = &support_side().clash_group.slot(0);
        ASSERT_TRUE(slime->join_with_move(move));
        ASSERT_TRUE(tick_until([&] { return clash_target() == slime && !slime->is_busy(); }));
        ASSERT_EQ(shown_box(), &game().screen());
    }
    ClashPresenter& game() { return slime->clash_link().clash_presenter(); }
    // Ticks until the game is decided.
    bool play_out()
    {
        return tick_until([&] { return game().is_done(); }, 400);
    }

    StillEffect still;
    ClashSlime* slime = nullptr;
};

TEST_F(ClashTest, ThePlayersHandAgainstTheSlimesDecidesWhatHappens)
{
    struct Case {
        ClashHand slime_hand;
        int key; // 0: none
        const char* result;
    };
    const Case cases[] = {
        { ClashHand::two, SDLK_LEFT, "won" }, // 1 beats 2
        { ClashHand::three, SDLK_UP, "won" }, // 2 beats 3
        { ClashHand::one, SDLK_RIGHT, "won" }, // 3 beats 1
        { ClashHand::one, SDLK_UP, "lost" }, { ClashHand::three, SDLK_RIGHT, "draw" },
        { ClashHand::one, 0, "lost" }, // no key loses
        { ClashHand::none, 0, "lost" }, // the slime always shows a hand in the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slime " << static_cast<int>(c.slime_hand) << " key " << c.key);
        items.clear();
        batch.clear();
        start_game(c.slime_hand);
        EXPECT_EQ(slime->priority(0), -100);
        if (c.key != 0)
            game().screen().on_char(c.key);
        ASSERT_TRUE(play_out());
        EXPECT_TRUE(game().slime_gauge().has_choice());
        ASSERT_TRUE(until_hero_free());
        ASSERT_TRUE(tick_until([&] { return !slime->is_busy(); }));
        const std::string result(c.result);
        EXPECT_EQ(slime->is_active(), result != "won");
        EXPECT_EQ(hero().health(), result == "lost" ? 49 : 50);
        EXPECT_EQ(model().gold + model().experience, 0) << "three-way slimes pay nothing";
        if (result == "won")
            continue;
        // Back on its place it is taken on again, with a new game and the same hand.
        EXPECT_TRUE(tick_until([&] { return clash_target() == slime && game().slime_gauge().ticks < 5; }));
        EXPECT_FALSE(game().is_done());
        EXPECT_EQ(game().initial_move(), c.slime_hand);
        EXPECT_EQ(game().slime_gauge().choice, c.slime_hand);
    }
}

TEST_F(ClashTest, ALostGameReleasesTheTargetAtOnceADrawToo)
{
    start_game(ClashHand::three);
    ASSERT_TRUE(play_out());
    EXPECT_EQ(hero().target_link(), nullptr) << "the slime's win is an attack that releases the target";
    EXPECT_EQ(shown_box(), nullptr);
    EXPECT_TRUE(slime->is_busy()) << "it jumps at the hero";

    items.clear();
    batch.clear();
    start_game(ClashHand::three);
    game().screen().on_char(SDLK_RIGHT);
    ASSERT_TRUE(play_out());
    EXPECT_EQ(hero().target_link(), nullptr);
    EXPECT_FALSE(hero().has_selection()) << "a draw sends it back";
}

TEST_F(ClashTest, KeysGiveTheHandOnceAndOnlyWhileTheBallIsInTheAir)
{
    start_game(ClashHand::one);
    PlayerGauge& player = game().screen().player_gauge();
    game().screen().on_char(SDLK_DOWN);
    game().screen().on_char('x');
    EXPECT_FALSE(player.has_choice()) << "down and other keys give no hand";
    EXPECT_FALSE(game().screen().takes_input());
    game().screen().on_char(SDLK_LEFT);
    EXPECT_EQ(player.choice, ClashHand::one);
    EXPECT_TRUE(game().screen().takes_input()) << "the key is claimed";
    EXPECT_FALSE(player.is_flashing()) << "before the start the hand shows without a flash";
    game().screen().on_char(SDLK_RIGHT);
    EXPECT_EQ(player.choice, ClashHand::one) << "a second key is ignored";

    items.clear();
    batch.clear();
    start_game(ClashHand::one);
    tick(100);
    game().screen().on_char(SDLK_UP);
    EXPECT_EQ(game().screen().player_gauge().choice, ClashHand::two);
    EXPECT_TRUE(game().screen().player_gauge().is_flashing()) << "a new hand flashes once the ball runs";

    items.clear();
    batch.clear();
    start_game(ClashHand::one);
    game().screen().player_gauge().ticks = BattleGauge::end_tick;
    game().screen().on_char(SDLK_UP);
    EXPECT_FALSE(game().screen().player_gauge().has_choice()) << "after the last landing keys do nothing";
}

TEST_F(ClashTest, ASlimeWithAHandShowsNoFlashAndItsHandAtTheEnd)
{
    start_game(ClashHand::two);
    bool flashed = false;
    while (!game().slime_gauge().is_over()) {
        flashed = flashed || game().slime_gauge().is_flashing();
        tick();
    }
    EXPECT_FALSE(flashed);
    EXPECT_EQ(game().slime_gauge().picture_entry(), 204);
}

TEST_F(ClashTest, ASlimeWithoutAHandChoosesOneInTime)
{
    // Its chance grows with the ticks; at the latest 9 ticks before the end it chooses.
    int decided_at_sum = 0;
    for (int64_t seed = 1; seed <= 20; ++seed) {
        items.clear();
        batch.clear();
        start_game(ClashHand::none);
        seed_random(seed);
        ASSERT_TRUE(tick_until([&] { return game().slime_gauge().has_choice(); }, 400));
        const int32_t at = game().slime_gauge().ticks;
        EXPECT_GE(at, BattleGauge::start_tick);
        EXPECT_LE(at, BattleGauge::end_tick - 9);
        decided_at_sum += at;
    }
    // With a chance of (t + 1) / 2160 per tick from tick 80, half decide by about tick 103.
    EXPECT_GT(decided_at_sum / 20, 95);
    EXPECT_LT(decided_at_sum / 20, 130);
}

// An outcome decided while a question slime's attack on the hero runs waits until the hero is
// free: the hero's swing would otherwise cut the hurt short that the damage waits for.
TEST_F(ClashTest, AGameDecidedWhileTheHeroIsAttackedWaitsForHim)
{
    start_game(ClashHand::two);
    game().screen().on_char(SDLK_LEFT);
    ASSERT_TRUE(tick_until([&] { return game().slime_gauge().ticks == BattleGauge::end_tick - 2; }, 400));
    SlimeParticipant& attacker = *question_side().nth_active(0);
    attacker.actor()->release_hold(&still);
    attacker.attack(3);
    ASSERT_TRUE(hero().is_busy());
    ASSERT_TRUE(play_out());
    EXPECT_EQ(slime->question_link().pending(), PendingOutcome::right);
    EXPECT_TRUE(slime->is_active());
    ASSERT_TRUE(tick_until([&] { return !slime->is_active(); }));
    EXPECT_EQ(hero().health(), 47) << "the attack's damage was taken in full";
}

} // namespace
