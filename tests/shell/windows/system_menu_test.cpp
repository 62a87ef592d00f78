/*
 * Follows the player's choices from the system menu through its prompts, sliders and help pages
 * into the settings in memory and the files of the player folder. A typical test sets one settings
 * word, opens an entry, sends keys, checks the word, closes the menu and reads the file back. The
 * settings, save_number, current_screen and system_menu are shared by the tests, so the cases set
 * what they depend on before they start. Later tests compare the drawn rows cell by cell, and the
 * last one follows the fade that leads into the quit screen.
 */
#include "shell/screens/run_state.h"
#include "shell/windows/quit_screen.h"
#include "shell/windows/system_menu.h"
#include "state/save_files.h"
#include "state/settings.h"

#include "tests/shell/windows/window_fixture.h"
#include "tests/support/player_folder.h"

#include <vector>

namespace {

using namespace window_fixture;

// Supplies the steps common to the menu tests: opening an entry, and putting the shared save
// number back afterwards.
class SystemMenuTest : public SettingsWindowTest {
protected:
    void TearDown() override
    {
        // save_number outlives the test object. Left at 7, it would make a later test that quits
        // act on that save; -1 stands for no save.
        save_number = -1;
        SettingsWindowTest::TearDown();
    }

    // Opens the system menu over the stand-in screen and chooses entry k.
    void choose(int entry)
    {
        // Quitting leaves current_screen null and a failed case may leave any window in place, so
        // the start is set again here.
        current_screen = &below;
        system_menu.open_over(&below);
        choose_row(entry);
    }

