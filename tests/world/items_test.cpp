/*
 * Checks what items do when used, by passing their numbers to use_item against a scripted world
 * and comparing the return value, the hero's state and the message. use_item reports whether the
 * item is used up and, for some herbs, what replaces it; use_inventory_row carries that out in the
 * bag, so the later tests fill the bag and go through the row functions. Many uses leave a message
 * or a list as the current screen, which is why current_screen is set back to the world between
 * them.
 */
#include "world/items.h"

#include "base/random_range.h"
#include "shell/windows/chronolabe_key_list.h"
#include "shell/windows/item_menus.h"
#include "state/inventory.h"
#include "state/item_ids.h"
#include "state/item_table.h"
#include "tests/world/world_fixture.h"
#include "world/rest_windows.h"
#include "world/tile.h"
#include "world/world_screen.h"

#include <map>

namespace {

using namespace world_fixture;

class Items : public WorldTest { };

// Copies the whole bag. An empty word is 0 and is included, so comparing two bags also checks that
// no gap or leftover remains.
std::vector<int> inventory()
{
    std::vector<int> items;
    for (int i = 0; i < HeroState::inventory_size; ++i)
        items.push_back(hero_state.inventory_item(i));
    return items;
}

}

// The item need not be in the bag: use_item gets a number, applies its effect and returns true
// when the item is spent.
TEST_F(Items, HealingItemsAndPotions)
{
    struct Case {
        int item;
        uint32_t health, maximum;
        bool used_up;
        uint32_t health_after, maximum_after;
        const char* text;
        int replacement;
    };
    // The herb, 1, works only below the maximum, so at 250 of 100 it is refused and kept. Item 62
    // is its mirror: it brings 250 down to 100 and is refused at 40. Item 55 sets health to two
    // and a half times the maximum, so 99 of 100 becomes 250. Item 70 takes 1 from both numbers,
    // but health stops at 1.
    const Case cases[] = {
        { 1, 40, 100, true, 100, 100, "Health restored!", 0 },
        { 1, 100, 100, false, 100, 100, "The herb is not needed.", 0 },
        { 1, 250, 100, false, 250, 100, "The herb is not needed.", 0 },
        { 29, 40, 100, true, 100, 100, "Health restored!", 28 }, // one dose less
        { 26, 40, 100, true, 100, 100, "Health restored!", 1 },
        { 27, 100, 100, false, 100, 100, "The herb is not needed.", 0 },
        { 62, 250, 100, true, 100, 100, "Helaht resotred!", 0 },
        { 62, 40, 100, false, 40, 100, "Teh hreb is not needed.", 0 },
        { 55, 99, 100, true, 250, 100, "Invigorating!", 0 },
        { 55, 100, 100, false, 100, 100, "The potion is not needed.", 0 },
        { 55, 20, 33, true, 82, 33, "Invigorating!", 0 }, // integer 2.5 times
        { 67, 40, 100, true, 200, 100, "Health restored!", 0 },
        { 67, 250, 100, true, 250, 100, "Nothing happens.", 0 }, // used up all the same
        { 69, 40, 100, true, 41, 101, "You feel stronger!", 0 },
        { 70, 40, 100, true, 39, 99, "You feel weaker!", 0 },
        { 70, 1, 100, true, 1, 99, "You feel weaker!", 0 }, // only the maximum
        { 71, 40, 100, true, 1, 100, "Poison!", 0 }, { 76, 250, 100, true, 1, 100, "Poison!", 0 },
        { 72, 40, 100, true, 40, 100, "It's only water.", 0 },
        { 4, 40, 100, true, 40, 100, "You feel safe from sharks.", 0 },
        { 82, 40, 100, false, 40, 100, "The pages are blank.", 0 },
        { 11, 40, 100, false, 40, 100, "", 0 }, // no handler
    };
    for (const Case& c : cases) {
        current_screen = &world;
        hero_state.set_health(c.health);
        hero_state.set_maximum_health(c.maximum);
        // Cleared so that the value checked below comes from this use and not from the case
        // before.
        herb_replacement = 0;
        EXPECT_EQ(use_item(c.item), c.used_up) << c.item << " at " << c.health;
        EXPECT_EQ(hero_state.health(), c.health_after) << c.item << " at " << c.health;
        EXPECT_EQ(hero_state.maximum_health(), c.maximum_after) << c.item << " at " << c.health;
        EXPECT_EQ(message(), c.text) << c.item << " at " << c.health;
        EXPECT_EQ(herb_replacement, c.replacement) << c.item << " at " << c.health;
    }
}

