#pragma once

#include "shell/windows/help_text_window.h"
#include "shell/windows/list_menu.h"
#include "shell/windows/option_prompt.h"
#include "shell/windows/trainer_tuning_screen.h"
#include "shell/windows/value_slider.h"
#include "shell/windows/yes_no_prompt.h"

// "Quit without saving?": Yes leaves the game at once, dropping the quicksave.
class QuitWithoutSavingPrompt : public QuitPrompt {
public:
    void on_yes() override;
};

// The options menu of the world and the battles. Every option is a settings word, changed
// at once through a prompt or slider; the settings file is written when the menu closes and
// before the quit prompt opens.
class SystemMenu : public ListMenu {
public:
    static constexpr int entry_total = 12;
    static constexpr const char* const entry_texts[entry_total] = {
        "Quit Game",
        "Kana Training",
        "Training Focus",
        "Trainer Tuning",
        "Battle Typing Rate",
        "General Help",
        "Battle Help",
        "Romaji/Kanatype Switch",
        "WASD/ESDF Switch",
        "IJKL/HJKL Switch",
        "Qwerty/Dvorak Switch",
        "Apostrophe Switch",
    };

    SystemMenu();

    void on_choice(int entry) override;
    // Writes the settings file, then closes as every screen does.
    void close() override;

    QuitWithoutSavingPrompt quit_prompt;
    OptionPrompt kana_training_prompt;
    OptionPrompt training_focus_prompt;
    TrainerTuningScreen trainer_tuning;
    ValueSlider typing_rate_slider;
    HelpTextWindow general_help;
    HelpTextWindow battle_help;
    OptionPrompt kana_input_prompt;
    OptionPrompt left_keys_prompt;
    OptionPrompt right_keys_prompt;
    OptionPrompt layout_prompt;
    OptionPrompt apostrophe_prompt;
};

extern SystemMenu system_menu;

// The Yes of "Quit without saving?": deletes the quicksave of the running game and ends the
// session (current_screen := null).
void quit_without_saving();
