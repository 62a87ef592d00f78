/*
 * Fills save files with absurd numbers, loads them and plays on, to check that the game's rules
 * cope with whatever a file holds. Each case writes its pattern into every word, checks that
 * loading has brought the words used as indexes into range, then wakes the hero, reads his status,
 * uses and drops each row and rests. Many results in the second half are thrown away, because
 * there it matters only that the calls return.
 */
#include "base/random_range.h"
#include "shell/windows/chronolabe_key_list.h"
#include "shell/windows/hero_status_window.h"
#include "state/inventory.h"
#include "state/item_table.h"
#include "state/save_files.h"
#include "tests/support/test_files.h"
#include "tests/world/world_fixture.h"
#include "world/items.h"
#include "world/rest.h"
#include "world/status_window.h"

#include <functional>

namespace {

using namespace world_fixture;

class HostileSave : public WorldTest { };

}

// Whatever a save file holds, loading it and playing on never reads outside a table: every word
// that indexes something comes back in range, and the rules that read the rest work on.
TEST_F(HostileSave, NoSaveFileCrashesTheGame)
{
    struct Case {
        const char* name;
        std::function<int32_t(int)> word;
    };
    const Case cases[] = {
        { "all largest", [](int) { return INT32_MAX; } },
        { "all smallest", [](int) { return INT32_MIN; } },
        { "all -1", [](int) { return -1; } },
        { "all 83", [](int) { return 83; } },
        { "noise",
            [](int) {
                // The shift binds tighter than the xor, so the 16-bit draw is moved up and mixes
                // into the upper half of the word, while the lower half comes from the 32-bit draw
                // alone.
                return static_cast<int32_t>(random_range(0xFFFFFFFFu) ^ random_range(0xFFFFu) << 16);
            } },
        { "small noise", [](int) { return static_cast<int32_t>(random_range(200)) - 100; } },
    };
    seed_random(7);
    for (const Case& c : cases) {
        std::vector<int32_t> words(HeroState::word_count);
        for (int i = 0; i < HeroState::word_count; ++i)
            words[i] = c.word(i);
        folder.write("playerdata/savestate0007.qm", word_bytes(words));
        // Absurd contents do not make loading fail: the file is accepted and its words are
        // corrected, which the checks below depend on.
        ASSERT_TRUE(load_hero_state(7)) << c.name;

        for (int i = 0; i < 16; ++i) {
            EXPECT_GE(hero_state.inventory_item(i), 0) << c.name;
            EXPECT_LT(hero_state.inventory_item(i), ItemTable::item_count) << c.name;
            EXPECT_GE(hero_state.toolbag_item(i), 0) << c.name;
            EXPECT_LT(hero_state.toolbag_item(i), ItemTable::item_count) << c.name;
        }
        // Zero is in range and means that no tool is selected.
        EXPECT_GE(hero_state.selected_tool(), 0) << c.name;
        EXPECT_LT(hero_state.selected_tool(), ItemTable::item_count) << c.name;
        EXPECT_GE(hero_state.weapon(), 0) << c.name;
        EXPECT_LE(hero_state.weapon(), 3) << c.name;
        EXPECT_GE(hero_state.outfit(), 0) << c.name;
        EXPECT_LE(hero_state.outfit(), 2) << c.name;
        EXPECT_GE(hero_state.errand_stage(), 0) << c.name;
        EXPECT_LE(hero_state.errand_stage(), 7) << c.name;
        EXPECT_GE(suggestion_accuracy(), 10) << c.name;
        EXPECT_LE(suggestion_accuracy(), 70) << c.name;

        // Play on: wake, look at the status, use and drop what is carried, rest again.
        current_screen = &world;
        rent_due_since_last_sleep();
        wake_up();
        (void)read_messages();
        HeroStatusWindow status;
        fill_hero_status(status, 1, nullptr, 0);
        EXPECT_EQ(status.line_count, 7);
        (void)story_stage();
        (void)cave_stage();
        (void)errand_item();
        (void)chronolabe_key_list.count_world_keys();
        select_next_tool();
        for (int row = 0; row < 16; ++row) {
            // Using an item may leave a message, a list or no screen at all as the current one, so
            // each row starts again from the world.
            current_screen = &world;
            use_inventory_row(row);
            (void)read_messages();
            drop_inventory_row(row);
        }
        current_screen = &world;
        (void)use_item(hero_state.selected_tool());
        (void)read_messages();
        current_screen = &world;
        // Resting comes last, so that it saves the state left by everything above.
        rest_and_save(RestKind::safe_bed);
    }
}
