/*
 * Opens the status window and the item lists from the in-game menu, then checks their text and
 * which screen is current afterwards. The fixture connects the menu and opens it over the fake
 * world, so a test starts one menu choice away from the window it examines. The lists read the
 * global hero state, which is why each test fills that before choosing. Windows link back through
 * their parent, and closing one returns there.
 */
#include "world/world_lists.h"

#include "learning/study_registry.h"
#include "state/inventory.h"
#include "state/item_ids.h"
#include "tests/world/world_fixture.h"

#include <cstdio>

namespace {

using namespace world_fixture;

class WorldLists : public WorldTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first: it makes the hero state and the current screen that the
        // menu then opens over.
        WorldTest::SetUp();
        connect_world_menu();
        world_menu.open_over(&world);
    }
    // Chooses entry e of the in-game menu, then row r of the list it opens.
    static void choose(int entry, int row)
    {
        world_menu.selection = entry;
        world_menu.on_choice(entry);
        auto* list = dynamic_cast<InventoryMenu*>(current_screen);
        // A failed assertion leaves this helper but not the test that called it.
        ASSERT_NE(list, nullptr);
        list->selection = row;
        list->on_choice(row);
    }
};

}

TEST_F(WorldLists, TheMenuOpensTheStatusFilledFromTheHeroState)
{
    hero_state.set_health(83);
    hero_state.set_gold(1234);
    hero_state.set_word(HeroState::weapon_word, 3);
    add_item(item_id::sickle);
    hero_state.set_selected_tool(item_id::sickle);
    world_menu.on_choice(0);
    ASSERT_EQ(current_screen, &world_status_window);
    EXPECT_EQ(world_status_window.parent, &world_menu);
    const char* const expected[] = { "  Health: 83/100", "    Gold: 1234", "   Level: 0", "     Exp: 0",
        "  Weapon: black mattock", "  Outfit: farm clothes", "    Tool: sickle" };
    ASSERT_EQ(world_status_window.line_count, 7);
    for (int k = 0; k < 7; ++k)
        EXPECT_STREQ(world_status_window.lines[k], expected[k]);
    world_status_window.on_char('x');
    EXPECT_EQ(current_screen, &world_menu) << "any key closes it";
}

TEST_F(WorldLists, TheStatusEndsWithTheStudyRegistrysCountLines)
{
    class Registry : public StudyRegistry {
    public:
        Deck* deck_a() override { return nullptr; }
        StudyRecordBook* book() override { return nullptr; }
        long level() override { return 12; }
        int status_lines(StatusLines& lines) override
        {
            // The count runs on between calls, so one registry object serves a single opening of
            // the status: 7 lines of the hero's own plus these 3 give 10.
            for (const char* text :
                { "   Kanji: 214", "Regular Reading Words: 57", "Special Reading Words: 9" })
                std::snprintf(lines[count++].data(), status_line_size, "%s", text);
            return count;
        }
        int count = 0;
    } registry;
    current_study_registry = &registry;
    world_menu.on_choice(0);
    // The registry is a local object, so the global pointer is cleared before an assertion can end
    // the test.
    current_study_registry = nullptr;
    ASSERT_EQ(world_status_window.line_count, 10);
    EXPECT_STREQ(world_status_window.lines[2], "   Level: 12");
    EXPECT_STREQ(world_status_window.lines[7], "   Kanji: 214");
    EXPECT_STREQ(world_status_window.lines[9], "Special Reading Words: 9");
}

TEST_F(WorldLists, UsingAnItemRefillsTheListOnTheSameRow)
{
    for (int item : { 11, 29, 1 })
        add_item(item);
    hero_state.set_health(40);
    choose(1, 1);
    EXPECT_EQ(message(), "Health restored!");
    EXPECT_EQ(current_screen == nullptr ? nullptr : static_cast<ModalScreen*>(current_screen)->parent,
        &use_item_list);
    EXPECT_EQ(use_item_list.selection, 1);
    EXPECT_STREQ(use_item_list.entries[1], "quatrefoil") << "the list shows the herb with one dose less";
    (void)read_messages();
    EXPECT_EQ(current_screen, &use_item_list);
}

TEST_F(WorldLists, DroppingAnItemRefillsTheList)
{
    for (int item : { 11, 12, 13 })
        add_item(item);
    // Three items fill rows 0 to 2. Dropping row 1 leaves two, so row 2 turns blank while the
    // selection stays on row 1.
    choose(3, 1);
    EXPECT_EQ(current_screen, &drop_item_list);
    EXPECT_STREQ(drop_item_list.entries[1], "seeds");
    EXPECT_STREQ(drop_item_list.entries[2], "");
    EXPECT_EQ(drop_item_list.selection, 1);
}
