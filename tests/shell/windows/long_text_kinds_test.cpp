/*
 * Covers the windows built on long text: help pages, conversations, questions, embedded and
 * proportional boxes, and the kanji details shown over a battle. Subclasses supply the text or
 * count openings and updates, while key presses and ticks reveal, turn and close the pages.
 * Several tests follow control from one window to the next, checking the current screen, the
 * parent and the owner's callback at each handover. The fixture keeps a plain coloured square in
 * the shared corner ornament picture so that its place can be checked by pixel.
 */
#include "render/interface_pictures.h"
#include "shell/windows/conversation_window.h"
#include "shell/windows/embedded_text_box.h"
#include "shell/windows/help_text_window.h"
#include "shell/windows/kanji_details_window.h"
#include "shell/windows/prop_text_window.h"

#include "tests/shell/windows/window_fixture.h"

#include <vector>

namespace {

using namespace window_fixture;

constexpr uint32_t ornament_colour = 0x00C0C0;

class LongTextKindsTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        corner_ornament_picture.create(20, 20, false);
        SDL_FillRect(corner_ornament_picture.surface(), nullptr, ornament_colour);
    }
    void TearDown() override
    {
        // The picture is a global shared with other tests, so its surface is released here.
        corner_ornament_picture.free_surface();
        WindowTest::TearDown();
    }
};

// A follow-up that records its openings.
class FollowUp : public BelowScreen {
public:
    void open_over(Screen* below) override
    {
        // Counted before the base class makes this the current screen, so a second opening from
        // the same window would show.
        ++openings;
        ModalScreen::open_over(below);
    }
    int openings = 0;
};

TEST_F(LongTextKindsTest, HelpPagesCloseOnEscapeOrAfterTheLastPage)
{
    struct Case {
        const char* keys;
        bool open;
        int page;
    };
    // Three pages of 7 text rows; one tick runs with the first key.
    const Case cases[] = {
        { "X", false, 0 },
        { "  X", false, 1 },
        { "      ", false, 2 },
        { "     ", true, 2 },
        { "E", true, 0 },
        { "q", true, 0 },
    };
    for (const Case& c : cases) {
        HelpTextWindow help;
        // In a help window a null text starts a new page, which gives three pages here; an empty
        // string, used in the next test, adds a blank line instead.
        help.add_text(" Page one")
            .add_text(nullptr)
            .add_text(" Page two")
            .add_text(nullptr)
            .add_text(" Three");
        // An earlier case can end with its help window still open, and that window is destroyed
        // with its round; the global is pointed at a live screen before the next opening.
        current_screen = &below;
        help.open_over(&below);
        keys(c.keys);
        EXPECT_EQ(current_screen == &help, c.open) << c.keys;
        EXPECT_EQ(help.page_index, c.page) << c.keys;
    }
}

TEST_F(LongTextKindsTest, HelpPagesAreFortyColumnsOfEightRowsWithTheOrnament)
{
    HelpTextWindow help;
    help.add_text(" Use the arrow keys to walk around.").add_text("").add_text("SPACE = Basic Action");
    EXPECT_TRUE(help.is_help_window());
    help.open_over(&below);
    // Shows the whole page at once, so the cells can be checked without running ticks.
    help.reveal_page();
    draw_now();
    // 40 x 8 cells, the frame's top-left tile at (64, 424): 7 text rows and the "^" row.
    EXPECT_EQ(help.window_x(), 64);
    EXPECT_EQ(help.window_y(), 424);
    EXPECT_EQ(help.text_rows(), 7);
    EXPECT_EQ(cells(80, 440, 40), padded(" Use the arrow keys to walk around.", 40));
    EXPECT_EQ(cells(80, 472, 40), padded("SPACE = Basic Action", 40));
    EXPECT_TRUE(shows_tile(64 + 16 * 41, 424 + 16 * 9, bottom_right));
    // The ornament covers the frame's corner from 34 pixels left of and above it.
    EXPECT_EQ(at(30, 390), ornament_colour);
    // The ornament is 20 pixels wide and high, so from (30, 390) it reaches (49, 409).
    EXPECT_EQ(at(49, 409), ornament_colour);
    EXPECT_EQ(at(29, 389), background);
}

