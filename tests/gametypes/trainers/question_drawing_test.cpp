/*
 * Checks where question texts and their frames are placed, and that they really get drawn there.
 * Most tests compare a layout function with pixel positions worked out by hand, and some then draw
 * and look for frame tiles or changed pixels. Those probes compare with a plain background, so
 * clear() has to come before each drawing. The last two tests start whole trainer screens with a
 * fake owner, actors and item, type into them and draw the result.
 */
#include "gametypes/trainers/question_drawing.h"
#include "gametypes/trainers/trainer_screens.h"
#include "learning/study_tables.h"

#include "tests/gametypes/trainers/trainer_fixture.h"
#include "tests/shell/windows/window_fixture.h"

#include <functional>
#include <memory>

namespace {

using namespace window_fixture;
using trainer_fixture::FakeItem;
using trainer_fixture::FakeOwner;
using trainer_fixture::StandingActor;

class QuestionDrawingTest : public WindowTest {
protected:
    // The outlined cells of the lines above the boxes come from the fonts.
    static void SetUpTestSuite()
    {
        // This function hides the one of the base class, so the base setup has to be called by
        // hand, and it comes before the cells are built.
        WindowTest::SetUpTestSuite();
        text_font.build_cells(glyph_font);
    }

    void clear() { SDL_FillRect(draw_target, nullptr, background); }
    // Whether anything but the background shows in the rectangle.
    bool drawn_in(int x, int y, int w, int h)
    {
        // Stops at the first pixel that differs. The answer means something only if clear() ran
        // before the drawing, as older pixels would count too.
        for (int py = y; py < y + h; ++py)
            for (int px = x; px < x + w; ++px)
                if (at(px, py) != background)
                    return true;
        return false;
    }
};

TEST_F(QuestionDrawingTest, FramedLinesEndAtTheRightOfTheFrame)
{
    // Cells are 16 pixels wide and the right corner stays at 768, so a text of n cells starts at
    // (47 - n) * 16. For "Simple Things" that is 34 * 16 = 544, and 544 + 16 * 14 = 768 is the
    // right corner.
    const struct {
        std::string text;
        int x;
        int cells;
    } cases[] = {
        { "Keyboard/Logical Style Romaji", 288, 29 },
        { "Simple Things", (47 - 13) * 16, 13 },
        { euc("かな") + "ab", (47 - 4) * 16, 4 }, // a two-byte character is one cell
        { "x", 46 * 16, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const FramedBox box = framed_line_box(c.text.c_str());
        EXPECT_EQ(box.x, c.x);
        EXPECT_EQ(box.cells, c.cells);
        clear();
        draw_framed_line(c.text.c_str(), 16);
        EXPECT_TRUE(shows_tile(c.x, 16, top_left));
        EXPECT_TRUE(shows_tile(768, 16, top_right));
        EXPECT_TRUE(shows_tile(768, 48, bottom_right));
    }
}

TEST_F(QuestionDrawingTest, AStarterVocabularyBoxIsNeverPlacedAtANegativeX)
{
    for (int i = 0; i < VocabularyCategories.count; ++i) {
        for (const char* text :
            { VocabularyCategories.records[i].word_class, VocabularyCategories.records[i].topic }) {
            const FramedBox box = framed_line_box(text);
            EXPECT_GE(box.x, 0) << text;
            // The two extra cells are the left and right borders; 784 is the corner at 768 plus
            // its own 16 pixels.
            EXPECT_LE(box.x + 16 * (box.cells + 2), 784) << text;
        }
    }
    // A longer text than the frame holds starts at the left edge and is cut.
    const std::string long_text(60, 'w');
    const FramedBox box = framed_line_box(long_text.c_str());
    EXPECT_EQ(box.x, 0);
    EXPECT_EQ(box.cells, framed_line_most_cells);
    clear();
    draw_framed_line(long_text.c_str(), 64);
    EXPECT_TRUE(shows_tile(0, 64, top_left));
    EXPECT_TRUE(shows_tile(768, 64, top_right));
    // Between the border tiles at 0 and 768 there is room for (768 - 16) / 16 = 47 cells, so 47 of
    // the 60 letters remain.
    EXPECT_EQ(cells(16, 80, 47), std::string(47, 'w'));
}

TEST_F(QuestionDrawingTest, HintBoxesHoldOneLineOrTwo)
{
    // Proportional widths here: 'm' 12 pixels, every other letter 8.
    const struct {
        // The wider line is rounded to whole cells: "mmmm" is 4 * 12 = 48 pixels, or 3 cells, and
        // "abcdefgh" is 64 pixels, or 4 cells. An empty or null second line leaves a box of one
        // row.
        const char* hint;
        const char* hint2;
        int rows;
        int x;
        int cells;
    } cases[] = {
        { "mmmm", "", 1, 752 - 48, 3 },
        { "mmmm", nullptr, 1, 752 - 48, 3 },
        { "mmmm", "abcdefgh", 2, 752 - 64, 4 }, // the wider line decides
        { "ab", "c", 2, 752 - 16, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hint2 ? c.hint2 : "(null)");
        const FramedBox box = framed_lines_box(c.hint, c.hint2);
        EXPECT_EQ(box.rows, c.rows);
        EXPECT_EQ(box.x, c.x);
        EXPECT_EQ(box.cells, c.cells);
        clear();
        EXPECT_EQ(draw_framed_lines(c.hint, c.hint2, 64), c.x);
        EXPECT_TRUE(shows_tile(c.x, 64, top_left));
        // The bottom border lies below the text rows: 64 + 16 + 16 * rows, which is 96 for one
        // line and 112 for two.
        EXPECT_TRUE(shows_tile(c.x, 80 + 16 * c.rows, bottom_left));
        EXPECT_TRUE(shows_tile(c.x + 16 * (c.cells + 1), 64, top_right));
    }
    // Without a first hint the result is -1 instead of an x, even though a second line is given.
    EXPECT_EQ(draw_framed_lines(nullptr, "x", 64), -1);
}

TEST_F(QuestionDrawingTest, AReadingIsShownInHiraganaAndEndsBy784)
{
    // Kana are converted one at a time, and those without a hiragana form pass through unchanged,
    // as ヴ and ー do below.
    EXPECT_EQ(hiragana_of(euc("カタカナ").c_str()), euc("かたかな"));
    EXPECT_EQ(hiragana_of(euc("ヴァイオリン").c_str()), euc("ヴぁいおりん")) << "ヴ has no hiragana";
    EXPECT_EQ(hiragana_of(euc("ケーキ").c_str()), euc("けーき"));
    // A kana takes 24 pixels, so four starting at 700 would end at 796 and are moved back to 688.
    // The right end is kept even at the cost of the left: 33 kana are 792 pixels wide and start at
    // -8.
    const struct {
        std::string reading;
        int x;
        int start;
    } cases[] = {
        { euc("かたかな"), 600, 600 },
        { euc("かたかな"), 700, 784 - 96 }, // would end at 796
        { euc("かた かな"), 700, 784 - 102 }, // a space takes 6
        { euc("ながいながいながいながいながいながいながいながいながいながいながい"), 100, 784 - 24 * 33 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(reading_start_x(c.reading.c_str(), c.x), c.start) << c.x;
}

TEST_F(QuestionDrawingTest, LinesAboveTheBoxAreCentredAndPulledInAtTheirLimit)
{
    // A character is 16 pixels wide, so half a line is 8 per character. Ten characters centred on
    // 760 would run from 680 to 840; a right limit of 784 moves the start to 624.
    const struct {
        std::string text;
        int x;
        int limit;
        int left;
    } cases[] = {
        { "abcd", 400, grammar_line_right, 400 - 32 },
        { "abcdefghij", 760, grammar_line_right, 784 - 160 }, // ends exactly at 784
        { "abcdefghij", 760, kana_intro_line_right, 792 - 160 },
        { "abcdefghij", 760, 0, 760 - 80 }, // no limit: never pulled
        { euc("ナゲロ"), 700, grammar_line_right, 700 - 24 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(centred_line_left(c.text.c_str(), c.x, c.limit), c.left) << c.text;

    // Every English of the fill words stays inside the frame over a box as far right as boxes go.
    for (int i = 0; i < HiraganaWordTable.count; ++i) {
        const char* english = HiraganaWordTable.records[i].english;
        // Centred on 784, a text of n characters would end at 784 + 8 * n, so the limit has to
        // pull in every text that isn't empty. Characters are counted below, not bytes, because a
        // two-byte character fills one cell.
        const int left = centred_line_left(english, 784, fill_line_right);
        ASSERT_GE(left, 0) << english;
        ASSERT_LE(left + 16 * euc_char_count(english), 784) << english;
    }
}

TEST_F(QuestionDrawingTest, StripsTakeTheWidthOfTheirText)
{
    StripWidget strip(1, false);
    // The widths follow 48 for the ends, 48 for each kana and 12 for each space: "あ い" gives 48 +
    // 96 + 12 = 156. One strip serves all the cases, so set_text() must also be able to shrink it.
    const struct {
        std::string text;
        int width;
    } cases[] = {
        { euc("あ"), 96 }, // the left and right pieces meet
        { euc("あい"), 144 },
        { euc("あ い"), 156 }, // a space takes 12
        { euc("あい") + "x", 144 }, // a single byte ends the text
        { "", 48 },
    };
    for (const auto& c : cases) {
        strip.set_text(c.text.c_str());
        EXPECT_EQ(strip.width(), c.width) << c.text;
        EXPECT_EQ(strip.height(), 96);
    }
}

TEST_F(QuestionDrawingTest, AKanaFillDrawsItsExtraOnlyWhileTheTypedTextIsRight)
{
    FakeOwner owner;
    StandingActor hero(600, 40, 120);
    StandingActor slime(300, 120, 128);
    EnglishFillScreen screen(3, 5);
    FakeItem item(euc("カ"));
    screen.start(&owner, &hero, &slime, &item);
    const BoxTop place = box_top(*screen.first_box());
    screen.english = "cat";
    // Redraws the question and looks only at the 40 pixels above the box, so the box and its typed
    // text don't count as the line.
    const auto line_drawn = [&] {
        clear();
        screen.draw_question();
        return drawn_in(place.x - 40, place.top - 40, 80, 40);
    };
    EXPECT_FALSE(line_drawn());
    for (const char c : std::string("ka"))
        screen.first_box()->on_char(c);
    EXPECT_TRUE(line_drawn()) << "from the first frame the text is right, before it is submitted";
    // Taking back one character makes the text wrong again, and the line must go with the next
    // drawing.
    screen.first_box()->on_char('\b');
    EXPECT_FALSE(line_drawn());
}

// Every screen drawn in each of its states, without the skin: the texts still draw and
// nothing reads outside its buffers.
TEST_F(QuestionDrawingTest, EveryScreenDrawsInEveryState)
{
    FakeOwner owner;
    StandingActor hero(600, 40, 120);
    StandingActor slime(300, 120, 128);
    FakeItem item("ka");
    // The states are: just started, some other text typed, the item's own text typed with Enter,
    // and closed.
    const std::vector<std::function<void(TrainerScreen&)>> states = {
        [](TrainerScreen&) {},
        [](TrainerScreen& s) { trainer_fixture::type(s, "xyz "); },
        [](TrainerScreen& s) { trainer_fixture::type(s, "ka\r"); },
        [](TrainerScreen& s) { s.close(); },
    };
    for (TrainerScreen* screen : trainer_screens.all()) {
        for (const auto& state : states) {
            // Each state begins from a new start(), so what was typed for one state doesn't lead
            // into the next.
            screen->start(&owner, &hero, &slime, &item);
            state(*screen);
            clear();
            screen->draw();
            if (Screen* box = screen->current_box())
                box->draw();
            screen->close_side_window();
        }
        // The screens come from the shared trainer_screens, while the owner, actors and item given
        // to start() are locals of this test, so each screen is released before those go out of
        // scope.
        screen->release();
    }
    // current_screen is shared as well and is pointed back at below once the trainer screens are
    // done.
    current_screen = &below;
}

} // namespace
