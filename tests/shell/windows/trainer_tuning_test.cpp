/*
 * Checks the trainer tuning menu, where entry k opens slider k and that slider edits the settings
 * word first_tuning_word + k. Key letters drive the screen, and current_screen tells which window
 * is open. The last test needs no open menu: it only checks how a description box is placed for
 * its number of lines.
 */
#include "shell/windows/trainer_tuning_screen.h"
#include "state/settings.h"

#include "tests/shell/windows/window_fixture.h"

#include <string>

namespace {

using namespace window_fixture;

class TrainerTuningTest : public SettingsWindowTest {
protected:
    // Each test gets a new screen, so its descriptions start unfilled.
    TrainerTuningScreen tuning;
};

TEST_F(TrainerTuningTest, EachEntryOpensTheSliderOfItsOwnLevel)
{
    for (int k = 0; k < TrainerTuningScreen::setting_count; ++k) {
        tuning.open_over(&below);
        // choose_row counts down from the current selection, so each round relies on the reopened
        // menu starting at its first entry.
        choose_row(k);
        ASSERT_EQ(current_screen, &tuning.sliders[k]) << k;
        EXPECT_EQ(tuning.sliders[k].parent, &tuning);
        EXPECT_EQ(tuning.sliders[k].word, &settings.words[Settings::first_tuning_word + k]);
        EXPECT_EQ(std::string(tuning.sliders[k].label), TrainerTuningScreen::labels[k]);
        EXPECT_EQ(tuning.sliders[k].value(), TrainerTuning::default_levels[k]);
        keys("X");
        EXPECT_EQ(current_screen, &tuning);
        keys("X");
        EXPECT_EQ(current_screen, &below);
    }
    EXPECT_EQ(std::string(TrainerTuningScreen::labels[3]), "Reinforcement Miss Significance");
    EXPECT_EQ(std::string(TrainerTuningScreen::labels[4]), "Correction Reinforcement Intensity");

    // "Close Menu", the last entry, closes the screen; up from the first entry reaches it.
    tuning.open_over(&below);
    keys("UE");
    EXPECT_EQ(current_screen, &below);
}

TEST_F(TrainerTuningTest, ALevelOfTenOpensMarkedAtTenAndEnterKeepsIt)
{
    // The level is set before the slider opens, because the test is about the mark it opens with.
    settings.words[Settings::first_tuning_word + 6] = 10;
    tuning.open_over(&below);
    keys("DDDDDDE");
    ASSERT_EQ(current_screen, &tuning.sliders[6]);
    draw_now();
    // The mark stands directly before the chosen level. The compared 33 characters end with "10";
    // the last five cells are left out.
    EXPECT_EQ(cells(128, 528, 38).substr(0, 33), "    1  2  3  4  5  6  7  8  9 `10");
    // Right must not move past 10, the highest level, before Enter stores the value.
    keys("RE");
    EXPECT_EQ(settings.words[Settings::first_tuning_word + 6], 10);
    EXPECT_EQ(current_screen, &tuning);
}

TEST_F(TrainerTuningTest, TheHighlightedLevelIsExplainedBesideTheList)
{
    tuning.open_over(&below);
    EXPECT_FALSE(tuning.descriptions_filled);
    draw_now();
    ASSERT_TRUE(tuning.descriptions_filled) << "filled at the first draw";
    EXPECT_TRUE(shows_tile(64, 80, top_left));
    EXPECT_TRUE(shows_tile(432, 80, top_left)) << "the box of the first level";

    // Five paragraphs a box, one empty line between them, each of the four after the first
    // beginning as the learner reads them.
    for (int k = 0; k < TrainerTuningScreen::setting_count; ++k) {
        const PropTextWindow& box = tuning.descriptions[k];
        std::vector<std::string> starts;
        // Starting as true makes the first line of the box count as the start of a paragraph.
        bool after_blank = true;
        for (uint32_t i = 0; i < box.line_count(); ++i) {
            const std::string line = box.line(i);
            if (line.empty()) {
                after_blank = true;
            } else if (after_blank) {
                starts.push_back(line);
                after_blank = false;
            }
        }
        ASSERT_EQ(starts.size(), 5u) << TrainerTuningScreen::labels[k];
        // starts[0] is the introduction, so prefix p belongs to starts[p + 1]. A search with rfind
        // from position 0 can match only there, so a result of 0 means the line begins with the
        // prefix.
        const char* prefixes[] = { "At 1, ", "At 10, ", "Turn up if: ", "Turn down if: " };
        for (int p = 0; p < 4; ++p)
            EXPECT_EQ(starts[static_cast<size_t>(p + 1)].rfind(prefixes[p], 0), 0u)
                << k << ": " << starts[p + 1];
        // The box stands inside the frame.
        EXPECT_LE(box.window_y() + 16 * (static_cast<int>(box.line_count()) + 2), 600) << k;
    }
    EXPECT_EQ(std::string(tuning.descriptions[0].line(0)).rfind("This is a measure of how important", 0), 0u);

    // With "Close Menu" highlighted no box is drawn.
    keys("U");
    // Up from the first entry wraps to the last, which has no level to explain.
    ASSERT_EQ(tuning.selection, 8);
    draw_now();
    EXPECT_EQ(at(440, 88), background);
    keys("D");
    draw_now();
    EXPECT_TRUE(shows_tile(432, 80, top_left));
}

TEST_F(TrainerTuningTest, ALongDescriptionRisesToEndAtTheBottomOfTheFrame)
{
    struct Case {
        int lines;
        int top;
    };
    // A box is 16 * (lines + 2) pixels high and should end by y 600. With 30 lines, 80 + 512 = 592
    // fits; 31 lines need 528, so the top rises to 72. With 40 lines the top would be -72 and is
    // held at 0.
    const Case cases[] = { { 5, 80 }, { 30, 80 }, { 31, 72 }, { 33, 40 }, { 40, 0 } };
    for (const Case& c : cases) {
        PropTextWindow box;
        for (int i = 0; i < c.lines; ++i)
            box.add_text("x");
        TrainerTuningScreen::place_description(box);
        EXPECT_EQ(box.top, c.top) << c.lines;
    }
}

} // namespace