TEST_F(Items, TheStewpotServesOnceBetweenLongRests)
{
    // The pot raises the maximum by 1, though not past 150, and then sets health to the new
    // maximum plus 100: 250 here, and 101 + 100 = 201 in the second half.
    hero_state.set_maximum_health(150);
    EXPECT_FALSE(use_item(item_id::chankonabe));
    EXPECT_EQ(message(), "Delicious!");
    EXPECT_EQ(hero_state.maximum_health(), 150u) << "the maximum stops at 150";
    EXPECT_EQ(hero_state.health(), 250u);
    current_screen = &world;
    (void)use_item(item_id::chankonabe);
    EXPECT_EQ(message(), "The pot is empty!");

    // Clearing the flag fills the pot again without playing through a long rest.
    hero_state.set_stewpot_used(false);
    hero_state.set_maximum_health(100);
    (void)use_item(item_id::chankonabe);
    EXPECT_EQ(hero_state.maximum_health(), 101u);
    EXPECT_EQ(hero_state.health(), 201u);
}

TEST_F(Items, ToolsAskTheWorld)
{
    struct Case {
        int item;
        uint32_t here, in_front; // tile bits under the hero and in front (facing down)
        bool encounters;
        const char* text;
        bool battle;
    };
    // Items 75 and 24 look at the tile underfoot. Items 23 and 25 look at both tiles: a hill or a
    // mountain must be in front, and without forest underfoot the work finds nothing. When no
    // battle can start, 75 stays silent, while 5 says that no slimes are near.
    const Case cases[] = {
        { 75, tile_flags::forest, 0, true, "", true },
        { 75, 0, 0, true, "You must be in a forest to harvest herbs.", false },
        { 24, tile_flags::forest, 0, true, "", true },
        { 24, tile_flags::hill, 0, true, "You must be in a forest to cut wood.", false },
        { 23, tile_flags::forest, tile_flags::hill, true, "", true },
        { 23, 0, tile_flags::hill, true, "You dig, but find nothing in this hill.", false },
        { 23, tile_flags::forest, 0, true, "You must be facing a hill to dig stones.", false },
        { 25, 0, tile_flags::mountain, true, "You mine, but find nothing on this mountain.", false },
        { 25, tile_flags::forest, tile_flags::hill, true, "You must be facing a mountain to mine for ore.",
            false },
        { 25, tile_flags::forest, tile_flags::mountain, true, "", true },
        { 75, tile_flags::forest, 0, false, "", false }, // no battle possible: the find is lost silently
        { 5, 0, 0, true, "", true },
        { 5, 0, 0, false, "I guess there are no slimes nearby.", false },
    };
    for (const Case& c : cases) {
        current_screen = &world;
        // The hero stands at (10,8), so facing down puts (10,9) in front of him.
        world.tiles = { { { 10, 8 }, c.here }, { { 10, 9 }, c.in_front } };
        world.encounters = c.encounters;
        world.encounter_requests = 0;
        world.reward_item = 0;
        EXPECT_FALSE(use_item(c.item)) << c.item;
        EXPECT_EQ(message(), c.text) << c.item;
        EXPECT_EQ(world.encounter_requests, c.battle ? 1 : 0) << c.item;
        // The shaker calls up a battle without a find, so it must leave the reward at 0 just as a
        // failed use does.
        if (c.battle && c.item != item_id::slime_shaker) {
            EXPECT_NE(world.reward_item, 0) << c.item;
            EXPECT_EQ(world.reward_text, std::string("You found a ") + item_name(world.reward_item) + "!");
        } else {
            EXPECT_EQ(world.reward_item, 0) << c.item;
        }
    }
}

TEST_F(Items, FindsFollowTheirWeights)
{
    seed_random(4242);
    world.tiles = { { { 10, 8 }, tile_flags::forest } };
    std::map<int, int> found;
    // The weights below add up to 46, so 46,000 draws give about 1,000 finds for each unit of
    // weight: 25,000 of item 1 and 1,000 of item 29.
    constexpr int draws = 46000;
    for (int i = 0; i < draws; ++i) {
        find_herb();
        ++found[world.reward_item];
    }
    const std::map<int, int> weights = { { 1, 25 }, { 26, 10 }, { 27, 5 }, { 28, 5 }, { 29, 1 } };
    // The size is checked before the loop, because found[item] would add a missing item with a
    // count of 0.
    ASSERT_EQ(found.size(), weights.size());
    // For item 1 the count has a standard deviation of about 107, so 400 allows nearly four of
    // them; the rarer items vary less.
    for (const auto& [item, weight] : weights)
        EXPECT_NEAR(found[item], weight * 1000, 400) << item;

    found.clear();
    // find_ore is called directly, past the check for a mountain in front that using item 25
    // makes.
    for (int i = 0; i < 2000; ++i) {
        find_ore();
        ++found[world.reward_item];
    }
    EXPECT_EQ(found.size(), 7u) << "every mining find comes up";
    EXPECT_GT(found[44], found[46]);
}