TEST_F(LongTextKindsTest, AConversationHandsOverToItsFollowUpOnce)
{
    class Conversation : public ConversationWindow {
    public:
        void refill() override
        {
            // Runs at each opening, so the old line has to go first or the second opening would
            // show the text twice.
            clear_lines();
            ++fills;
            add_text("Will you buy my ship?");
        }
        int fills = 0;
    } talk;
    FollowUp menu;
    CountingCallback owner;
    talk.follow_up = &menu;
    talk.open_over(&below);
    talk.callback = &owner;
    EXPECT_EQ(talk.fills, 1);

    keys("X ");
    EXPECT_EQ(current_screen, &talk); // ESC does nothing; SPACE completed the page
    // The closing SPACE and one queued behind it in the same pump.
    ScreenDriver::tap(SDLK_SPACE, 0, ' ');
    ScreenDriver::tap(SDLK_SPACE, 0, ' ');
    ScreenDriver::step();
    EXPECT_EQ(current_screen, &menu);
    // The follow-up takes the conversation's place: its parent is the screen below, so closing it
    // would not bring the conversation back.
    EXPECT_EQ(menu.parent, &below);
    // The second queued SPACE must neither open the follow-up again nor call the owner twice.
    EXPECT_EQ(menu.openings, 1);
    EXPECT_EQ(owner.calls, 1);
    EXPECT_EQ(talk.closed, 1);

    // Without a follow-up it closes like any text window.
    talk.follow_up = nullptr;
    // The follow-up is still the current screen at this point, so the screen below is put back
    // before the reopening.
    current_screen = &below;
    talk.open_over(&below);
    // Reopening clears the closed flag and refills the text, so one object can be used again and
    // again.
    EXPECT_EQ(talk.closed, 0);
    EXPECT_EQ(talk.fills, 2);
    keys("  ");
    EXPECT_EQ(current_screen, &below);
}

TEST_F(LongTextKindsTest, AQuestionOpensItsFollowUpWhenReadAndClosesAfterIt)
{
    QuestionTextWindow question;
    FollowUp prompt;
    CountingCallback owner;
    question.add_text("Rest now?");
    question.follow_up = &prompt;
    question.open_over(&below);
    question.callback = &owner;

    // One character appears per tick: "Rest now?" is complete after 9, and the tenth tick opens
    // the follow-up.
    ticks(9); // 9 characters
    EXPECT_EQ(current_screen, &question);
    ticks(1);
    EXPECT_EQ(current_screen, &prompt);
    // Unlike a conversation, the question stays underneath as the follow-up's parent, although its
    // closed flag is already set.
    EXPECT_EQ(prompt.parent, &question);
    EXPECT_EQ(question.closed, 1);

    prompt.close();
    EXPECT_EQ(current_screen, &question);
    // Closing the prompt only uncovers the question. Its own next tick closes it and tells the
    // owner, without opening the prompt a second time.
    EXPECT_EQ(owner.calls, 0);
    ticks(1);
    EXPECT_EQ(current_screen, &below);
    EXPECT_EQ(owner.calls, 1);
    EXPECT_EQ(prompt.openings, 1);

    // Without a follow-up it waits for SPACE on its last page.
    question.follow_up = nullptr;
    question.open_over(&below);
    // Far more ticks than the 9 characters need, so the page is complete and the single SPACE
    // below closes the window.
    ticks(40);
    EXPECT_EQ(current_screen, &question);
    key(SDLK_SPACE, ' ');
    EXPECT_EQ(current_screen, &below);
}

TEST_F(LongTextKindsTest, AnEmbeddedBoxShowsItsFirstPageWholeAtEveryDraw)
{
    class Description : public EmbeddedTextBox {
    public:
        void refill() override
        {
            clear_lines();
            add_text(text.c_str());
        }
        std::string text = "Type the reading.";
    } box;
    below.draw();
    // The box is never opened and gets no ticks; drawing alone refills it and shows the page
    // complete. That is why the text changed below appears at the very next draw.
    box.draw();
    // 40 columns centred on x 400 with its top at y 48.
    EXPECT_EQ(cells(80, 64, 40), padded("Type the reading.", 40));
    // Forty columns and two frame tiles are 672 pixels wide; centred on 400 they start at 64.
    EXPECT_TRUE(shows_tile(64, 48, top_left));
    EXPECT_EQ(at(30, 14), ornament_colour);
    box.text = "Now the meaning.";
    box.draw();
    EXPECT_EQ(cells(80, 64, 40), padded("Now the meaning.", 40));
}

