/*
 * Reads the item table by id and checks sample names and flags, then that every record is filled
 * in. The first test goes through record(), which accepts ids outside the table, while the second
 * indexes `records` directly and so must stay below `item_count`.
 */
#include "state/item_table.h"

#include <gtest/gtest.h>

#include <string>

TEST(ItemTable, NamesAndFlagsByItemId)
{
    struct Case {
        int id;
        const char* name;
        bool key_item;
        bool tool;
    };
    // The two flags are independent: 6 is only a key item, 18 only a tool, 21 both and 1 neither.
    // The toolbag, 22, must not be a tool, or it could be selected as one.
    const Case cases[] = {
        { 0, "", false, false },
        { 1, "herb", false, false },
        { 4, "shark repellant", false, true },
        { 6, "escape twine", true, false },
        { 18, "whistle", false, true },
        { 21, "chronolabe", true, true },
        { 22, "toolbag", true, false },
        { 23, "shovel", true, true },
        { 34, "willow switch", false, true },
        { 50, "rockfish", false, false },
        { 54, "ENTER to quit", true, true },
        { 60, "twisted key", true, false },
        { 72, "potion", false, false },
        { 75, "sickle", true, true },
        { 81, "egg", true, false },
        { 82, "book", true, true },
        // Ids outside the table read as the empty slot.
        { 83, "", false, false },
        { -1, "", false, false },
    };
    for (const Case& c : cases) {
        const ItemTableEntry& record = item_table.record(c.id);
        EXPECT_EQ(std::string(record.name), c.name) << c.id;
        EXPECT_EQ(record.is_key_item(), c.key_item) << c.id;
        EXPECT_EQ(record.is_tool(), c.tool) << c.id;
    }
    EXPECT_EQ(std::string(item_table.record(0).description), "[empty slot]");
    // Items 62 and 1 share their description; the std::string makes this compare text and not
    // addresses.
    EXPECT_EQ(std::string(item_table.record(62).description), item_table.record(1).description);
}

TEST(ItemTable, EveryRecordIsComplete)
{
    for (int id = 0; id < ItemTable::item_count; ++id) {
        const ItemTableEntry& record = item_table.records[id];
        // The assertions stop the test on a null pointer, before name[0] is read below.
        ASSERT_NE(record.name, nullptr) << id;
        ASSERT_NE(record.description, nullptr) << id;
        EXPECT_EQ(record.reserved, 0) << id;
        // This holds in both directions: item 0 has an empty name and no other item may have one.
        EXPECT_EQ(id == 0, record.name[0] == 0) << id;
    }
}
