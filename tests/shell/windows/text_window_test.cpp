/*
 * Drives talk windows with the fake clock and simulated keys, then reads the drawn frame back as
 * text and tile colours. Most tests build a Speech, open it over the below screen, advance it by
 * ticks or key presses, and call draw_now before reading cells, because the cell readers see only
 * pixels already drawn. This covers the revealing of lines, the turning of pages, the prompt and
 * the closing callback. How a page stores and cuts its lines is tested on a TalkPage alone,
 * without a window.
 */
#include "shell/windows/talk_window.h"

#include "tests/shell/windows/window_fixture.h"

#include <cstring>
#include <vector>

namespace {

using namespace window_fixture;

// A speech of one or two pages with the lines it is built with.
class Speech : public TwoPageTalkWindow {
public:
    // The vectors are initialised before the body calls prepare(). Inside this body the object
    // already counts as a Speech, so a virtual call made from prepare() reaches the fill_lines
    // below.
    Speech(std::vector<std::string> first, std::vector<std::string> second = {})
        : first_(std::move(first))
        , second_(std::move(second))
    {
        prepare();
        // A page count of 1 makes the first page the last one, which shows no prompt by default
        // and closes on SPACE.
        if (second_.empty())
            page_count = 1;
    }
    void fill_lines() override
    {
        for (const auto& line : first_)
            page.add_line(line.c_str());
        for (const auto& line : second_)
            second_page.add_line(line.c_str());
    }

private:
    std::vector<std::string> first_, second_;
};

class TextWindowTest : public WindowTest {
protected:
    // The text rows and the "^" row of the default window: 29 cells from (168, 472).
    static std::string row(int r) { return cells(168, 472 + 16 * r, 29); }
    // The prompt stands in the middle of the 29 cells: cell 14 of row 5, at (392, 552).
    static bool prompt_shown() { return cell(168 + 16 * 14, 472 + 16 * 5) == "^"; }
};

TEST_F(TextWindowTest, LinesAppearOneCharacterPerTick)
{
    // The second page is needed for the prompt, which a last page does not show by default.
    Speech speech({ "Hello", "Bye" }, { "More" });
    speech.open_over(&below);
    struct Case {
        int tick;
        const char* first;
        const char* second;
        bool revealed;
    };
    // A line of n characters takes n + 1 ticks.
    const Case cases[] = {
        { 1, "H", "", false },
        { 5, "Hello", "", false },
        { 6, "Hello", "", false },
        { 7, "Hello", "B", false },
        { 9, "Hello", "Bye", false },
        { 10, "Hello", "Bye", true },
    };
    // The table holds absolute ticks and each round runs only the difference, so its rows must
    // stay in ascending order. "Hello" takes 5 + 1 ticks and "Bye" 3 + 1, so the page is revealed
    // at tick 10.
    int ticked = 0;
    for (const Case& c : cases) {
        ticks(c.tick - ticked);
        ticked = c.tick;
        draw_now();
        EXPECT_EQ(row(0), padded(c.first, 29)) << c.tick;
        EXPECT_EQ(row(1), padded(c.second, 29)) << c.tick;
        EXPECT_EQ(speech.page_revealed(), c.revealed) << c.tick;
        EXPECT_EQ(prompt_shown(), c.revealed) << c.tick;
    }
    for (int r = 2; r < 5; ++r)
        EXPECT_EQ(row(r), padded("", 29));
}

TEST_F(TextWindowTest, JapaneseIsRevealedOneCharacterPerTick)
{
    const std::string line = euc("こんにちは、世界");
    Speech speech({ line });
    speech.open_over(&below);
    // The line has 8 characters of two bytes, one cell each. Three ticks fill 3 cells and leave 26
    // blank, five more leave 21, and the ninth tick ends the line.
    ticks(3);
    draw_now();
    EXPECT_EQ(row(0), euc("こんに") + std::string(26, ' '));
    ticks(5);
    draw_now();
    EXPECT_EQ(row(0), line + std::string(21, ' '));
    EXPECT_FALSE(speech.page_revealed());
    ticks(1);
    EXPECT_TRUE(speech.page_revealed());
}

TEST_F(TextWindowTest, SpaceCompletesThenTurnsThenCloses)
{
    struct Case {
        const char* keys;
        bool open;
        int page;
        bool revealed;
    };
    // ' ' SPACE, 'X' ESC; one tick runs with the first key, as after every opening.
    const Case cases[] = {
        { " ", true, 0, true },
        { "  ", true, 1, false },
        { "   ", true, 1, true },
        { "    ", false, 1, true },
        { "XXa", true, 0, false },
        { "X X", true, 0, true },
    };
    // The first SPACE completes page 0, the second turns to page 1, the third completes that and
    // the fourth closes the window. Other keys, ESC included, change nothing.
    for (const Case& c : cases) {
        Speech speech({ "Hello", "Bye" }, { "End" });
        CountingCallback told;
        open_with_callback(speech, told);
        keys(c.keys);
        EXPECT_EQ(current_screen == &speech, c.open) << c.keys;
        EXPECT_EQ(speech.page_index, c.page) << c.keys;
        EXPECT_EQ(speech.page_revealed(), c.revealed) << c.keys;
        EXPECT_EQ(told.calls, c.open ? 0 : 1) << c.keys;
    }
}

TEST_F(TextWindowTest, TheLastPageShowsNoPromptAndClosesOnSpace)
{
    Speech speech({ "Only" });
    CountingCallback told;
    open_with_callback(speech, told);
    ticks(6);
    draw_now();
    EXPECT_TRUE(speech.page_revealed());
    EXPECT_FALSE(prompt_shown());
    EXPECT_EQ(row(5), padded("", 29));

    // Clearing this lets the last page show its prompt as well.
    speech.last_page_quiet = 0;
    draw_now();
    EXPECT_TRUE(prompt_shown());

    key(SDLK_SPACE, ' ');
    EXPECT_EQ(current_screen, &below);
    EXPECT_EQ(told.calls, 1);
    EXPECT_EQ(told.last_source, &speech);
    // This SPACE goes to the screen below, so the closed window must not report a second time.
    key(SDLK_SPACE, ' ');
    EXPECT_EQ(told.calls, 1);
}

TEST_F(TextWindowTest, ThePromptBlinksWhileCurrentAndStaysWhileCovered)
{
    Speech speech({ "Hi" }, { "There" });
    speech.open_over(&below);
    // Completing the page without ticks starts the count at zero: the prompt is hidden from tick
    // 33, shown from 66 and hidden again from 99.
    speech.reveal_page();
    // The phase changes after 33 ticks.
    ticks(32);
    draw_now();
    EXPECT_TRUE(prompt_shown());
    ticks(1);
    draw_now();
    EXPECT_FALSE(prompt_shown());
    ticks(33);
    draw_now();
    EXPECT_TRUE(prompt_shown());
    ticks(33);
    draw_now();
    EXPECT_FALSE(prompt_shown());

    BelowScreen over;
    current_screen = &over;
    // The speech is drawn directly because draw_now would draw the covering screen. The blink was
    // in its hidden phase just before, yet the prompt must show.
    speech.draw();
    EXPECT_TRUE(prompt_shown());
}

TEST_F(TextWindowTest, TheWindowIsFramedAtTheBottomOfTheScreen)
{
    Speech speech({ "Hello" });
    speech.open_over(&below);
    draw_now();
    // 29 x 6 cells with the frame's top-left tile at (152, 456), ending at y 584.
    EXPECT_EQ(speech.window_x(), 152);
    EXPECT_EQ(speech.window_y(), 456);
    // The text area is 29 * 16 = 464 pixels wide and 6 * 16 = 96 high from (168, 472), which puts
    // the right border at x 632 and the bottom border at y 568.
    EXPECT_TRUE(shows_tile(152, 456, top_left));
    EXPECT_TRUE(shows_tile(168, 456, top));
    EXPECT_TRUE(shows_tile(632, 456, top_right));
    EXPECT_TRUE(shows_tile(152, 552, left));
    EXPECT_TRUE(shows_tile(632, 552, right));
    EXPECT_TRUE(shows_tile(152, 568, bottom_left));
    EXPECT_TRUE(shows_tile(616, 568, bottom));
    EXPECT_TRUE(shows_tile(632, 568, bottom_right));
    EXPECT_EQ(at(648, 456), background);
    EXPECT_EQ(at(152, 584), background);
    EXPECT_EQ(at(151, 455), background);
}

TEST(TalkPageTest, LinesAreCutOnACharacterBoundaryAndASixthIsIgnored)
{
    // This is a plain TEST without the window fixture, whose suite setup would otherwise load the
    // fonts.
    window_fixture::load_fonts();
    TalkPage page;
    const std::string kana = euc("あいうえおかきくけこさしすせそ"); // 15 characters, 30 bytes
    const struct {
        std::string text;
        std::string kept;
    } cases[] = {
        { std::string(40, 'a'), std::string(29, 'a') },
        { kana, euc("あいうえおかきくけこさしすせ") },
        { "x" + kana, "x" + euc("あいうえおかきくけこさしすせ") },
        { "short", "short" },
        { "", "" },
    };
    // A line keeps at most 29 bytes. The 30 bytes of kana would lose half of the last character,
    // so 14 characters or 28 bytes remain; after "x" the same 14 fill 29 exactly. The page is
    // shared by the cases, so the five of them fill it.
    for (const auto& c : cases) {
        page.add_line(c.text.c_str());
        EXPECT_EQ(std::string(page.lines[page.line_count - 1]), c.kept) << c.text;
        EXPECT_EQ(page.line_ptrs[page.line_count - 1], page.lines[page.line_count - 1]);
    }
    EXPECT_EQ(page.line_count, 5);
    page.add_line("sixth");
    EXPECT_EQ(page.line_count, 5);
    EXPECT_EQ(std::string(page.lines[4]), "");
}

TEST_F(TextWindowTest, AnUnpreparedOrEmptyWindowClosesOnTheFirstSpace)
{
    class Unprepared : public TalkWindow {
    public:
        void fill_lines() override { }
    } window;
    // The window is opened without prepare(), so it has no lines to reveal and counts as revealed
    // at once.
    window.open_over(&below);
    EXPECT_TRUE(window.page_revealed());
    draw_now();
    EXPECT_EQ(row(0), padded("", 29));
    key(SDLK_SPACE, ' ');
    EXPECT_EQ(current_screen, &below);
}

} // namespace
