/*
 * Drives the world menus, the tool menu, the chronolabe key list and a shop with key letters, and
 * checks the outcome in the hero state, in the message of the current box and in the drawn cells.
 * The hero state, the world_operations pointer and menus such as world_menu are globals that
 * outlive a test, so the fixture sets up the first two before each test and clears them after it.
 * Tests prepare the hero state first, then open a window and press keys. Which screen is current
 * afterwards shows whether a window closed, stayed open or gave way to a message box.
 */
#include "shell/windows/chronolabe_key_list.h"
#include "shell/windows/item_boxes.h"
#include "shell/windows/item_menus.h"
#include "shell/windows/shop_screen.h"
#include "shell/windows/system_menu.h"
#include "shell/windows/world_operations.h"
#include "state/hero_state.h"
#include "state/inventory.h"
#include "state/item_table.h"

#include "tests/shell/windows/window_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace window_fixture;

// Stands in for the running world: the map and the hero's facing.
class FakeWorld : public WorldOperations {
public:
    int current_map() const override { return map; }
    Direction hero_facing() const override { return facing; }

    // Tests write these two directly, and the overrides return whatever they hold at the moment of
    // the call.
    int map = 0;
    Direction facing = Direction::down;
};

class WorldMenusTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        new_hero_state();
        world_operations = &world;
    }
    void TearDown() override
    {
        // The fake world is a member of this fixture and dies with it, while the global pointer
        // stays, so the pointer is cleared first.
        world_operations = nullptr;
        clear_hero_state();
        WindowTest::TearDown();
    }
    // Fills slots from 0 upwards, where a 0 stands for an empty slot. Slots beyond the given lists
    // keep what they held.
    static void carry(std::vector<int32_t> inventory, std::vector<int32_t> toolbag = {})
    {
        for (size_t slot = 0; slot < inventory.size(); ++slot)
            hero_state.set_inventory_item(static_cast<int>(slot), inventory[slot]);
        for (size_t slot = 0; slot < toolbag.size(); ++slot)
            hero_state.set_toolbag_item(static_cast<int>(slot), toolbag[slot]);
    }
    // The message of the box that is current, or "" when the current screen is no box.
    static std::string message()
    {
        // The cast gives null for any other kind of screen and for no screen at all. A box without
        // text also gives "", so "" alone does not prove that no box is open.
        const auto* box = dynamic_cast<const MessageBox*>(current_screen);
        return box && box->text ? box->text : "";
    }

    FakeWorld world;
};

TEST_F(WorldMenusTest, EquipItemSetsATool)
{
    struct Case {
        const char* what;
        int rows_down;
        const char* message;
        int32_t selected_tool;
    };
    // Inventory: herb, shovel, whistle, then empty rows; tool 18 selected at first.
    const Case cases[] = {
        { "the shovel", 1, "Tool set (press Enter to use)", 23 },
        { "the whistle", 2, "Tool set (press Enter to use)", 18 },
        { "the herb", 0, "This can't be equipped.", 18 },
        { "an empty row", 5, "This can't be equipped.", 18 },
    };
    for (const Case& c : cases) {
        // The items and the selected tool are set again in each round, because the first case
        // changes the tool to 23.
        carry({ 1, 23, 18 });
        hero_state.set_selected_tool(18);
        world_menu.open_over(&below);
        keys("DDE");
        ASSERT_EQ(current_screen, &world_menu.equip_item_list) << c.what;
        choose_row(c.rows_down);
        EXPECT_EQ(message(), c.message) << c.what;
        EXPECT_EQ(static_cast<const ModalScreen*>(current_screen)->parent, &world_menu)
            << c.what << ": the box takes the list's place";
        // The whistle is item 18, the tool selected beforehand, so in its case only the message
        // shows that it was accepted.
        EXPECT_EQ(hero_state.selected_tool(), c.selected_tool) << c.what;
        keys(" ");
        EXPECT_EQ(current_screen, &world_menu) << c.what;
        keys("X");
        EXPECT_EQ(current_screen, &below);
    }
}

