/*
 * Checks how items move between the inventory and the toolbag, two rows of 16 words in the global
 * `hero_state` where 0 is an empty place. While the toolbag, item 22, is carried, one copy of each
 * tool is kept in it and everything else stays in the inventory. The tests either go through
 * add_item() and remove_item() or write the words directly to build states with gaps, then compare
 * whole rows, so order and empty places count too.
 */
#include "state/inventory.h"

#include "state/hero_state.h"
#include "state/item_ids.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> inventory()
{
    std::vector<int> items;
    for (int i = 0; i < HeroState::inventory_size; ++i)
        items.push_back(hero_state.inventory_item(i));
    return items;
}

std::vector<int> toolbag()
{
    std::vector<int> items;
    for (int i = 0; i < HeroState::toolbag_size; ++i)
        items.push_back(hero_state.toolbag_item(i));
    return items;
}

// Sixteen words from the listed items, the rest 0.
std::vector<int> words(std::initializer_list<int> items)
{
    std::vector<int> result(items);
    result.resize(16, 0);
    return result;
}

// Writes all 16 words, so nothing of an earlier state remains. It bypasses add_item(), so no tool
// moves and no gap closes until the code under test does it.
void set_inventory(std::initializer_list<int> items)
{
    const std::vector<int> w = words(items);
    for (int i = 0; i < 16; ++i)
        hero_state.set_inventory_item(i, w[i]);
}

void set_toolbag(std::initializer_list<int> items)
{
    const std::vector<int> w = words(items);
    for (int i = 0; i < 16; ++i)
        hero_state.set_toolbag_item(i, w[i]);
}

class Inventory : public ::testing::Test {
protected:
    void SetUp() override
    {
        new_hero_state();
        // The book's chest is still closed, so the book is never given back here.
    }
};

}

TEST_F(Inventory, ToolsGoIntoTheCarriedToolbagOnceEach)
{
    add_item(item_id::herb);
    add_item(item_id::shovel);
    EXPECT_EQ(inventory(), words({ 1, 23 })) << "no toolbag: tools stay in the inventory";

    add_item(item_id::toolbag);
    EXPECT_EQ(inventory(), words({ 1, 22 })) << "the next compaction moves the tools in";
    EXPECT_EQ(toolbag(), words({ 23 }));

    // The pick is new to the toolbag and goes in. The shovel is already there, so its second copy
    // takes an inventory word: two in total, one of them stored.
    add_item(item_id::pick);
    add_item(item_id::shovel);
    EXPECT_EQ(toolbag(), words({ 23, 25 }));
    EXPECT_EQ(inventory(), words({ 1, 22, 23 })) << "a second copy of a tool stays outside";
    EXPECT_EQ(item_count(item_id::shovel), 2);
    EXPECT_EQ(bag_stored_count(item_id::shovel), 1);

    // Counts include the toolbag's words only while item 22 is in the inventory. The one shovel
    // still counted is the copy that stayed outside.
    remove_item(item_id::toolbag);
    EXPECT_EQ(item_count(item_id::shovel), 1) << "a dropped toolbag hides its tools";
    EXPECT_EQ(item_count(item_id::pick), 0);
    EXPECT_EQ(bag_stored_count(item_id::pick), 0);
    EXPECT_EQ(toolbag(), words({ 23, 25 })) << "its words keep them";
    add_item(item_id::toolbag);
    EXPECT_EQ(item_count(item_id::pick), 1);
}

TEST_F(Inventory, OneCompactionClosesEveryGap)
{
    // Tools 23 and 24 stand before the toolbag and 25 after it, yet one pass must move all three
    // and close the gaps with the others in their old order.
    set_inventory({ 0, 23, 0, 0, 1, 24, 0, 22, 25, 2 });
    compact_inventory();
    EXPECT_EQ(inventory(), words({ 1, 22, 2 }));
    EXPECT_EQ(toolbag(), words({ 23, 24, 25 }));

    set_inventory({ 0, 0, 3 });
    set_toolbag({ 0, 5, 0, 4 });
    compact_inventory();
    EXPECT_EQ(inventory(), words({ 3 }));
    EXPECT_EQ(toolbag(), words({ 0, 5, 0, 4 })) << "an uncarried toolbag is left as it is";
}