    // Holds the files a test reads and writes. The settings file must not exist when a test
    // begins, as the test of closing without a change relies on it.
    PlayerFolder folder;
};

// The first option of a switch stores 0 and the second 1, so "No" stores 1 in the two training
// questions. A prompt opens on the stored option: with 1 stored, "TE" moves to the first and
// stores 0, while a bare "E" keeps 1. On the slider, "RRE" takes 4 to 6. ESC leaves the word as it
// was.
TEST_F(SystemMenuTest, EveryOptionIsChangedThroughItsPromptAndKeptInTheSettingsFile)
{
    struct Case {
        const char* what;
        int entry; // of the system menu
        const char* keys; // in the prompt or slider; 'L' 'R' 'U' 'D' arrows, 'T' TAB, 'E' Enter, 'X' ESC
        // Index of the setting in settings.words, used to prepare it and to check it in memory and
        // after reading the file.
        int word;
        int32_t before;
        int32_t after;
    };
    const Case cases[] = {
        { "Kana Training: No", 1, "TE", Settings::kana_review_blocked_word, 0, 1 },
        { "Kana Training: Yes", 1, "U ", Settings::kana_review_blocked_word, 1, 0 },
        { "Training Focus: No", 2, "RE", Settings::cave_training_focus_word, 0, 1 },
        { "Training Focus: opened on No, then Yes", 2, "LE", Settings::cave_training_focus_word, 1, 0 },
        { "Battle Typing Rate up two", 4, "RRE", Settings::battle_typing_rate_word, 4, 6 },
        { "Battle Typing Rate down one", 4, "D ", Settings::battle_typing_rate_word, 4, 3 },
        { "Kana Touchtype", 7, "RE", Settings::kana_input_mode_word, 0, 1 },
        { "Romaji", 7, "LE", Settings::kana_input_mode_word, 1, 0 },
        { "ESDF", 8, "DE", Settings::esdf_keys_word, 0, 1 },
        { "WASD", 8, "UE", Settings::esdf_keys_word, 1, 0 },
        { "HJKL", 9, "T ", Settings::hjkl_keys_word, 0, 1 },
        { "IJKL", 9, "TE", Settings::hjkl_keys_word, 1, 0 },
        { "Dvorak", 10, "RE", Settings::dvorak_word, 0, 1 },
        { "Dvorak marked, Enter keeps it", 10, "E", Settings::dvorak_word, 1, 1 },
        { "Default layout", 10, "LE", Settings::dvorak_word, 1, 0 },
        { "All Apostrophes", 11, "RE", Settings::apostrophe_word, 0, 1 },
        { "Default apostrophes", 11, "UE", Settings::apostrophe_word, 1, 0 },
        { "two TABs leave the word", 7, "TTE", Settings::kana_input_mode_word, 0, 0 },
        { "ESC leaves the word", 11, "RX", Settings::apostrophe_word, 0, 0 },
        { "ESC leaves the rate", 4, "RRX", Settings::battle_typing_rate_word, 4, 4 },
    };
    for (const Case& c : cases) {
        clear_settings();
        validate_tuning_settings();
        // Set after the two calls above, so that neither of them can overwrite the value the case
        // starts from.
        settings.words[c.word] = c.before;
        choose(c.entry);
        // Stops here if the entry opened nothing, since the keys would otherwise act on the menu
        // itself.
        ASSERT_NE(current_screen, &system_menu) << c.what;
        keys(c.keys);
        // Enter, space and ESC all lead back to the menu; closing that is a separate step.
        EXPECT_EQ(current_screen, &system_menu) << c.what;
        EXPECT_EQ(settings.words[c.word], c.after) << c.what << ": the change takes effect at once";
        // Closing the menu writes the settings file, which is read back below.
        keys("X");
        EXPECT_EQ(current_screen, &below) << c.what;
        // Drops the values in memory, so that the last check looks at what the file kept.
        clear_settings();
        ASSERT_TRUE(read_settings()) << c.what;
        EXPECT_EQ(settings.words[c.word], c.after) << c.what;
    }
}

TEST_F(SystemMenuTest, TrainerTuningLevelsAreKeptInTheSettingsFile)
{
    for (int k = 0; k < TrainerTuningScreen::setting_count; ++k) {
        clear_settings();
        validate_tuning_settings();
        // Slider k belongs to the k-th word after first_tuning_word and to label k. The three
        // orders must agree, or a level would be stored under another setting.
        const int word = Settings::first_tuning_word + k;
        const int32_t before = settings.words[word];
        choose(3);
        ASSERT_EQ(current_screen, &system_menu.trainer_tuning);
        choose_row(k);
        ASSERT_EQ(current_screen, &system_menu.trainer_tuning.sliders[k]);
        EXPECT_EQ(system_menu.trainer_tuning.sliders[k].label, TrainerTuningScreen::labels[k]);
        // One down, or one up from the bottom.
        const int32_t after = before > 1 ? before - 1 : before + 1;
        keys(before > 1 ? "LE" : "RE");
        EXPECT_EQ(current_screen, &system_menu.trainer_tuning);
        // The tuning screen lies between slider and menu, so ESC is needed twice: the first
        // returns to the menu, the second closes it and writes the file.
        keys("X");
        EXPECT_EQ(current_screen, &system_menu);
        keys("X");
        clear_settings();
        ASSERT_TRUE(read_settings());
        EXPECT_EQ(settings.words[word], after) << TrainerTuningScreen::labels[k];
    }
}

// The file is written in its full 4096 bytes on closing, even when none existed and no option was
// touched.
TEST_F(SystemMenuTest, ClosingTheMenuWritesTheSettingsEvenWithoutAChange)
{
    EXPECT_FALSE(folder.exists("playerdata/settings.qms"));
    system_menu.open_over(&below);
    keys("X");
    EXPECT_EQ(current_screen, &below);
    EXPECT_EQ(folder.read("playerdata/settings.qms").size(), 4096u);
}

TEST_F(SystemMenuTest, QuitGameWritesTheSettingsAndYesEndsTheSessionWithoutTheQuicksave)
{
    // Selects the files with 0007 in their names. Both kinds are created, to show that quitting
    // removes the quicksave and leaves the full save.
    save_number = 7;
    folder.write("playerdata/quicksave0007.qm", std::vector<uint8_t>(4096, 1));
    folder.write("playerdata/savestate0007.qm", std::vector<uint8_t>(4096, 2));
    // Changed in memory only, so finding it in the file while the prompt is still open proves that
    // the settings are written before the question is answered.
    settings.words[Settings::dvorak_word] = 1;
    choose(0);
    ASSERT_EQ(current_screen, &system_menu.quit_prompt);
    EXPECT_EQ(system_menu.quit_prompt.choice, YesNoPrompt::yes);
    EXPECT_EQ(word_at(folder.read("playerdata/settings.qms"), Settings::dvorak_word), 1) << "written first";

    keys("RE");
    EXPECT_EQ(current_screen, &system_menu) << "No goes back to the menu";
    EXPECT_TRUE(folder.exists("playerdata/quicksave0007.qm"));

    // The menu still stands on the quit entry, so Enter opens the prompt again. It is marked on
    // yes once more although no was chosen last, so the next Enter quits.
    keys("E");
    ASSERT_EQ(current_screen, &system_menu.quit_prompt);
    keys("E");
    // A null current screen is how these tests see that the session is over.
    EXPECT_EQ(current_screen, nullptr);
    EXPECT_FALSE(folder.exists("playerdata/quicksave0007.qm"));
    EXPECT_TRUE(folder.exists("playerdata/savestate0007.qm")) << "the full save stays";
}

TEST_F(SystemMenuTest, QuittingAStorylessGameDeletesNothing)
{
    // With no save, -1 must not be taken for slot 0: the quicksave numbered 0000 has to survive
    // quitting.
    save_number = -1;
    folder.write("playerdata/quicksave0000.qm", std::vector<uint8_t>(4096, 1));
    choose(0);
    keys("E");
    EXPECT_EQ(current_screen, nullptr);
    EXPECT_TRUE(folder.exists("playerdata/quicksave0000.qm"));
}

TEST_F(SystemMenuTest, OtherEntriesOpenTheTuningTheHelpPagesAndContinue)
{
    choose(3);
    EXPECT_EQ(current_screen, &system_menu.trainer_tuning);
    EXPECT_EQ(system_menu.trainer_tuning.selection, 0);
    EXPECT_EQ(system_menu.trainer_tuning.parent, &system_menu);
    keys("X");
    EXPECT_EQ(current_screen, &system_menu);
    keys("X");

    for (int entry : { 5, 6 }) {
        choose(entry);
        // Entry 5 is the general help and entry 6 the battle help. The first line tells the two
        // apart, and page 0 shows that the text opens at its beginning.
        HelpTextWindow& page = entry == 5 ? system_menu.general_help : system_menu.battle_help;
        ASSERT_EQ(current_screen, &page);
        EXPECT_EQ(page.page_index, 0);
        EXPECT_EQ(std::string(page.line(0)), entry == 5 ? " Welcome to Quillmoor!" : "      Basic Actions");
        keys("X");
        EXPECT_EQ(current_screen, &system_menu) << "a help page returns to the menu";
        keys("X");
    }
}

class OptionPromptTest : public SystemMenuTest {
protected:
    // Reads n cells of text row r in a box whose frame starts at (x, y). The border is one tile
    // thick, hence the 16 added to both; row 2 of a box at y = 260 lies at 260 + 16 + 32 = 308.
    static std::string row(int x, int y, int r, int n) { return cells(x + 16, y + 16 + 16 * r, n); }
};

TEST_F(OptionPromptTest, TheSwitchesDrawTheirOptionsWithTheBlinkingMark)
{
    // The second layout is stored, so the prompt must open with its mark there and not on the
    // first option.
    settings.words[Settings::dvorak_word] = 1;
    choose(10);
    draw_now();
    EXPECT_TRUE(shows_tile(224, 260, top_left));
    EXPECT_EQ(row(224, 260, 0, 20), padded("Use which layout?", 20));
    EXPECT_EQ(row(224, 260, 2, 20), "  Default  `Dvorak  ");
    keys("T");
    draw_now();
    EXPECT_EQ(row(224, 260, 2, 20), " `Default   Dvorak  ");
    // Long enough for the mark to go blank; the words keep their cells.
    ticks(33);
    draw_now();
    EXPECT_EQ(row(224, 260, 2, 20), "  Default   Dvorak  ") << "the mark blinks";
    keys("X");
    keys("X");

    // The box is as wide as its longest line needs and is centred by (48 − width) × 8: 28 cells
    // start at 160, the 40 cells of the apostrophe question at 64, and the 30 of the kana question
    // at 144.
    choose(7);
    draw_now();
    EXPECT_TRUE(shows_tile(160, 260, top_left));
    EXPECT_EQ(row(160, 260, 2, 28), padded(" `Romaji   Kana Touchtype  ", 28));
    // The first ESC closes the prompt and the second the menu.
    keys("XX");

    choose(11);
    draw_now();
    EXPECT_TRUE(shows_tile(64, 260, top_left));
    EXPECT_EQ(row(64, 260, 0, 40), "On some non-US keyboards, the apostrophe");
    EXPECT_EQ(row(64, 260, 1, 40), padded("isn't recognized.", 40));
    EXPECT_EQ(row(64, 260, 3, 40), padded("Treat other punctuation as apostrophes?", 40));
    EXPECT_EQ(row(64, 260, 5, 40), padded(" `Default (ignore)   All Apostrophes  ", 40));
    keys("XX");

    // The Yes/No questions are longer than the standard box: it widens to hold them, centred,
    // with Yes and No about its middle. Yes stands for 0.
    settings.words[Settings::kana_review_blocked_word] = 1;
    choose(1);
    draw_now();
    EXPECT_TRUE(shows_tile(144, 260, top_left));
    EXPECT_TRUE(shows_tile(144 + 16 * 31, 260, top_right));
    EXPECT_EQ(row(144, 260, 0, 30), " Block review of tested kana? ");
    EXPECT_EQ(row(144, 260, 2, 30), "        Yes       `No         ");
    keys("L");
    draw_now();
    EXPECT_EQ(row(144, 260, 2, 30), "       `Yes        No         ");
    keys("XX");
}

TEST_F(OptionPromptTest, TheOptionLinesOfEverySwitch)
{
    struct Case {
        // A reference to the menu's own prompt, so the table tests the real objects and copies
        // none.
        OptionPrompt& prompt;
        const char* first;
        const char* second;
        const char* plain;
    };
    const Case cases[] = {
        { system_menu.kana_input_prompt, " `Romaji   Kana Touchtype  ", "  Romaji  `Kana Touchtype  ",
            "  Romaji   Kana Touchtype  " },
        { system_menu.left_keys_prompt, " `WASD   ESDF  ", "  WASD  `ESDF  ", "  WASD   ESDF  " },
        { system_menu.right_keys_prompt, " `IJKL   HJKL  ", "  IJKL  `HJKL  ", "  IJKL   HJKL  " },
        { system_menu.layout_prompt, " `Default   Dvorak  ", "  Default  `Dvorak  ", "  Default   Dvorak  " },
        { system_menu.apostrophe_prompt, " `Default (ignore)   All Apostrophes  ",
            "  Default (ignore)  `All Apostrophes  ", "  Default (ignore)   All Apostrophes  " },
    };
    for (const Case& c : cases) {
        OptionPrompt& prompt = c.prompt;
        prompt.choice = YesNoPrompt::yes;
        // The mark replaces the space in front of the chosen option. The unmarked line therefore
        // has the same length, and blinking does not move the words.
        EXPECT_EQ(prompt.options_line(true), c.first);
        EXPECT_EQ(prompt.options_line(false), c.plain);
        prompt.choice = YesNoPrompt::no;
        EXPECT_EQ(prompt.options_line(true), c.second);
    }
}

// The arrows stop at both ends, but TAB goes round: from 10 it leads to 1, and "TT" from 9 passes
// 10 and ends on 1. In "RRRLq" the value goes from 4 up to 7 and back to 6, and 'q' changes
// nothing.
TEST_F(OptionPromptTest, TheSliderKeepsItsValueWithinOneToTen)
{
    struct Case {
        int32_t before;
        const char* keys;
        int shown; // the value before Enter
    };
    const Case cases[] = {
        { 10, "U", 10 },
        { 10, "R", 10 },
        { 10, "T", 1 },
        { 1, "L", 1 },
        { 1, "D", 1 },
        { 9, "TT", 1 },
        { 4, "RRRLq", 6 },
    };
    for (const Case& c : cases) {
        settings.words[Settings::battle_typing_rate_word] = c.before;
        choose(4);
        ValueSlider& slider = system_menu.typing_rate_slider;
        ASSERT_EQ(current_screen, &slider);
        EXPECT_EQ(slider.value(), c.before);
        keys(c.keys);
        EXPECT_EQ(slider.value(), c.shown) << c.before << " " << c.keys;
        // Enter stores the value shown, also where a key at the end of the range changed nothing.
        keys("E");
        EXPECT_EQ(settings.words[Settings::battle_typing_rate_word], c.shown);
        keys("X");
    }
}

TEST_F(OptionPromptTest, TheSliderShowsItsLabelAndMarksTheValue)
{
    // The mark stands in the space before the 4, so the numbers stay in place as it moves.
    settings.words[Settings::battle_typing_rate_word] = 4;
    choose(4);
    draw_now();
    EXPECT_TRUE(shows_tile(112, 480, top_left));
    EXPECT_EQ(row(112, 480, 0, 38), padded(" Slower<- Type ->Faster", 38));
    EXPECT_EQ(row(112, 480, 2, 38), padded("    1  2  3 `4  5  6  7  8  9  10", 38));
    // Moves the mark to 5 before waiting, so the blank phase is checked after a move too: no
    // number is marked.
    keys("T");
    ticks(40);
    draw_now();
    EXPECT_EQ(row(112, 480, 2, 38), padded("    1  2  3  4  5  6  7  8  9  10", 38)) << "the mark blinks";

    // A stray value in memory never moves the mark out of the line.
    ValueSlider stray("Stray", &settings.words[Settings::battle_typing_rate_word]);
    settings.words[Settings::battle_typing_rate_word] = 99;
    stray.open_over(&below);
    // 99 is brought down to the upper end, and -5 below up to the lower one.
    EXPECT_EQ(stray.value(), 10);
    settings.words[Settings::battle_typing_rate_word] = -5;
    // A slider keeps its own value until Enter, so it has to be opened again to take the changed
    // word.
    stray.close();
    stray.open_over(&below);
    EXPECT_EQ(stray.value(), 1);
    stray.close();
}

TEST_F(SystemMenuTest, AQuitScreenShowsItsMessageOnBlackAndEndsTheSession)
{
    QuitScreen quit("Thanks for playing.  Come back soon!");
    // Opening the quit screen makes its fade current, not the screen itself. The fade knows both
    // sides: the screen below that it starts from and the quit screen it leads to.
    quit.open_over(&below);
    // First the screen fades to black over 120 ticks; keys meanwhile do nothing.
    ASSERT_EQ(current_screen, &quit.fade);
    EXPECT_EQ(quit.parent, &below);
    EXPECT_EQ(quit.fade.target(), &quit);
    EXPECT_EQ(quit.fade.below_screen, &below);
    EXPECT_EQ(quit.fade.duration(), 120);
    draw_now();
    EXPECT_EQ(at(5, 5), background) << "the fade starts from the screen below";
    ticks(60);
    draw_now();
    EXPECT_EQ(at(5, 5), 0x101820u) << "half way to black";
    // A space would end the session on the quit screen; during the fade it must neither end it nor
    // shorten the fade.
    keys(" ");
    EXPECT_EQ(current_screen, &quit.fade);
    // 60 + 59 = 119 ticks leave the fade current, and the 120th hands over to the quit screen.
    ticks(59);
    EXPECT_EQ(current_screen, &quit.fade);
    ticks(1);
    ASSERT_EQ(current_screen, &quit);
    draw_now();
    EXPECT_EQ(at(5, 5), 0u) << "black instead of the screen below";
    // The length of the message in cells, with its double space counted as two. The frame position
    // and the text start both follow from it.
    const int cells_across = 36;
    EXPECT_TRUE(shows_tile(centred_box_x(cells_across), 276, top_left));
    EXPECT_EQ(
        cells(centred_box_x(cells_across) + 16, 292, cells_across), "Thanks for playing.  Come back soon!");
    // 'q' is ignored; the space ends the session, counted once, and the settings file has been
    // written by then.
    keys("q");
    EXPECT_EQ(current_screen, &quit);
    keys(" ");
    EXPECT_EQ(current_screen, nullptr);
    EXPECT_EQ(session_ended, 1);
    EXPECT_TRUE(folder.exists("playerdata/settings.qms"));

    // The count is shared, so it is set back before the second screen; otherwise the last check
    // would find 2.
    session_ended = 0;
    QuitScreen awake("Can't... stay... awake...");
    awake.open_over(&below);
    // Lets the whole fade pass first, because ESC would do nothing before the quit screen is
    // current.
    ticks(120);
    keys("X");
    EXPECT_EQ(current_screen, nullptr);
    EXPECT_EQ(session_ended, 1);
}

} // namespace