TEST_F(LongTextKindsTest, APropTextBoxShowsAllItsLinesAndGrowsWithThem)
{
    PropTextWindow box(448, 32);
    // Here a null text adds a blank line and not a page, so two paragraphs make three lines and
    // the box is three rows high.
    box.add_text("First paragraph.").add_text(nullptr).add_text("At 1, this.");
    EXPECT_EQ(box.line_count(), 3u);
    EXPECT_EQ(box.height_rows(), 3);
    below.draw();
    box.draw();
    // 20 x 3 cells in a frame at (448, 32); nothing waits to be revealed.
    EXPECT_TRUE(shows_tile(448, 32, top_left));
    EXPECT_TRUE(shows_tile(448 + 16 * 21, 32 + 16 * 4, bottom_right));
    EXPECT_EQ(at(448, 32 + 16 * 5), background);
    // Equal to the line count, so no line is left to reveal.
    EXPECT_EQ(box.reveal_line, 3);
    // Proportional text: 'F' (bits 1, 2 and 6) from x 464, then 'i' (bits 0 and 3 of its 4
    // pixels) from x 472.
    for (const auto& [x, ink] : std::vector<std::pair<int, bool>> { { 464, false }, { 465, true },
             { 466, true }, { 470, true }, { 472, true }, { 473, false }, { 475, true } })
        EXPECT_EQ(at(x, 48) == 0xFFFFFFu, ink) << x;
}

// Three kanji with their details, in the shape of a lesson of the study tables.
class Lesson : public KanjiDetailsList {
public:
    struct Entry {
        std::string kanji, keyword, reading;
        std::vector<std::string> notes;
    };
    std::vector<Entry> entries;
    int kanji_count() const override { return static_cast<int>(entries.size()); }
    const char* kanji(int i) const override { return entries[i].kanji.c_str(); }
    const char* keyword(int i) const override { return entries[i].keyword.c_str(); }
    const char* main_reading(int i) const override { return entries[i].reading.c_str(); }
    int note_count(int i) const override { return static_cast<int>(entries[i].notes.size()); }
    const char* note(int i, int k) const override { return entries[i].notes[k].c_str(); }
};

// The battle below: it counts its lighter updates, and its answer box child the keys.
class Battle : public BelowScreen {
public:
    class Box : public Screen {
    public:
        void draw() override { }
        void on_char(int character) override { typed.push_back(character); }
        std::vector<int> typed;
    } box;
    void update_secondary() override { ++secondary_updates; }
    int child_count() const override { return 1; }
    Screen* child_at(int) override { return &box; }
    int secondary_updates = 0;
};

class DetailsWindow : public KanjiDetailsWindow {
public:
    // An empty list accepts each kanji; otherwise it needs one flag per kanji of the lesson, since
    // it is indexed unchecked.
    bool member_accepted(int index) const override { return accepted.empty() || accepted[index]; }
    std::vector<bool> accepted;
};

class KanjiDetailsTest : public LongTextKindsTest {
protected:
    void SetUp() override
    {
        LongTextKindsTest::SetUp();
        lesson.entries = {
            { euc("日"), "sun", euc("ニチ"), { "The sun rises.", "Also a day." } },
            { euc("月"), "moon", euc("ゲツ"), { "The moon." } },
            { euc("火"), "fire", euc("カ"), {} },
        };
    }
    Lesson lesson;
    Battle battle;
    DetailsWindow window;
};