TEST_F(WorldMenusTest, TheToolMenuEquipsAndDropsToolsOfTheToolbag)
{
    carry({ 22 }, { 34, 23, 5 });
    hero_state.set_selected_tool(34);
    // No parent is passed; the screen current at the call, here below, is expected to become the
    // parent.
    EXPECT_EQ(open_tool_set_menu(), 0);
    ASSERT_EQ(current_screen, &tool_menu);
    EXPECT_EQ(tool_menu.parent, &below);
    EXPECT_EQ(tool_menu.selection, 0);

    // ESC in the equip list returns to the tool menu, "Equip Tool" still selected.
    keys("E");
    ASSERT_EQ(current_screen, &tool_menu.equip_tool_list);
    EXPECT_EQ(tool_menu.equip_tool_list.parent, &tool_menu);
    // The down key moves the selection of the equip list only, so the tool menu must still stand
    // on its first entry after ESC.
    keys("DX");
    EXPECT_EQ(current_screen, &tool_menu);
    EXPECT_EQ(tool_menu.selection, 0);

    // The slime shaker becomes the tool; the box returns to the tool menu.
    keys("EDDE");
    EXPECT_EQ(message(), "Tool set (press Enter to use)");
    // Two downs reached slot 2, which holds item 5, so the reopened list started at its first row
    // again and not where ESC had left it.
    EXPECT_EQ(hero_state.selected_tool(), 5);
    keys(" ");
    EXPECT_EQ(current_screen, &tool_menu);

    // Dropping: the shovel is a key item and stays; the selected slime shaker goes and is
    // deselected, the list refilled with the same row selected.
    keys("DE");
    ASSERT_EQ(current_screen, &tool_menu.drop_tool_list);
    keys("DE");
    EXPECT_EQ(hero_state.toolbag_item(1), 23);
    EXPECT_EQ(current_screen, &tool_menu.drop_tool_list) << "nothing is shown";
    // The refusal left the list open on row 1, so a single down reaches slot 2.
    keys("DE");
    // Dropping the selected tool must clear both the slot and the selection; otherwise the hero
    // would go on using a tool no longer carried.
    EXPECT_EQ(hero_state.toolbag_item(2), 0);
    EXPECT_EQ(hero_state.selected_tool(), 0);
    EXPECT_EQ(tool_menu.drop_tool_list.selection, 2);
    EXPECT_EQ(std::string(tool_menu.drop_tool_list.entries[2]), "");
    keys("X");
    EXPECT_EQ(current_screen, &tool_menu);

    // "Continue" closes the tool menu.
    EXPECT_EQ(tool_menu.selection, 1);
    // The menu still stands on its second entry, so one down reaches "Continue".
    keys("DE");
    EXPECT_EQ(current_screen, &below);
}

TEST_F(WorldMenusTest, ItemListsShowTheNamesOfTheirWordsAndTheSelectedDescription)
{
    // The gaps at slots 0 and 2 are there to be closed: after opening, item 1 is in slot 0 and
    // item 55 follows it.
    carry({ 0, 1, 0, 55 });
    world_menu.open_over(&below);
    keys("DDE");
    EquipItemList& list = world_menu.equip_item_list;
    EXPECT_EQ(hero_state.inventory_item(0), 1) << "every opening compacts the lists";
    // The list has a row for each of the 16 slots, empty ones included.
    EXPECT_EQ(list.entry_count, 16);
    EXPECT_EQ(list.x, 470);
    EXPECT_EQ(list.y, 60);
    draw_now();
    // The mark column at x 486, the names from x 502.
    EXPECT_EQ(cells(502, 76, 16), padded("herb", 16));
    EXPECT_EQ(cells(502, 92, 16), padded("potion", 16));
    EXPECT_EQ(cells(502, 108, 16), padded("", 16));
    // The herb's description below the list, at (288, 380), in lines of up to 29.
    EXPECT_TRUE(shows_tile(288, 380, top_left));
    EXPECT_EQ(cells(304, 396, 29), padded("Healing herbs for the wounded", 29));
    EXPECT_EQ(cells(304, 412, 29), padded("warrior.", 29));
    // The description follows the selection, but only a new draw puts the potion's text into the
    // frame.
    keys("D");
    draw_now();
    EXPECT_EQ(cells(304, 396, 29), padded("A powerful healing potion.", 29));
    keys("XX");
}

