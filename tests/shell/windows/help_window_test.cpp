/*
 * Presses keys on a fixture screen to check that F1 opens the controls help and that SPACE and ESC
 * page through and close it, then checks how three sets of help texts break into pages. The
 * fixture puts open_help in the global help_opener for the length of a test, and the key tests go
 * through that hook. The text test opens nothing: it fills windows directly and compares the pages
 * that pages_of cuts from their flat line lists.
 */
#include "shell/screens/keyboard.h"
#include "shell/windows/help_text_window.h"
#include "shell/windows/help_window.h"
#include "shell/windows/list_menu.h"

#include "tests/shell/windows/window_fixture.h"

#include <string>
#include <vector>

namespace {

using namespace window_fixture;

// The lines of each page of a help window (7 text rows above the "^" row), without the
// trailing empty ones that pad it.
std::vector<std::vector<std::string>> pages_of(const HelpTextWindow& window)
{
    std::vector<std::vector<std::string>> pages;
    const auto rows = static_cast<uint32_t>(window.text_rows());
    for (uint32_t i = 0; i < window.line_count(); ++i) {
        if (i % rows == 0)
            pages.emplace_back();
        pages.back().push_back(window.line(i));
    }
    // Trimming can empty a blank page but does not remove it, so page indexes still match the
    // window's.
    for (auto& page : pages)
        while (!page.empty() && page.back().empty())
            page.pop_back();
    return pages;
}

class HelpTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        help_opener = open_help;
    }
    void TearDown() override
    {
        // The hook is global, so it is cleared here to keep F1 from opening help in later tests of
        // the same process.
        help_opener = nullptr;
        WindowTest::TearDown();
    }
};

TEST_F(HelpTest, F1OpensTheControlsHelpOverAnyScreenButHelp)
{
    key(SDLK_F1);
    // The cast below is unchecked, so this assertion must first establish that a help window is
    // open.
    ASSERT_TRUE(current_screen && current_screen->is_help_window());
    auto* help = static_cast<HelpTextWindow*>(current_screen);
    EXPECT_EQ(help->parent, &below);
    EXPECT_EQ(help->page_index, 0);
    EXPECT_EQ(help->reveal_line, 0) << "nothing revealed yet";

    // F1 over the help window opens nothing more.
    key(SDLK_F1);
    EXPECT_EQ(current_screen, help);
    EXPECT_EQ(help->parent, &below);

    // SPACE reveals, turns, and closes after page 3.
    keys("  ");
    // Each page takes two presses: the first completes its text, the second turns it.
    EXPECT_EQ(help->page_index, 1);
    keys("  ");
    EXPECT_EQ(help->page_index, 2);
    keys(" ");
    EXPECT_EQ(current_screen, help) << "the last page revealed";
    keys(" ");
    EXPECT_EQ(current_screen, &below);

    // ESC closes on any page, and every opening starts on page 1.
    key(SDLK_F1);
    keys("  ");
    EXPECT_EQ(help->page_index, 1);
    keys("X");
    EXPECT_EQ(current_screen, &below);
    key(SDLK_F1);
    // The pointer from the first opening is read again, so the test relies on open_help reusing
    // one window that outlives its closing.
    EXPECT_EQ(help->page_index, 0);
    keys("X");
}

TEST_F(HelpTest, F1OverAMenuStillReachesTheMenuAsAKeyThatDoesNothing)
{
    class Menu : public ListMenu {
    public:
        void on_choice(int entry) override { chosen.push_back(entry); }
        std::vector<int> chosen;
    } menu;
    static const char* const entries[] = { "One", "Two" };
    menu.entries = entries;
    menu.entry_count = menu.rows = 2;
    menu.columns = 8;
    menu.open_over(&below);
    key(SDLK_F1);
    ASSERT_TRUE(current_screen->is_help_window());
    keys("X");
    // Closing the help returns to the menu; the unmoved selection and empty record show that F1
    // had no effect there.
    EXPECT_EQ(current_screen, &menu);
    EXPECT_EQ(menu.selection, 0);
    EXPECT_TRUE(menu.chosen.empty());
}

TEST_F(HelpTest, ThePagesHoldTheirTexts)
{
    HelpTextWindow controls, welcome, battle;
    controls_help_page(controls);
    welcome_help_page(welcome);
    battle_help_page(battle);

    using Pages = std::vector<std::vector<std::string>>;
    EXPECT_EQ(pages_of(controls),
        (Pages {
            { " Use the arrow keys to walk around.", "", "SPACE = Basic Action (talk/use/attack)",
                "ENTER = Special Action (use tool)", "  TAB = Select (tool/option)", "  ESC = Menu/Cancel",
                "   F1 = Help" },
            { " ALT-ENTER:  Toggle full screen.", "    ALT-+:  Increase window size.",
                "    ALT--:  Decrease window size.", "    ALT-0:  Default window size.",
                "  ALT-1-8:  Jump to various window", "sizes.", "    ALT-9:  Toggle scanlines." },
            { " ALT-F4:  Quit immediately, without", "saving.", "", "To save and exit, find Orvo a place to",
                "sleep." },
        }));

    const Pages welcome_pages = pages_of(welcome);
    ASSERT_EQ(welcome_pages.size(), 4u);
    EXPECT_EQ(welcome_pages[0],
        (std::vector<std::string> { " Welcome to Quillmoor!", "", "  Press SPACE to continue." }));
    EXPECT_EQ(welcome_pages[1].size(), 6u) << "no F1 line";
    EXPECT_EQ(welcome_pages[2][1], "     ALT-+:  Increase window size.");
    EXPECT_EQ(welcome_pages[3], pages_of(controls)[2]);

    // Eight pages of battle help; the suggested answers run over eight lines into a page of
    // their own.
    const Pages battle_pages = pages_of(battle);
    // The assertion also keeps titles[p] in range, as that table has nine rows. Its empty title at
    // index 3 is the page the suggested answers run over into, whose first line is not compared.
    ASSERT_EQ(battle_pages.size(), 9u);
    const std::vector<std::string> titles
        = { "      Basic Actions", "      Battle Basics", "      Suggested Answers", "",
              "      Detailed Information", "      Slime Types", " Green slimes are kanji-teaching slimes.",
              " Costumed slimes are testing slimes.", " Testing slimes won't correct you when" };
    for (size_t p = 0; p < battle_pages.size(); ++p) {
        if (!titles[p].empty()) {
            EXPECT_EQ(battle_pages[p][0], titles[p]) << p;
        }
    }
    EXPECT_EQ(battle_pages[1][4], "To hit a target slime, you need to type");
    EXPECT_EQ(battle_pages[8].back(), "away and train some more!");
    for (const auto& page : battle_pages)
        for (const auto& line : page)
            EXPECT_LE(line.size(), 40u) << line;
}

} // namespace