TEST_F(Items, TheCompassAndTheTwine)
{
    struct Case {
        int item, map;
        Direction facing;
        const char* text;
    };
    // The needle keeps pointing to the top of the map, so the words turn with the hero: facing
    // left he has it on his right, facing down behind him. On map 3 it finds no direction.
    const Case cases[] = {
        { 20, 0, Direction::up, "The needle points straight forward." },
        { 20, 0, Direction::left, "The needle points to Orvo's right." },
        { 19, 0, Direction::right, "The needle points to Orvo's left." },
        { 20, 0, Direction::down, "The needle points behind Orvo." },
        { 19, 3, Direction::up, "The needle spins around erratically." },
    };
    for (const Case& c : cases) {
        current_screen = &world;
        world.map = c.map;
        world.facing = c.facing;
        EXPECT_FALSE(use_item(c.item));
        EXPECT_EQ(message(), c.text);
    }

    struct Twine {
        bool blocked, allowed;
        const char* text;
        int escapes;
    };
    // A blocked way wins even where escape is allowed. The twine is kept in each case, also after
    // it has led him out.
    const Twine twines[] = { { true, true, "The twine leads nowhere.", 0 },
        { false, true, "An easy way out!", 1 }, { false, false, "Guidance is not needed here.", 0 } };
    for (const Twine& t : twines) {
        current_screen = &world;
        world.blocked = t.blocked;
        world.allowed = t.allowed;
        world.escapes = 0;
        EXPECT_FALSE(use_item(item_id::escape_twine));
        EXPECT_EQ(message(), t.text);
        EXPECT_EQ(world.escapes, t.escapes);
    }
}

TEST_F(Items, SmallHandlers)
{
    EXPECT_TRUE(use_item(item_id::odaicon_blessing));
    EXPECT_EQ(hero_state.repel_ticks(), 9000);
    EXPECT_EQ(message(), "You sprinkle the holy water.");

    current_screen = &world;
    whistle_ticks = 0;
    EXPECT_FALSE(use_item(item_id::whistle));
    EXPECT_EQ(whistle_ticks, 30);
    EXPECT_EQ(current_screen, &world) << "no message";

    // The whistle left the world as the current screen, so this use needs no reset before it.
    EXPECT_FALSE(use_item(item_id::willow_switch));
    EXPECT_EQ(world.nudges, 1);

    EXPECT_FALSE(use_item(item_id::chronolabe));
    EXPECT_EQ(message(), "There are no Keys in the chronolabe.");

    current_screen = &world;
    // He stays aboard for the three rests below; the tent and the circle are refused and kept,
    // while the potion is spent.
    world.aboard = true;
    EXPECT_FALSE(use_item(item_id::tent));
    EXPECT_EQ(message(), "You can't rest here.");
    current_screen = &world;
    EXPECT_FALSE(use_item(item_id::odaicon_circle));
    EXPECT_EQ(message(), "You can't rest here.");
    current_screen = &world;
    EXPECT_TRUE(use_item(item_id::drowsy_potion));
    EXPECT_EQ(message(), "Nothing happens.") << "aboard the potion is only drunk";

    current_screen = &world;
    EXPECT_FALSE(use_item(item_id::quit_item));
    EXPECT_EQ(current_screen, nullptr);
    EXPECT_EQ(session_ended, 1);
}

TEST_F(Items, TheChronolabePointsKeyOneThroughTheMaps)
{
    struct Case {
        int key, map;
        Direction facing, points;
        int target;
    };
    // The rule gives a direction from key and map alone, and the target also needs the hero to
    // face that way. Key 1 on map 54 points right, so facing right leads to map 80 and facing up
    // gives -1. Keys 0 and 2 have no direction there.
    const Case cases[] = {
        { 1, 54, Direction::right, Direction::right, 80 },
        { 1, 54, Direction::up, Direction::right, -1 },
        { 1, 79, Direction::right, Direction::right, -1 }, // only map 54 jumps
        { 1, 0, Direction::down, Direction::down, -1 },
        { 1, 23, Direction::down, Direction::down, -1 },
        { 1, 78, Direction::up, Direction::left, -1 },
        { 1, 12, Direction::right, Direction::none, -1 },
        { 2, 54, Direction::right, Direction::none, -1 },
        { 0, 54, Direction::right, Direction::none, -1 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chronolabe_rule(c.key, c.map), c.points) << c.key << " on " << c.map;
        EXPECT_EQ(chronolabe_target_map(c.key, c.map, c.facing), c.target) << c.key << " on " << c.map;
    }
}