TEST_F(WorldMenusTest, DescriptionsBreakAtBlanksIntoThreeLines)
{
    using Lines = std::vector<std::string>;
    // Lines hold up to 29 characters. The first ends at 28 because "this" would no longer fit, and
    // the second fills 29 exactly.
    EXPECT_EQ(item_description_lines(2),
        (Lines { "Odaicon's Blessing: Sprinkle", "this holy water on your shoes", "and travel unafraid." }));
    // The empty slot has a text of its own, while item 12 yields no lines at all, so code that
    // uses the result must accept an empty list.
    EXPECT_EQ(item_description_lines(0), (Lines { "[empty slot]" }));
    EXPECT_EQ(item_description_lines(12), Lines {});
    for (int item = 0; item < ItemTable::item_count; ++item) {
        const Lines lines = item_description_lines(item);
        EXPECT_LE(lines.size(), 3u) << item;
        for (const std::string& line : lines)
            EXPECT_LE(line.size(), 29u) << item;
    }
}

TEST_F(WorldMenusTest, TheWorldMenuOpensItsListsTheSystemMenuOrCloses)
{
    class Status : public BelowScreen {
    } status;
    // The menu reaches its status window through this pointer. The screen here is a local object,
    // so the pointer must be reset before the test ends; the reset also serves the case without a
    // status window.
    world_menu.status_window = &status;
    world_menu.open_over(&below);
    keys("E");
    EXPECT_EQ(current_screen, &status);
    EXPECT_EQ(status.parent, &world_menu);
    status.close();
    world_menu.status_window = nullptr;
    keys("E");
    EXPECT_EQ(current_screen, &world_menu) << "no status window: nothing opens";

    keys("DDDDE");
    EXPECT_EQ(current_screen, &system_menu);
    EXPECT_EQ(system_menu.selection, 0);
    // The qualified name calls the version of ListMenu directly, without virtual dispatch, so an
    // override further down is not run.
    system_menu.ListMenu::close();
    EXPECT_EQ(current_screen, &world_menu);
    // The world menu kept its fifth entry selected, so one down reaches the sixth, which closes
    // it.
    keys("DE");
    EXPECT_EQ(current_screen, &below);
}

TEST_F(WorldMenusTest, TheChronolabeTellsWhereAKeyPoints)
{
    struct Case {
        int map;
        Direction facing;
        const char* message;
    };
    // The message gives the direction relative to the hero's facing. On map 54 the key points
    // right: ahead when he faces right, behind when he faces left, at his right hand when he faces
    // up and at his left when he faces down. On map 78 it points left and on maps 0 and 23 down.
    // Maps 5 and 80 have no direction.
    const Case cases[] = {
        { 54, Direction::right, "A whirligig spirals forward." },
        { 54, Direction::left, "A razor sharp spindle jabs straight back." },
        { 54, Direction::up, "A sprocket springs out to Orvo's right." },
        { 54, Direction::down, "A tiny claw gestures to Orvo's left." },
        { 78, Direction::up, "A tiny claw gestures to Orvo's left." },
        { 0, Direction::down, "A whirligig spirals forward." },
        { 23, Direction::left, "A tiny claw gestures to Orvo's left." },
        { 79, Direction::right, "A whirligig spirals forward." },
        { 5, Direction::down, "Nothing happens." },
        { 80, Direction::right, "Nothing happens." },
    };
    hero_state.words[HeroState::first_world_key_word] = 1;
    for (const Case& c : cases) {
        world.map = c.map;
        world.facing = c.facing;
        // Reset in each round so that the 1 found below was recorded by this choice. It is
        // recorded even when nothing happens.
        hero_state.set_chronolabe_jump(0);
        chronolabe_key_list.open_over(&world_menu);
        ASSERT_EQ(chronolabe_key_list.entry_count, 1);
        EXPECT_EQ(std::string(chronolabe_key_list.entries[0]), "Vellumin");
        keys("E");
        EXPECT_EQ(message(), c.message) << c.map << " " << direction_number(c.facing);
        EXPECT_EQ(static_cast<const ModalScreen*>(current_screen)->parent, &world_menu);
        EXPECT_EQ(hero_state.chronolabe_jump(), 1);
        keys(" ");
        EXPECT_EQ(current_screen, &world_menu);
    }
}

