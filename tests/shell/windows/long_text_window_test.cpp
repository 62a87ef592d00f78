#include "shell/windows/long_text_window.h"
#include "shell/windows/prop_text_window.h"

#include "tests/shell/windows/window_fixture.h"

#include <vector>

namespace {

using namespace window_fixture;

// Copies the lines out one by one, so that a whole result can be compared with an expected vector,
// including its number of lines.
std::vector<std::string> lines_of(const LongTextWindow& window)
{
    std::vector<std::string> lines;
    for (uint32_t i = 0; i < window.line_count(); ++i)
        lines.emplace_back(window.line(i));
    return lines;
}

// std::string(n, c) repeats a single byte, so a kana of two bytes needs this loop.
std::string repeat(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

class LongTextWindowTest : public WindowTest { };

TEST_F(LongTextWindowTest, TextsAreWrappedByWordsIntoLinesOf29Cells)
{
    const std::string a = euc("あ");
    // A kana takes one cell like a letter, so "ab " leaves room for 26 of them: 3 + 26 = 29. In
    // "well-known" the part up to the hyphen ends at cell 20 + 1 + 5 = 26, and "known" would reach
    // 31, so it moves down. Punctuation stays with its word: 「Chinese ends at cell 17, and a space
    // plus the 12 cells of "characters」," would make 30.
    const struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        { "abc def", { "abc def" } },
        { "", { "" } },
        { std::string(40, 'a'), { std::string(29, 'a'), std::string(11, 'a') } },
        // The hyphen ends a word; a space that would begin a line is dropped, inner ones stay.
        { std::string(20, 'x') + " well-known", { std::string(20, 'x') + " well-", "known" } },
        { std::string(28, 'a') + "-b", { std::string(28, 'a') + "-", "b" } },
        { std::string(25, 'a') + " bbbb  cc", { std::string(25, 'a'), "bbbb  cc" } },
        // A word wider than a line starts on the current line and fills every line.
        { "abc " + std::string(40, 'x'), { "abc " + std::string(25, 'x'), std::string(15, 'x') } },
        { repeat(a, 40), { repeat(a, 29), repeat(a, 11) } },
        { "ab " + repeat(a, 40), { "ab " + repeat(a, 26), repeat(a, 14) } },
        { "ab" + repeat(a, 40), { "ab" + repeat(a, 27), repeat(a, 13) } },
        { euc("漢字 means 「Chinese characters」, and かな is the syllabary."),
            { euc("漢字 means 「Chinese"), euc("characters」, and かな is the"), "syllabary." } },
        // Trailing spaces that do not fit leave the empty last line.
        { std::string(29, 'a') + "   ", { std::string(29, 'a'), "" } },
    };
    for (const auto& c : cases) {
        // A new window for each case, because add_text appends to the lines already there.
        LongTextWindow window;
        window.add_text(c.text.c_str());
        EXPECT_EQ(lines_of(window), c.lines) << c.text;
    }
}

// Breaks fall where the next glyph or word would pass 320 pixels. 26 'm' take 312 and a 27th would
// need 324. After 39 'a' (312), " ii" would reach 324 and moves down, while after 38 'a' (304), "
// i" ends at 312 and stays. The two kanji must need more than the 28 pixels left after 36 'a' and
// a space.
TEST_F(LongTextWindowTest, ProportionalTextIsWrappedByPixelWidth)
{
    // 20 columns are 320 pixels; 'a' is 8 pixels wide, 'i' and the space 4, 'm' 12.
    const struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        { std::string(50, 'a'), { std::string(40, 'a'), std::string(10, 'a') } },
        { std::string(30, 'm'), { std::string(26, 'm'), std::string(4, 'm') } },
        { std::string(39, 'a') + " ii", { std::string(39, 'a'), "ii" } },
        { std::string(38, 'a') + " i", { std::string(38, 'a') + " i" } },
        { std::string(36, 'a') + " " + euc("日本"), { std::string(36, 'a'), euc("日本") } },
    };
    for (const auto& c : cases) {
        PropTextWindow window;
        window.add_text(c.text.c_str());
        EXPECT_EQ(lines_of(window), c.lines) << c.text;
    }
}

TEST_F(LongTextWindowTest, LongMixedTextKeepsEveryCharacterWholeWithinTheLine)
{
    // Mixes one-byte and two-byte characters, hyphens, brackets and a double space. Repeating it
    // shifts the places where the line breaks fall.
    const std::string sentence
        = euc("The kanji 日 (ニチ, sun) appears in 日本 and 日曜日; "
              "a well-known mnemonic helps.  ひらがなとカタカナのれんしゅうをしましょう。");
    const std::string text = repeat(sentence, 12);
    LongTextWindow window;
    window.add_text(text.c_str());
    std::string joined;
    for (const std::string& line : lines_of(window)) {
        int cells = 0;
        // A byte of 0x80 or above starts a two-byte character, so the loop skips two bytes but
        // counts one cell.
        for (size_t i = 0; i < line.size(); i += static_cast<uint8_t>(line[i]) >= 0x80 ? 2 : 1)
            ++cells;
        EXPECT_LE(cells, 29) << line;
        // front() needs a non-empty line. The text ends in a full stop and not in spaces, so it
        // leaves no empty last line.
        EXPECT_NE(line.front(), ' ') << line;
        joined += line;
    }
    // Wrapping drops spaces at line breaks, so joined and original text can be compared only with
    // their spaces removed.
    auto without_spaces = [](std::string s) {
        s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
        return s;
    };
    EXPECT_EQ(without_spaces(joined), without_spaces(text));
}