TEST_F(Items, TheChronolabeAndTheToolbagOpenTheirLists)
{
    // One key is enough for the list to open; with none, the same item only shows a message.
    hero_state.set_word(HeroState::first_world_key_word, 1);
    EXPECT_FALSE(use_item(item_id::chronolabe));
    EXPECT_EQ(current_screen, &chronolabe_key_list);
    EXPECT_EQ(chronolabe_key_list.entry_count, 1);
    EXPECT_EQ(chronolabe_key_list.parent, &world);

    current_screen = &world;
    EXPECT_FALSE(use_item(item_id::toolbag));
    EXPECT_EQ(current_screen, &tool_menu);
    EXPECT_EQ(tool_menu.selection, 0);
}

TEST_F(Items, TheUseMenuWritesTheSmallerHerbIntoTheUsedWord)
{
    // The bag fills from row 0, so row 1 holds the five-dose herb and row 0 a plain one.
    for (int item : { 1, 29, 11, 1 })
        add_item(item);
    hero_state.set_health(40);
    use_inventory_row(1);
    EXPECT_EQ(inventory()[1], item_id::quatrefoil) << "a five-dose herb leaves a four-dose herb in its word";
    EXPECT_EQ(hero_state.health(), 100u);

    current_screen = &world;
    use_inventory_row(0);
    EXPECT_EQ(message(), "The herb is not needed.");
    EXPECT_EQ(inventory()[0], item_id::herb);

    hero_state.set_health(40);
    current_screen = &world;
    // A plain herb leaves nothing behind, so its row is removed and the later ones move up: 1, 28,
    // 11, 1 becomes 28, 11, 1.
    use_inventory_row(0);
    EXPECT_EQ(inventory(), std::vector<int>({ 28, 11, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }));

    current_screen = &world;
    add_item(item_id::sickle); // a tool is used with ENTER
    // Three items are left in rows 0 to 2, so the sickle lies in row 3. Using it from here opens
    // no message and keeps it.
    use_inventory_row(3);
    EXPECT_EQ(current_screen, &world);
    EXPECT_EQ(inventory()[3], item_id::sickle);
}

TEST_F(Items, TheDrowsyPotionLeavesTheOtherItemsInTheirOrder)
{
    // The bag is full and holds two potions side by side, in rows 7 and 8, so removing a row twice
    // would show at once as a missing second potion.
    const std::vector<int> items = { 1, 11, 12, 13, 14, 15, 16, 68, 68, 55, 56, 57, 58, 59, 63, 64 };
    for (int item : items)
        add_item(item);
    use_inventory_row(7);

    std::vector<int> expected = items;
    expected.erase(expected.begin() + 7);
    expected.push_back(0);
    EXPECT_EQ(inventory(), expected) << "the next potion and every other item stay";
    // The potion must leave the bag before the save is written, or loading would bring it back.
    const std::vector<uint8_t> save = folder.read("playerdata/savestate0007.qm");
    ASSERT_EQ(save.size(), 4096u);
    int32_t saved[16];
    decode_words(save.data() + 4 * HeroState::first_inventory_word, 16, saved);
    EXPECT_EQ(std::vector<int>(saved, saved + 16), expected) << "the save is written without the potion";
    EXPECT_EQ(hero_state.rest_kind(), RestKind::sleeping_potion);
    // The sleep fades into the farewell, so the current screen is the transition and the farewell
    // is its target. A cast to the wrong type gives null, and the assertions stop the test before
    // it is used.
    auto* fade = dynamic_cast<BlendTransition*>(current_screen);
    ASSERT_NE(fade, nullptr);
    auto* farewell = dynamic_cast<QuitScreen*>(fade->target());
    ASSERT_NE(farewell, nullptr);
    EXPECT_STREQ(farewell->text, "Can't... stay... awake...");
}

TEST_F(Items, DroppingKeepsKeyItemsAndDeselectsADroppedTool)
{
    for (int item : { 7, 1, 18, 52 })
        add_item(item);
    // Row 2 holds this tool, so dropping that row must clear the selection too, or the hero would
    // keep a tool he no longer carries.
    hero_state.set_selected_tool(item_id::whistle);
    drop_inventory_row(0);
    EXPECT_EQ(inventory()[0], 7) << "a key item is never dropped";
    drop_inventory_row(2);
    EXPECT_EQ(inventory(), std::vector<int>({ 7, 1, 52, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }));
    EXPECT_EQ(hero_state.selected_tool(), 0);
    // Rows run from 0 to 15, so 16 and -1 lie just outside and must change nothing.
    drop_inventory_row(16);
    drop_inventory_row(-1);
    EXPECT_EQ(inventory()[1], item_id::herb);
}
