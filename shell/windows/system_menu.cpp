/*
 * Runs the system menu, whose entries open prompts, a slider, help windows and further settings
 * over it. The prompts hold pointers into the settings, so an answer changes the word in memory at
 * once. The menu writes the settings file when it closes, or before it opens the quit prompt, so
 * several changes can share one write.
 */
#include "shell/windows/system_menu.h"

#include "shell/windows/help_window.h"
#include "state/save_files.h"
#include "state/settings.h"

namespace {

// Returns an address rather than a value, so that the prompts edit the live settings.
int32_t* settings_word_at(int word) { return &settings.words[word]; }

// The empty third line separates the explanation from the question. With the question, a blank and
// the options, these fill the 6 rows given to apostrophe_prompt.
constexpr const char* const apostrophe_lead_lines[]
    = { "On some non-US keyboards, the apostrophe", "isn't recognized.", "" };

} // namespace

SystemMenu system_menu;

void QuitWithoutSavingPrompt::on_yes() { quit_without_saving(); }

void quit_without_saving()
{
    // The quicksave goes first, so none remains after this exit. Clearing the current screen
    // directly means that no screen's close runs here, including the menu's.
    delete_quicksave();
    current_screen = nullptr;
}

SystemMenu::SystemMenu()
    : kana_training_prompt(
        "Block review of tested kana?", settings_word_at(Settings::kana_review_blocked_word))
    , training_focus_prompt(
          "Focus training on next cave?", settings_word_at(Settings::cave_training_focus_word))
    , typing_rate_slider(" Slower<- Type ->Faster", settings_word_at(Settings::battle_typing_rate_word))
    , kana_input_prompt("Use which kana input method?", settings_word_at(Settings::kana_input_mode_word),
          "Romaji", "Kana Touchtype", 160, 28, 3)
    , left_keys_prompt("Which left-hand direction keys?", settings_word_at(Settings::esdf_keys_word), "WASD",
          "ESDF", 128, 32, 3)
    , right_keys_prompt("Which right-hand direction keys?", settings_word_at(Settings::hjkl_keys_word),
          "IJKL", "HJKL", 128, 32, 3)
    , layout_prompt(
          "Use which layout?", settings_word_at(Settings::dvorak_word), "Default", "Dvorak", 224, 20, 3)
    , apostrophe_prompt("Treat other punctuation as apostrophes?",
          settings_word_at(Settings::apostrophe_word), "Default (ignore)", "All Apostrophes", 64, 40, 6,
          apostrophe_lead_lines, 3)
{
    lay_out(entry_texts, entry_total, 320, 32, 24);
}

void SystemMenu::on_choice(int entry)
{
    // The case numbers are positions in the list of entry texts, so moving or inserting an entry
    // there means renumbering here.
    switch (entry) {
    case 0:
        // Quitting ends the game without closing the menu, so the options are written first.
        (void)write_settings();
        // The choice is passed explicitly, so this prompt starts on Yes every time, unlike the
        // option prompts, which start from their stored word.
        quit_prompt.open_with_choice(this, YesNoPrompt::yes);
        break;
    case 1:
        kana_training_prompt.open_over(this);
        break;
    case 2:
        training_focus_prompt.open_over(this);
        break;
    case 3:
        trainer_tuning.open_over(this);
        break;
    case 4:
        typing_rate_slider.open_over(this);
        break;
    case 5:
        // The pages are built at their first showing, once the fonts are loaded.
        if (general_help.line_count() == 0)
            welcome_help_page(general_help);
        general_help.open_over(this);
        break;
    case 6:
        // A window that already has lines is opened as it stands, so its pages are built once and
        // reused.
        if (battle_help.line_count() == 0)
            battle_help_page(battle_help);
        battle_help.open_over(this);
        break;
    case 7:
        kana_input_prompt.open_over(this);
        break;
    case 8:
        left_keys_prompt.open_over(this);
        break;
    case 9:
        right_keys_prompt.open_over(this);
        break;
    case 10:
        layout_prompt.open_over(this);
        break;
    case 11:
        apostrophe_prompt.open_over(this);
        break;
    // Every entry from 12 on leaves the menu, and with it writes the settings.
    default:
        close();
        break;
    }
}

void SystemMenu::close()
{
    // A failed write is not reported here; the menu closes anyway.
    (void)write_settings();
    // The base version is named because a plain close() would call this override again without
    // end.
    ListMenu::close();
}