// In the plain window a null text fills the lines up to the next multiple of five: 7 become 10 and
// 1 becomes 5, while 0 and 5 are already full pages and stay. The proportional window adds a
// single line instead, so 3 become 4.
TEST_F(LongTextWindowTest, ANullTextEndsThePage)
{
    struct Case {
        int lines_before;
        bool whole_page_window;
        uint32_t lines_after;
    };
    const Case cases[]
        = { { 7, false, 10 }, { 5, false, 5 }, { 0, false, 0 }, { 1, false, 5 }, { 3, true, 4 } };
    for (const Case& c : cases) {
        LongTextWindow plain;
        PropTextWindow whole;
        // Both kinds are used through the base type, so the different treatment of null has to
        // come from the object itself.
        LongTextWindow& window = c.whole_page_window ? whole : plain;
        for (int i = 0; i < c.lines_before; ++i)
            window.add_text("line");
        window.add_text(nullptr);
        EXPECT_EQ(window.line_count(), c.lines_after) << c.lines_before;
    }
}

// The list starts with room for 16 lines and grows when the 17th arrives. Clearing resets the
// count but keeps the larger room.
TEST_F(LongTextWindowTest, TheLineListDoublesWhenFull)
{
    LongTextWindow window;
    EXPECT_EQ(window.capacity(), 16u);
    for (int i = 0; i < 16; ++i)
        window.add_text("x");
    EXPECT_EQ(window.capacity(), 16u);
    window.add_text("x");
    EXPECT_EQ(window.capacity(), 32u);
    EXPECT_EQ(window.line_count(), 17u);
    window.clear_lines();
    EXPECT_EQ(window.line_count(), 0u);
    EXPECT_EQ(window.capacity(), 32u);
}

TEST_F(LongTextWindowTest, PagesOfFiveLinesAreTurnedWithSpace)
{
    LongTextWindow window;
    // The null fills page one up to five lines, so "Page two" begins page 1. With the eight lines
    // after it there are 14 in all, paged as 5, 5 and 4.
    window.add_text("Page one").add_text(nullptr).add_text("Page two");
    for (int i = 0; i < 8; ++i)
        window.add_text("more");
    window.open_over(&below);
    struct Case {
        const char* keys;
        int page;
        int lines;
        bool last;
        // Empty where the page has been reached but its text not yet revealed; the row is then not
        // checked.
        const char* first_row;
    };
    // A page takes two spaces: one reveals its text, the next turns to the following page. Three
    // spaces therefore show page 1 with its text.
    const Case cases[] = {
        { "", 0, 5, false, "" },
        { " ", 0, 5, false, "Page one" },
        { "  ", 1, 5, false, "" },
        { "   ", 1, 5, false, "Page two" },
        { "    ", 2, 4, true, "" },
        { "     ", 2, 4, true, "more" },
    };
    for (const Case& c : cases) {
        // Opening again starts from page 0 with nothing revealed, so the spaces of a case count
        // from the beginning.
        window.open_over(&below);
        keys(c.keys);
        draw_now();
        EXPECT_EQ(window.page_index, c.page) << c.keys;
        EXPECT_EQ(window.page_line_count(), c.lines) << c.keys;
        EXPECT_EQ(window.on_last_page(), c.last) << c.keys;
        if (*c.first_row) {
            EXPECT_EQ(cells(168, 472, 29), padded(c.first_row, 29)) << c.keys;
        }
    }
    // The last case left the final page revealed, so a further space closes the window.
    keys("      ");
    EXPECT_EQ(current_screen, &below);
}

TEST_F(LongTextWindowTest, AKindWithFixedContentRefillsAtEveryOpening)
{
    // Numbers its fillings, so the text itself tells which opening produced it.
    class Fresh : public LongTextWindow {
    public:
        void refill() override
        {
            // Without this the second opening would append to the first, and the line count below
            // would be 2.
            clear_lines();
            ++fills;
            add_text(("Opening " + std::to_string(fills)).c_str());
        }
        int fills = 0;
    } window;
    window.open_over(&below);
    // Reveals the text without a key, so the single space below closes the window.
    window.reveal_page();
    draw_now();
    EXPECT_EQ(cells(168, 472, 9), "Opening 1");
    key(SDLK_SPACE, ' ');
    EXPECT_EQ(current_screen, &below);
    window.open_over(&below);
    EXPECT_EQ(window.line_count(), 1u);
    EXPECT_EQ(std::string(window.line(0)), "Opening 2");
}

} // namespace