TEST_F(Inventory, AFullInventoryTakesNothingMore)
{
    // Fifteen herbs and the toolbag use all 16 words, so a further herb is dropped without an
    // error and the count stays at 15.
    set_inventory({ 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 22 });
    EXPECT_FALSE(has_room_for(item_id::herb));
    add_item(item_id::herb);
    EXPECT_EQ(item_count(item_id::herb), 15);
    EXPECT_TRUE(has_room_for(item_id::sickle)) << "a tool still fits in the toolbag";
    add_item(item_id::sickle);
    EXPECT_EQ(toolbag(), words({ 75 }));
    EXPECT_FALSE(has_room_for(item_id::sickle)) << "a second copy would need an inventory word";
}

TEST_F(Inventory, RemovingDeselectsAToolNoLongerCarriedAndGivesTheBookBack)
{
    // Each call removes a single copy, and the selection is cleared only when no copy is left.
    set_inventory({ 23, 23, 1 });
    hero_state.set_selected_tool(item_id::shovel);
    remove_item(item_id::shovel);
    EXPECT_EQ(hero_state.selected_tool(), item_id::shovel) << "one copy is left";
    remove_item(item_id::shovel);
    EXPECT_EQ(hero_state.selected_tool(), 0);
    EXPECT_EQ(inventory(), words({ 1 }));

    // The book comes back only once its chest was opened and story word 69 is still 0.
    remove_item(item_id::pick);
    EXPECT_EQ(item_count(item_id::book), 0);
    // Clearing the flag marks the chest as opened. From here each remove_item() call ends by
    // adding a missing book, whatever item was asked for.
    hero_state.set_container_flag(84, 0);
    remove_item(item_id::pick);
    EXPECT_EQ(inventory(), words({ 1, 53 })) << "an item not carried still gives the book back";
    remove_item(item_id::book);
    EXPECT_EQ(item_count(item_id::book), 1) << "the book cannot be lost";
    // Once this word is set the book is no longer given back, so the same call now really removes
    // it.
    hero_state.set_word(HeroState::stage_4_word, 1);
    remove_item(item_id::book);
    EXPECT_EQ(item_count(item_id::book), 0);
}

TEST_F(Inventory, TheNextToolIsTheNextCarriedToolId)
{
    struct Case {
        std::initializer_list<int> carried;
        int selected;
        int next;
    };
    // The choice goes by item id and not by place in the inventory: the lowest carried tool id
    // above the selected one, or else the lowest of all. From 34 with only 5 carried, nothing
    // higher exists, so it wraps to 5.
    const Case cases[] = {
        { { 23, 75, 1 }, 23, 75 }, { { 23, 75, 1 }, 75, 23 }, // wraps to the lowest
        { { 23, 1 }, 23, 23 }, // the only tool stays
        { { 1, 2 }, 0, 0 }, // none carried
        { { 1, 23 }, 0, 23 }, { { 4 }, 1, 4 }, { { 5 }, 34, 5 }, // a selection no longer carried moves on
        { { 1, 22 }, 0, 0 }, // the toolbag is no tool
    };
    for (const Case& c : cases) {
        new_hero_state();
        set_inventory(c.carried);
        hero_state.set_selected_tool(c.selected);
        select_next_tool();
        EXPECT_EQ(hero_state.selected_tool(), c.next) << "from " << c.selected;
    }
}

// The kit starts with 250 health although the maximum is 100, so the maximum must not be applied
// here. The toolbag and fifteen of item 55 fill the inventory, and the two tools fit only because
// they lie in the toolbag.
TEST(StorylessHero, TheForestKitFillsTheInventory)
{
    new_storyless_hero_with_kit();
    EXPECT_EQ(hero_state.health(), 250u);
    EXPECT_EQ(hero_state.maximum_health(), 100u);
    EXPECT_EQ(
        inventory(), std::vector<int>({ 22, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55 }));
    EXPECT_EQ(toolbag(), words({ 54, 5 }));
    EXPECT_EQ(hero_state.selected_tool(), item_id::quit_item);

    // Calling this over the kit also shows that health and inventory start afresh. Without a
    // toolbag, item 54 takes an inventory word.
    new_storyless_hero();
    EXPECT_EQ(hero_state.health(), 50u);
    EXPECT_EQ(inventory(), words({ 54 }));
    EXPECT_EQ(hero_state.selected_tool(), item_id::quit_item);
}
