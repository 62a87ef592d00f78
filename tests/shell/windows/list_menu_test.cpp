/*
 * Exercises the list menus: the plain list first, then its paged, filled, described and
 * member-window kinds. Small subclasses record choices or supply entries, keys are sent as strings
 * of letters or through ScreenDriver, and the results are read from public fields or from the
 * drawn cells. Ticks drive the key repeat and the blinking mark, so the timing tests depend on the
 * exact number of steps run before each check.
 */
#include "shell/windows/list_menu.h"
#include "shell/windows/pair_list_menu.h"
#include "shell/windows/prop_text_window.h"

#include "tests/shell/windows/window_fixture.h"

#include <vector>

namespace {

using namespace window_fixture;

// Menus are given a pointer to this array, so it has static storage and outlives them.
const char* const four_entries[] = { "Status", "Use Item", "System Menu", "Continue" };

// A menu that records its choices.
class Menu : public ListMenu {
public:
    Menu() { lay_out(four_entries, 4, 32, 32, 12); }
    void on_choice(int entry) override { chosen.push_back(entry); }
    std::vector<int> chosen;
};

// A menu at (32, 32) has its frame tile there, its mark column one cell in at x 48 and its text at
// x 64, with row 0 at y 48.
class ListMenuTest : public WindowTest {
protected:
    // The mark column and the text of row r of a menu at (32, 32).
    static std::string mark(int r) { return cell(48, 48 + 16 * r); }
    static std::string text(int r, int n = 12) { return cells(64, 48 + 16 * r, n); }
};

TEST_F(ListMenuTest, KeysMoveAndWrapTheSelectionAndReportTheChoice)
{
    struct Case {
        const char* keys;
        int selection;
        std::vector<int> chosen;
        bool open;
    };
    // 'U' 'D' 'L' 'R' arrows, 'T' TAB, 'E' Enter, 'X' ESC; 'q' is no key of the menu.
    const Case cases[] = {
        { "", 0, {}, true },
        { "U", 3, {}, true },
        { "DDD", 3, {}, true },
        { "DDDD", 0, {}, true },
        { "TTTT", 0, {}, true },
        { "L", 3, {}, true },
        { "R", 1, {}, true },
        { "DE", 1, { 1 }, true },
        { "UU ", 2, { 2 }, true },
        { "q", 0, {}, true },
        { "DX", 1, {}, false },
        { "DXE", 1, {}, false },
    };
    for (const Case& c : cases) {
        Menu menu;
        CountingCallback told;
        open_with_callback(menu, told);
        keys(c.keys);
        EXPECT_EQ(menu.selection, c.selection) << c.keys;
        EXPECT_EQ(menu.chosen, c.chosen) << c.keys;
        EXPECT_EQ(current_screen == &menu, c.open) << c.keys;
        // The callback reports the closing, not the choice: it stays silent while the menu is open
        // and is called once when ESC closes it.
        EXPECT_EQ(told.calls, c.open ? 0 : 1) << c.keys;
    }
}

TEST_F(ListMenuTest, EveryOpeningStartsOnTheFirstEntryOverAnyScreen)
{
    Menu menu;
    BelowScreen world;
    menu.open_over(&world);
    keys("DD");
    menu.close();
    EXPECT_EQ(current_screen, &world);
    // The same object is opened again with its selection left at 2, so the 0 below comes from the
    // opening and not from construction.
    menu.open_over(&below);
    EXPECT_EQ(menu.selection, 0);
    EXPECT_EQ(menu.parent, &below);
    EXPECT_EQ(menu.callback, nullptr);
}

TEST_F(ListMenuTest, AHeldDirectionRepeatsAfter31TicksThenEvery16)
{
    Menu menu;
    menu.entry_count = 4;
    menu.open_over(&below);
    ticks(1);
    // The press event makes the first move; the held state, set separately, is what lets the later
    // ticks repeat it.
    ScreenDriver::press(SDLK_DOWN);
    ScreenDriver::set_key_down(SDLK_DOWN, true);
    ScreenDriver::step();
    EXPECT_EQ(menu.selection, 1);
    const struct {
        int ticks;
        // After the press has moved to 1, tick 31 gives 2, tick 47 (31 + 16) gives 3 and tick 63
        // (47 + 16) wraps to 0. Ticks 30 and 46 pin the moment just before a repeat.
        int selection;
    } cases[] = { { 30, 1 }, { 31, 2 }, { 46, 2 }, { 47, 3 }, { 63, 0 } };
    int ticked = 0;
    for (const auto& c : cases) {
        // The table counts ticks from the press, so only the difference is run: 30, 1, 15, 1 and
        // 16.
        ticks(c.ticks - ticked);
        ticked = c.ticks;
        EXPECT_EQ(menu.selection, c.selection) << c.ticks;
    }
    ScreenDriver::set_key_down(SDLK_DOWN, false);
    ScreenDriver::release(SDLK_DOWN);
    // Forty ticks exceed the first delay of 31, so a direction still taken as held would have
    // moved the selection.
    ticks(40);
    EXPECT_EQ(menu.selection, 0);
}

TEST_F(ListMenuTest, TheMarkBlinksWhileWaitingAndStaysWhileHeldOrCovered)
{
    Menu menu;
    menu.open_over(&below);
    ticks(1);
    key(SDLK_DOWN);
    draw_now();
    EXPECT_EQ(mark(1), "`");
    EXPECT_EQ(mark(0), " ");
    EXPECT_EQ(text(1), padded("Use Item", 12));
    // Phase 1 for 33 ticks from the opening, then phase 0.
    ticks(31);
    draw_now();
    EXPECT_EQ(mark(1), "`");
    ticks(1);
    draw_now();
    EXPECT_EQ(mark(1), " ");
    // A held direction keeps the mark.
    ScreenDriver::set_key_down(SDLK_RIGHT, true);
    draw_now();
    EXPECT_EQ(mark(1), "`");
    ScreenDriver::set_key_down(SDLK_RIGHT, false);
    draw_now();
    EXPECT_EQ(mark(1), " ");
    // So does a screen open over the menu.
    BelowScreen over;
    over.open_over(&menu);
    // The menu is drawn directly because the current screen is now the one over it.
    menu.draw();
    EXPECT_EQ(mark(1), "`");
}

TEST_F(ListMenuTest, TheListIsFramedWithAMarkColumn)
{
    Menu menu;
    menu.open_over(&below);
    draw_now();
    // (columns + 1) x rows cells in a frame at (32, 32).
    EXPECT_TRUE(shows_tile(32, 32, top_left));
    // Twelve columns and the mark column make 13 cells, so the right tile is 14 cells from the
    // left one; four rows put the bottom tile 5 cells down.
    EXPECT_TRUE(shows_tile(32 + 16 * 14, 32, top_right));
    EXPECT_TRUE(shows_tile(32 + 16 * 14, 32 + 16 * 5, bottom_right));
    EXPECT_EQ(at(32 + 16 * 15, 32), background);
    EXPECT_EQ(mark(0), "`");
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(text(r), padded(four_entries[r], 12)) << r;
}

TEST_F(ListMenuTest, RowsFewerThanEntriesStillLetTheSelectionReachThem)
{
    Menu menu;
    menu.rows = 2;
    menu.open_over(&below);
    keys("DDDE");
    // The selection is bounded by entry_count and not by rows, so entry 3 can be chosen though two
    // rows are drawn. Neither of those rows then carries the mark, and the frame keeps the height
    // of two rows.
    EXPECT_EQ(menu.chosen, (std::vector<int> { 3 }));
    draw_now();
    EXPECT_EQ(mark(0), " ");
    EXPECT_EQ(mark(1), " ");
    EXPECT_TRUE(shows_tile(32, 32 + 16 * 3, bottom_left));
}

TEST_F(ListMenuTest, AChoiceQueuedBehindTheClosingKeyIsNotMade)
{
    class ClosingMenu : public Menu {
    public:
        void on_choice(int entry) override
        {
            Menu::on_choice(entry);
            close();
        }
    } menu;
    CountingCallback told;
    open_with_callback(menu, told);
    // Both presses are queued before the one step, so the second is still pending when the first
    // closes the menu; it must not add a choice or a second callback.
    ScreenDriver::tap(SDLK_RETURN);
    ScreenDriver::tap(SDLK_RETURN);
    ScreenDriver::step();
    EXPECT_EQ(menu.chosen, (std::vector<int> { 0 }));
    EXPECT_EQ(told.calls, 1);
    EXPECT_EQ(current_screen, &below);
}

TEST_F(ListMenuTest, PagedListsTurnToTheSameRowOfAnotherPage)
{
    class Paged : public PagedPairListMenu {
    public:
        void on_choice(int) override { }
    };
    struct Case {
        int from;
        char key;
        int selection;
    };
    // Four rows a page and ten entries: pages 0-3, 4-7 and 8-9.
    const Case cases[] = {
        { 1, 'R', 5 },
        { 5, 'R', 9 },
        { 9, 'R', 1 },
        { 7, 'R', 3 },
        { 1, 'L', 9 },
        { 3, 'L', 9 },
        { 5, 'L', 1 },
        { 9, 'D', 0 },
        { 0, 'U', 9 },
        { 4, 'U', 3 },
    };
    for (const Case& c : cases) {
        Paged menu;
        menu.entry_count = 10;
        menu.rows = 4;
        menu.open_over(&below);
        // Set after opening, because opening puts the selection back to 0.
        menu.selection = c.from;
        keys(std::string(1, c.key));
        EXPECT_EQ(menu.selection, c.selection) << c.from << c.key;
    }
}

TEST_F(ListMenuTest, APagedListDrawsThePageOfTheSelection)
{
    class Paged : public PagedPairListMenu {
    public:
        void on_choice(int) override { }
    } menu;
    std::vector<std::string> texts;
    for (int k = 0; k < 10; ++k)
        texts.push_back("000" + std::to_string(k) + "  Game " + std::to_string(k));
    // The pairs take raw pointers into texts, so they are built only once texts has its final
    // size; a later push_back could move the strings.
    std::vector<TextPair> pairs;
    for (const auto& t : texts)
        pairs.push_back({ t.c_str(), "   Kanji" });
    menu.pairs = pairs.data();
    menu.entry_count = 10;
    menu.rows = 4;
    menu.x = 16;
    menu.y = 16;
    menu.columns = 40;
    menu.open_over(&below);
    key(SDLK_LEFT); // row 0 of the last page
    EXPECT_EQ(menu.selection, 8);
    draw_now();
    // Two rows per entry; the mark before the first line of the selected entry.
    EXPECT_EQ(cells(48, 32, 12), padded("0008  Game 8", 12));
    EXPECT_EQ(cells(48, 64, 12), padded("0009  Game 9", 12));
    EXPECT_EQ(cells(48, 96, 12), padded("", 12));
    EXPECT_EQ(cell(32, 32), "`");
    EXPECT_EQ(cell(32, 64), " ");
    // Four entries of two lines fill 8 rows, which puts the bottom tile 9 cells down. The frame
    // keeps that height on the last page, where only two entries are left.
    EXPECT_TRUE(shows_tile(16, 16 + 16 * 9, bottom_left));
    key(SDLK_DOWN);
    draw_now();
    EXPECT_EQ(cell(32, 32), " ");
    EXPECT_EQ(cell(32, 64), "`");
}

TEST_F(ListMenuTest, AFilledListFillsBeforeEveryOpening)
{
    class Items : public FilledListMenu {
    public:
        void fill(int n) override
        {
            fills.push_back(n);
            entries = four_entries;
            // The count grows with each call, 3 at the first opening and 4 at the second, so a
            // list kept from the earlier opening would show in entry_count.
            entry_count = 2 + static_cast<int>(fills.size());
            rows = entry_count;
        }
        void on_choice(int) override { }
        std::vector<int> fills;
    } menu;
    menu.open_over(&below);
    EXPECT_EQ(menu.entry_count, 3);
    menu.close();
    menu.open_over(&below);
    EXPECT_EQ(menu.fills, (std::vector<int> { 1, 1 }));
    EXPECT_EQ(menu.entry_count, 4);
    EXPECT_EQ(menu.selection, 0);
}

TEST_F(ListMenuTest, ADescribedListDrawsTheBoxOfTheSelectedEntryButTheLast)
{
    class Tuning : public DescribedListMenu {
    public:
        Tuning()
        {
            // Twenty columns, the mark column and two frame tiles take 23 cells, so the menu ends
            // at 64 + 16 * 23 = 432, the x where the tests below look for the box.
            lay_out(four_entries, 3, 64, 80, 20);
            for (auto& box : boxes)
                box.add_text("A description.");
        }
        void refresh() override { ++refreshes; }
        Screen* description(int entry) override { return &boxes[entry]; }
        void on_choice(int) override { }
        PropTextWindow boxes[3];
        int refreshes = 0;
    } menu;
    menu.open_over(&below);
    draw_now();
    EXPECT_EQ(menu.refreshes, 1);
    EXPECT_TRUE(shows_tile(432, 80, top_left));
    keys("UU");
    draw_now();
    EXPECT_EQ(menu.selection, 1);
    EXPECT_TRUE(shows_tile(432, 80, top_left));
    key(SDLK_UP);
    draw_now();
    EXPECT_EQ(menu.selection, 0);
    // UP from 0 wraps to 2, the last of the three entries; it gets no box, so the pixel that held
    // the box's corner is background again.
    key(SDLK_UP);
    draw_now();
    EXPECT_EQ(menu.selection, 2);
    EXPECT_EQ(at(432, 80), background);
}

TEST_F(ListMenuTest, AMemberWindowOpensOverTheMenuAndReturnsToIt)
{
    class Member : public BlinkingWindow {
    public:
        void draw_window() override { }
    } member;
    class Options : public MemberWindowMenu {
    public:
        Options()
        {
            entries = four_entries;
            entry_count = 4;
            rows = 4;
        }
        void on_choice(int) override { open_member(*member); }
        BlinkingWindow* member = nullptr;
    } menu;
    menu.member = &member;
    menu.open_over(&below);
    keys("DE");
    EXPECT_EQ(current_screen, &member);
    EXPECT_EQ(member.parent, &menu);
    EXPECT_EQ(member.blink_phase, 1);
    key(SDLK_ESCAPE);
    EXPECT_EQ(current_screen, &menu);
    // Coming back from a member is not an opening, so the selection stays on the entry that opened
    // it.
    EXPECT_EQ(menu.selection, 1);
}

} // namespace
