/*
 * Drives the yes/no prompts and message boxes with keys and checks what they answer, whom they
 * tell and what they draw. Question records its answers before passing them to YesNoPrompt, and a
 * counting callback shows how often a closing was reported, so a doubled or lost answer is seen.
 * Several tests queue two keys before one step, to prove that a box which has just closed or
 * handed over ignores what was waiting behind. The drawing tests read tiles and cells back at
 * fixed pixel positions.
 */
#include "shell/windows/message_box.h"
#include "shell/windows/yes_no_prompt.h"

#include "tests/shell/windows/window_fixture.h"

#include <vector>

namespace {

using namespace window_fixture;

// A prompt that records its answers and closes on them.
class Question : public YesNoPrompt {
public:
    // The four leading spaces are part of the question and appear in the first row of the box.
    Question()
        : YesNoPrompt("    Rest now?")
    {
    }
    // Records first and then lets the base class act, because that call is what closes the prompt.
    void on_yes() override
    {
        answers.push_back("yes");
        YesNoPrompt::on_yes();
    }
    void on_no() override
    {
        answers.push_back("no");
        YesNoPrompt::on_no();
    }
    // Kept in the order given, so a second answer would show as an extra entry.
    std::vector<std::string> answers;
};

class PromptTest : public WindowTest {
protected:
    // The three rows of the standard box: 20 cells from (240, 276).
    static std::string prompt_row(int r) { return cells(240, 276 + 16 * r, 20); }
};

// TAB switches between the answers, so "TT" is back on yes. The arrows set one instead: right and
// down mark no, left and up mark yes, and "RRR" stays on no. ESC closes without an answer and
// leaves the mark where it was. In "XE" the Enter comes after the closing and must record nothing.
TEST_F(PromptTest, KeysMarkAnAnswerAndEnterOrSpaceGivesItOnce)
{
    struct Case {
        const char* keys;
        int choice;
        std::vector<std::string> answers;
        bool open;
    };
    // 'U' 'D' 'L' 'R' arrows, 'T' TAB, 'E' Enter, 'X' ESC.
    const Case cases[] = {
        { "", YesNoPrompt::yes, {}, true },
        { "E", YesNoPrompt::yes, { "yes" }, false },
        { "TE", YesNoPrompt::no, { "no" }, false },
        { "TT", YesNoPrompt::yes, {}, true },
        { "TTE", YesNoPrompt::yes, { "yes" }, false },
        { "R ", YesNoPrompt::no, { "no" }, false },
        { "D", YesNoPrompt::no, {}, true },
        { "RL", YesNoPrompt::yes, {}, true },
        { "DU", YesNoPrompt::yes, {}, true },
        { "RRR", YesNoPrompt::no, {}, true },
        { "RX", YesNoPrompt::no, {}, false },
        { "XE", YesNoPrompt::yes, {}, false },
        { "q", YesNoPrompt::yes, {}, true },
    };
    for (const Case& c : cases) {
        Question prompt;
        CountingCallback told;
        open_with_callback(prompt, told);
        keys(c.keys);
        EXPECT_EQ(prompt.choice, c.choice) << c.keys;
        EXPECT_EQ(prompt.answers, c.answers) << c.keys;
        EXPECT_EQ(current_screen == &prompt, c.open) << c.keys;
        // The callback runs once when the prompt closes, also after ESC, and not while it is still
        // open.
        EXPECT_EQ(told.calls, c.open ? 0 : 1) << c.keys;
    }
}

TEST_F(PromptTest, AnAnswerQueuedBehindTheAnsweringKeyIsNotGiven)
{
    Question prompt;
    CountingCallback told;
    open_with_callback(prompt, told);
    // Both keys are queued before the single step, so the space is already waiting when Enter
    // closes the prompt. It must neither answer again nor run the callback a second time.
    ScreenDriver::tap(SDLK_RETURN);
    ScreenDriver::tap(SDLK_SPACE, 0, ' ');
    ScreenDriver::step();
    EXPECT_EQ(prompt.answers, (std::vector<std::string> { "yes" }));
    EXPECT_EQ(told.calls, 1);
}

TEST_F(PromptTest, OpeningWithAChoiceMarksIt)
{
    Question prompt;
    // The prompt is opened with no, closed, then opened plainly: the plain opening goes back to
    // yes and does not keep the earlier choice.
    prompt.open_with_choice(&below, YesNoPrompt::no);
    EXPECT_EQ(prompt.choice, YesNoPrompt::no);
    EXPECT_EQ(prompt.blink_phase, 1);
    prompt.close();
    prompt.open_over(&below);
    EXPECT_EQ(prompt.choice, YesNoPrompt::yes);
}

TEST_F(PromptTest, TheStandardBoxShowsTheQuestionAndTheBlinkingMark)
{
    Question prompt;
    prompt.open_over(&below);
    // The mark is visible one tick after opening. Moving it with TAB shows it at the new place,
    // and 32 ticks later its cell is blank, with the words unmoved.
    ticks(1);
    draw_now();
    // 20 x 3 cells in a frame at (224, 260).
    EXPECT_TRUE(shows_tile(224, 260, top_left));
    EXPECT_TRUE(shows_tile(224 + 16 * 21, 260 + 16 * 4, bottom_right));
    EXPECT_EQ(prompt_row(0), padded("    Rest now?", 20));
    EXPECT_EQ(prompt_row(1), padded("", 20));
    EXPECT_EQ(prompt_row(2), "   `Yes       No    ");
    key(SDLK_TAB);
    draw_now();
    EXPECT_EQ(prompt_row(2), "    Yes      `No    ");
    ticks(32);
    draw_now();
    EXPECT_EQ(prompt_row(2), "    Yes       No    ");
    // With another screen on top the prompt shows its mark steadily, although no tick has passed
    // since it was blank. draw() is called directly because the prompt is no longer the current
    // screen.
    BelowScreen over;
    over.open_over(&prompt);
    prompt.draw();
    EXPECT_EQ(prompt_row(2), "    Yes      `No    ");
}

TEST_F(PromptTest, AWidePromptCentresItsOptionsInItsWidth)
{
    // The line of options is as long as the given width, here 20 cells, and the mark takes the
    // cell before the chosen word. Drawn without the mark, that cell is a space, so nothing
    // shifts.
    WideYesNoPrompt prompt("Save?", 20);
    EXPECT_EQ(prompt.options_line(true), "  `Yes        No    ");
    prompt.choice = YesNoPrompt::no;
    EXPECT_EQ(prompt.options_line(true), "   Yes       `No    ");
    EXPECT_EQ(prompt.options_line(false), "   Yes        No    ");
    prompt.open_with_choice(&below, YesNoPrompt::no);
    draw_now();
    // (w + 2) x 5 tiles at ((48 - w) x 8, 260).
    EXPECT_TRUE(shows_tile(224, 260, top_left));
    EXPECT_EQ(cells(240, 308, 20), "   Yes       `No    ");

    // Narrow and over-wide prompts stay inside the frame.
    WideYesNoPrompt narrow("Go?", 6);
    EXPECT_EQ(narrow.options_line(true), "      ");
    // 60 cells are cut to the 48 the frame has room for. With its two border tiles the box is then
    // 50 tiles wide, from x = 0 to the tile at 49 × 16 = 784.
    WideYesNoPrompt wide("Go?", 60);
    wide.open_over(&below);
    draw_now();
    EXPECT_TRUE(shows_tile(0, 260, top_left));
    EXPECT_TRUE(shows_tile(784, 260, top_right));
}

TEST_F(PromptTest, TheQuitPromptExplainsWhatQuittingLoses)
{
    QuitPrompt prompt;
    // Opening the quit prompt draws two boxes: the standard one with the question, and a larger
    // one above it with the explanation, of which the first and last rows are checked.
    prompt.open_over(&below);
    draw_now();
    EXPECT_EQ(prompt_row(0), padded("Quit without saving?", 20));
    // 36 x 11 tiles at (112, 84), nine rows of 34 cells from (128, 100).
    EXPECT_TRUE(shows_tile(112, 84, top_left));
    EXPECT_TRUE(shows_tile(112 + 16 * 35, 84 + 16 * 10, bottom_right));
    EXPECT_EQ(cells(128, 100, 34), padded("This won't save your game.", 34));
    EXPECT_EQ(cells(128, 100 + 16 * 8, 34), padded("bug.", 34));
}

TEST_F(PromptTest, AMessageBoxIsCentredAndClosesOnSpaceOrEscape)
{
    struct Case {
        int key;
        bool closes;
    };
    // Enter answers a yes/no prompt but does not close a message box.
    const Case cases[] = { { SDLK_SPACE, true }, { SDLK_ESCAPE, true }, { SDLK_RETURN, false },
        { 'q', false }, { SDLK_LEFT, false } };
    for (const Case& c : cases) {
        MessageBox box("Empty!");
        CountingCallback told;
        open_with_callback(box, told);
        key(c.key, c.key == SDLK_SPACE ? ' ' : 0);
        EXPECT_EQ(current_screen == &below, c.closes) << c.key;
        EXPECT_EQ(told.calls, c.closes ? 1 : 0) << c.key;
        // The same key once more: a box already closed must not report again, and a key that was
        // ignored stays ignored.
        key(c.key, c.key == SDLK_SPACE ? ' ' : 0);
        EXPECT_EQ(told.calls, c.closes ? 1 : 0) << c.key;
    }

    MessageBox box("Empty!");
    box.open_over(&below);
    draw_now();
    // 8 x 3 tiles at (336, 276), the text from (352, 292).
    EXPECT_TRUE(shows_tile(336, 276, top_left));
    EXPECT_TRUE(shows_tile(336 + 16 * 7, 276 + 16 * 2, bottom_right));
    // The first pixel right of the eight tiles is untouched, so the frame is no wider than the
    // text needs.
    EXPECT_EQ(at(336 + 16 * 8, 276), background);
    EXPECT_EQ(cells(352, 292, 6), "Empty!");
}

TEST_F(PromptTest, AMessageWiderThanTheFrameStartsAtTheLeftEdge)
{
    // The frame starts at (48 − cells) × 8, so 12 kana begin at 288 and an empty text gives two
    // border tiles at 384. From 48 cells on it starts at 0, and a longer text is cut to 48.
    const struct {
        std::string text;
        int frame_x;
        int cells;
    } cases[] = {
        { std::string(48, 'm'), 0, 48 },
        { std::string(60, 'm'), 0, 48 },
        { euc("セーブできませんでした。"), 288, 12 },
        { "", 384, 0 },
    };
    for (const auto& c : cases) {
        MessageBox box(c.text.c_str());
        box.open_over(&below);
        draw_now();
        EXPECT_TRUE(shows_tile(c.frame_x, 276, top_left)) << c.text;
        EXPECT_TRUE(shows_tile(c.frame_x + 16 * (c.cells + 1), 276, top_right)) << c.text;
        // A frame at x = 0 has no pixel to its left to look at.
        if (c.frame_x > 0) {
            EXPECT_EQ(at(c.frame_x - 1, 276), background) << c.text;
        }
        // Lengths here are bytes, not cells: the kana text has 24 bytes for its 12 cells. Only the
        // text of 60 letters has to be shortened before comparing.
        EXPECT_EQ(
            cells(c.frame_x + 16, 292, c.cells), c.text.substr(0, c.text.size() == 60 ? 48 : c.text.size()));
    }
}

// With a follow-up set, closing the box opens the follow-up over the same parent, marked on yes,
// and the callback is not run.
TEST_F(PromptTest, AChainedMessageBoxHandsOverToItsFollowUp)
{
    Question follow_up;
    ChainedMessageBox box("You found a key.");
    CountingCallback told;
    box.follow_up = &follow_up;
    open_with_callback(box, told);
    ScreenDriver::tap(SDLK_SPACE, 0, ' ');
    // Waits behind the space in the same step. If it reached the follow-up, that would close at
    // once and the screen below would be current.
    ScreenDriver::tap(SDLK_ESCAPE);
    ScreenDriver::step();
    EXPECT_EQ(current_screen, &follow_up);
    EXPECT_EQ(follow_up.parent, &below);
    EXPECT_EQ(follow_up.choice, YesNoPrompt::yes);
    EXPECT_EQ(told.calls, 0);

    // Without a follow-up the same box closes like a plain message box and reports to its
    // callback.
    box.follow_up = nullptr;
    open_with_callback(box, told);
    key(SDLK_ESCAPE);
    EXPECT_EQ(current_screen, &below);
    EXPECT_EQ(told.calls, 1);
}

} // namespace