TEST_F(WorldMenusTest, TheKeyListCountsTheHeldKeysInWordOrder)
{
    ChronolabeKeyList& list = chronolabe_key_list;
    EXPECT_EQ(list.count_world_keys(), 0);
    EXPECT_EQ(list.nth_world_key(0), 0);
    // Key n has the word first_world_key_word + n - 1. Any nonzero word counts as one key held, so
    // the 5 below adds one and not five.
    hero_state.words[HeroState::first_world_key_word + 2] = 1; // key 3
    hero_state.words[HeroState::first_world_key_word + 6] = 5; // key 7
    EXPECT_EQ(list.count_world_keys(), 2);
    EXPECT_EQ(list.nth_world_key(0), 3);
    EXPECT_EQ(list.nth_world_key(1), 7);
    // Positions count from 0, and one past the last held key gives 0, which is no key number.
    EXPECT_EQ(list.nth_world_key(2), 0);
    EXPECT_EQ(std::string(list.world_key_name(0)), "Key is Error");
    // This function takes a key number, not a position in the list, and answers "" for 0.
    EXPECT_EQ(std::string(world_key_name_of(0)), "");
    EXPECT_EQ(std::string(world_key_name_of(1)), "Vellumin");
    // Only two keys are held, so the wanted row 5 is brought back to row 1.
    list.layout(5);
    EXPECT_EQ(list.selection, 1) << "the last row";
    EXPECT_EQ(list.rows, 16);
    EXPECT_EQ(list.x, 438);
    EXPECT_EQ(list.y, 92);

    // A key other than key 1 leads nowhere, but is recorded.
    world.map = 54;
    // For key 1 this place and facing give a direction, so the message below depends on the key
    // chosen and not on the map.
    world.facing = Direction::right;
    list.open_over(&below);
    keys("DE");
    EXPECT_EQ(message(), "Nothing happens.");
    EXPECT_EQ(hero_state.chronolabe_jump(), 7);
    keys(" ");
}

// A shop of two goods, the second present only while `second_good` holds.
class Shop : public ShopScreen {
public:
    // Counts the goods alone; the shop adds its Exit row after them.
    int goods_count() const override { return second_good ? 2 : 1; }
    // Rows past the goods give 0 here and as their price.
    int goods_item(int row) const override { return row == 0 ? 1 : row == 1 ? 26 : 0; }
    int goods_price(int row) const override { return row == 0 ? 30 : row == 1 ? 75 : 0; }
    int width() const override { return shop_width; }
    // Tests switch this while the shop is open, to see when the list is filled again.
    bool second_good = true;
    int shop_width = 26;
};

TEST_F(WorldMenusTest, ShopRowsShowEachGoodWithItsPriceThenExit)
{
    Shop shop;
    EXPECT_EQ(std::string(shop.row_text(0)), "herb 30");
    EXPECT_EQ(std::string(shop.row_text(1)), "twoleaf 75");
    EXPECT_EQ(std::string(shop.row_text(2)), "Exit");
    shop.shop_width = 6;
    EXPECT_EQ(std::string(shop.row_text(1)), "twolea") << "cut at the shop's width";
    // Restored before opening, because the column count checked below follows the width.
    shop.shop_width = 26;

    shop.open_over(&below);
    EXPECT_EQ(shop.entry_count, 3);
    EXPECT_EQ(shop.x, 16);
    EXPECT_EQ(shop.y, 80);
    EXPECT_EQ(shop.columns, 26);
    keys("DDE");
    EXPECT_EQ(current_screen, &below) << "Exit closes the shop";
}