TEST_F(KanjiDetailsTest, ShowsTheKeywordReadingAndNotesOfTheSelectedKanji)
{
    current_screen = &battle;
    window.open(&battle, &lesson, 0);
    // The heading joins keyword and reading, and a blank line comes before each note, so two notes
    // give five lines.
    const std::vector<std::string> expected
        = { "  sun -- " + euc("ニチ"), "", "The sun rises.", "", "Also a day." };
    // The loop indexes expected by the window's line count, so the two sizes must agree before it
    // runs.
    ASSERT_EQ(window.line_count(), expected.size());
    for (uint32_t i = 0; i < window.line_count(); ++i)
        EXPECT_EQ(std::string(window.line(i)), expected[i]);

    draw_now();
    // The frame at (64, 96) grows with the five lines; the lines show at once.
    EXPECT_TRUE(shows_tile(64, 96, top_left));
    EXPECT_TRUE(shows_tile(64 + 16 * 31, 96 + 16 * 6, bottom_right));
    EXPECT_EQ(at(64, 96 + 16 * 7), background);
    EXPECT_EQ(window.reveal_line, 5);
    // The reading after "  sun -- ", 56 pixels of the test font's proportional widths.
    EXPECT_EQ(cell(80 + 56, 112), euc("ニ"));
    // The kanji row: 48x48 glyphs from x 128, 64 apart, at y 32; the selected one framed.
    EXPECT_EQ(at(128, 32), 0xFFFFFFu);
    // The glyph ends at (175, 79), and the frame's bottom-right tile starts at (176, 80). The 16
    // pixels between glyphs are just wide enough for that tile, so the second glyph at x 192 is
    // left uncovered.
    EXPECT_EQ(at(128 + 47, 32 + 47), 0xFFFFFFu);
    EXPECT_EQ(at(128 + 64, 32), 0xFFFFFFu);
    EXPECT_EQ(at(128 + 64 + 48, 32), background);
    EXPECT_TRUE(shows_tile(112, 16, top_left));
    EXPECT_TRUE(shows_tile(112 + 64, 16 + 64, bottom_right));
    EXPECT_EQ(at(30, 62), ornament_colour);
}

TEST_F(KanjiDetailsTest, ArrowsStepToAcceptedKanjiAndOtherKeysReachTheBattle)
{
    struct Case {
        std::vector<bool> accepted;
        int from;
        const char* keys;
        int index;
    };
    // 'L' and 'R' the arrows, 'T' TAB.
    const Case cases[] = {
        { {}, 0, "R", 1 },
        { {}, 0, "RRR", 2 },
        { {}, 0, "L", 0 },
        { {}, 2, "T", 0 },
        { { true, false, true }, 0, "R", 2 },
        { { true, false, true }, 2, "L", 0 },
        { { true, false, false }, 0, "R", 0 },
        { { false, false, true }, 2, "T", 2 },
        { { false, false, false }, 1, "T", 1 },
        { { false, true, true }, 2, "T", 1 },
    };
    for (const Case& c : cases) {
        window.accepted = c.accepted;
        current_screen = &battle;
        window.open(&battle, &lesson, c.from);
        keys(c.keys);
        EXPECT_EQ(window.kanji_index, c.index) << c.keys << " from " << c.from;
        // The three keywords start with different letters, so the first one after the indent shows
        // that the text was refilled for the new kanji.
        EXPECT_EQ(
            std::string(window.line(0)).substr(0, 3), "  " + lesson.entries[c.index].keyword.substr(0, 1));
    }
    // The arrows and TABs of the cases were used up by the details window; none of them reached
    // the answer box.
    EXPECT_TRUE(battle.box.typed.empty());

    // Letters, UP, DOWN, SPACE and ESC go on to the answer box in the order typed. ESC is passed
    // on as 27 and does not close the details window.
    keys("kUD X");
    EXPECT_EQ(battle.box.typed, (std::vector<int> { 'k', SDLK_UP, SDLK_DOWN, ' ', 27 }));
    EXPECT_EQ(current_screen, &window);
}

TEST_F(KanjiDetailsTest, TheBattleBelowKeepsItsLighterStep)
{
    current_screen = &battle;
    window.open(&battle, &lesson, 1);
    ticks(5);
    // Each tick gives the covered battle one lighter update and no full one, so it must keep
    // whatever has to go on under the window in update_secondary.
    EXPECT_EQ(battle.secondary_updates, 5);
    EXPECT_EQ(battle.updates, 0);
}

} // namespace
