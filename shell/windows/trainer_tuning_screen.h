#pragma once

#include "shell/windows/pair_list_menu.h"
#include "shell/windows/prop_text_window.h"
#include "shell/windows/value_slider.h"

// The eight levels of the review scheduler (settings words 10 to 17), each set on its own
// slider, with a box beside the list that explains the highlighted level. Entry k of 0 to 7
// edits word 10 + k; entry 8 closes the screen.
class TrainerTuningScreen : public DescribedListMenu {
public:
    static constexpr int setting_count = 8;
    static constexpr const char* const labels[setting_count + 1] = {
        "First-Sight Hit Significance",
        "Introduction Reinforcement Intensity",
        "Introduction Reinforcement Limit",
        "Reinforcement Miss Significance",
        "Correction Reinforcement Intensity",
        "Correction Reinforcement Limit",
        "Review Miss Significance",
        "Review Intensity",
        "Close Menu",
    };

    TrainerTuningScreen();

    void on_choice(int entry) override;
    bool uses_prop_font() const override;
    void refresh() override;
    Screen* description(int entry) override;
    // The list with every label kept inside its frame, then the highlighted level's box.
    void draw_window() override;

    // Fills the eight boxes once, at the first draw (the proportional font is loaded then).
    void fill_descriptions();
    // A box stands at y 80 unless its lines would run past the bottom of the frame; then it
    // rises until it ends there.
    static void place_description(PropTextWindow& box);

    ValueSlider sliders[setting_count];
    PropTextWindow descriptions[setting_count];
    bool descriptions_filled = false;
};