TEST_F(WorldMenusTest, BuyingTakesTheGoldAndAddsTheGoodOrRefusesWithAMessage)
{
    struct Case {
        const char* what;
        uint32_t gold;
        bool boat;
        bool room;
        const char* message; // "" when bought
        uint32_t gold_after;
    };
    // The herb costs 30: 100 leaves 70, 30 leaves 0, and 29 is one too few. With 99999 gold the
    // sale is refused unless the boat is owned, and then 99969 remain.
    const Case cases[] = {
        { "bought", 100, false, true, "", 70 },
        { "exactly the price", 30, false, true, "", 0 },
        { "too poor", 29, false, true, "You don't have enough to pay for it.", 29 },
        { "no room", 100, false, false, "You have no room left to carry that.", 100 },
        { "at the cap", 99999, false, true, "I don't believe all this is your money!", 99999 },
        { "at the cap with the boat", 99999, true, true, "", 99969 },
    };
    for (const Case& c : cases) {
        // A new hero state removes the goods, gold and boat of the case before, so the count of
        // herbs is that of this purchase alone.
        new_hero_state();
        hero_state.set_gold(c.gold);
        hero_state.words[HeroState::boat_owned_word] = c.boat;
        // Filling all 16 slots leaves no place for the herb. Item 12 is used so that the count of
        // item 1 stays 0.
        if (!c.room)
            for (int slot = 0; slot < 16; ++slot)
                hero_state.set_inventory_item(slot, 12);
        Shop shop;
        shop.open_over(&below);
        keys("E");
        EXPECT_EQ(message(), c.message) << c.what;
        EXPECT_EQ(hero_state.gold(), c.gold_after) << c.what;
        EXPECT_EQ(item_count(1), *c.message ? 0 : 1) << c.what;
        // Only a refusal opens a box. After a purchase the shop itself is current and would
        // receive the SPACE.
        if (*c.message) {
            EXPECT_EQ(static_cast<const ModalScreen*>(current_screen)->parent, &shop);
            keys(" ");
        }
        EXPECT_EQ(current_screen, &shop) << c.what << ": the shop stays open";
        // The shop is local to this round, so it is closed to make below current again before it
        // is destroyed.
        keys("X");
    }
}

TEST_F(WorldMenusTest, TheShopIsRefilledAfterEveryPurchaseAttempt)
{
    Shop shop;
    hero_state.set_gold(10);
    shop.open_over(&below);
    EXPECT_EQ(shop.entry_count, 3);
    // The open list still has its three entries; the change shows only once the shop is filled
    // again.
    shop.second_good = false;
    keys("E");
    EXPECT_EQ(message(), "You don't have enough to pay for it.");
    EXPECT_EQ(shop.entry_count, 2) << "refilled though the purchase was refused";
    EXPECT_EQ(std::string(shop.entries[1]), "Exit");
    keys(" ");
    keys("X");
}

TEST_F(WorldMenusTest, TheShopShowsTheGoodTheGoldAndTheInventory)
{
    carry({ 22, 1 });
    hero_state.set_gold(1234);
    Shop shop;
    shop.open_over(&below);
    draw_now();
    // The list starts at x 16; the border and the mark column take 16 pixels each, which puts the
    // names at x 48.
    EXPECT_EQ(cells(48, 96, 26), padded("herb 30", 26));
    EXPECT_EQ(cells(48, 112, 26), padded("twoleaf 75", 26));
    EXPECT_EQ(cells(48, 128, 26), padded("Exit", 26));
    // The gold in a box of 7 x 2 cells at (48, 16).
    EXPECT_EQ(cells(64, 32, 7), "  Gold ");
    EXPECT_EQ(cells(64, 48, 7), "1234   ");
    // The inventory beside the list.
    EXPECT_TRUE(shows_tile(480, 32, top_left));
    // Sixteen rows of 16 cells inside the border put the last tile at 480 + 16 + 256 = 752 and 32
    // + 16 + 256 = 304.
    EXPECT_TRUE(shows_tile(752, 304, bottom_right));
    EXPECT_EQ(cells(496, 48, 16), padded("toolbag", 16));
    EXPECT_EQ(cells(496, 64, 16), padded("herb", 16));
    // The selected good's description at (152, 380).
    EXPECT_TRUE(shows_tile(152, 380, top_left));
    EXPECT_EQ(cells(168, 396, 29), padded("Healing herbs for the wounded", 29));
    keys("DD");
    ASSERT_EQ(shop.selection, 2);
    draw_now();
    // This point lies inside the corner tile at (152, 380), so any frame drawn there would change
    // its colour.
    EXPECT_EQ(at(160, 388), background) << "no description on the Exit row";
    keys("X");
}

} // namespace
