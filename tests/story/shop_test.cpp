// A shop of the tables opened by its step on the real world screen: its goods and "Exit", the
// farm's wanted good offered while the hero carries none, and the step finishing when it closes.

#include "state/inventory.h"
#include "story/script_steps.h"
#include "story/story_windows.h"
#include "tests/story/story_fixture.h"
#include "tests/world/counting_continuation.h"

namespace {

using namespace story_fixture;

// The village shop's goods, after which comes the good the farm wants next.
const StoryGood village_goods[] = { { 18, 20 }, { 1, 30 }, { 2, 120 }, { 3, 200 }, { 5, 400 }, { 4, 1000 } };
const StoryShop village_shop { "shop 8-1", 26, village_goods, 6, true };

class Shop : public StoryWorldTest {
protected:
    std::vector<std::string> rows() const
    {
        std::vector<std::string> texts;
        for (int i = 0; i < shop.entry_count; ++i)
            texts.push_back(shop.entries[i]);
        return texts;
    }

    GeneralShop shop { village_shop };
    OpenShopStep step { shop };
};

TEST_F(Shop, ItListsItsGoodsTheWantedGoodAndExit)
{
    step.run(*world);
    ASSERT_EQ(current_screen, &shop);
    EXPECT_EQ(shop.selection, 0);
    EXPECT_EQ(rows(),
        (std::vector<std::string> { "whistle 20", "herb 30", "odaicon blessing 120", "odaicon circle 200",
            "slime shaker 400", "shark repellant 1000", "kitchen oil 10", "Exit" }));
}

TEST_F(Shop, BuyingTheWantedGoodTakesItsRowAwayAtOnce)
{
    hero_state.set_gold(100);
    step.run(*world);
    shop.selection = 6;
    shop.on_char('\r');
    EXPECT_EQ(item_count(11), 1);
    EXPECT_EQ(hero_state.gold(), 90u);
    ASSERT_EQ(shop.entry_count, 7);
    EXPECT_STREQ(shop.entries[6], "Exit");
    EXPECT_EQ(shop.selection, 6);
    // "Exit" closes the shop, and the step finishes.
    CountingContinuation counter;
    step.continuation = &counter;
    shop.on_char('\r');
    EXPECT_EQ(current_screen, world.get());
    EXPECT_EQ(counter.resumes, 1);
}

TEST_F(Shop, AtTheLastErrandStageSixGoodsAndExitRemain)
{
    hero_state.set_word(HeroState::errand_stage_word, 7);
    step.run(*world);
    ASSERT_EQ(shop.entry_count, 7);
    EXPECT_STREQ(shop.entries[6], "Exit");
}

}
