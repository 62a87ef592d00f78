#pragma once

#include "gametypes/game_type_chooser.h"
#include "gametypes/game_type_registry.h"
#include "gametypes/saved_game_list.h"
#include "shell/windows/list_menu.h"

// The first screen of the program and the one every game returns to, built anew by the main
// loop on every pass so that it always shows the saved-games list as the file holds it. Its
// entries depend on the listed (L) and stored (N) records:
//   "Continue Game Last Played"    when L >= 1
//   "Select Other Saved Game"      when L >= 2
//   "Start a New Game"             always
//   "Remove Saved Game From List"  when L >= 2
//   "Recover Removed Save Game"    when L < N
//   "Exit Quillmoor"               always
// Its lists and the new-game windows open over the screen below it, so closing any of them
// ends the main loop's pass; its message boxes open over the menu itself.
class StartMenu : public ListMenu {
public:
    static constexpr int most_entries = 6;

    StartMenu();

    // Opens as every list does, then converts an old single save and builds the entries.
    void open_over(Screen* below) override;
    void on_choice(int entry) override;
    // Reads the saved-games list and chooses the entries; returns how many there are.
    int build_items();

    GameTypeRegistry registry;
    SaveSlotList slots;
    CategoryMenu category_menu;
    SelectSavedGameList select_list;
    RemoveSavedGameList remove_list;
    RecoverSavedGameList recover_list;

private:
    enum class Entry { continue_game, select_other, new_game, remove, recover, exit };

    Entry entry_at(int index) const;
    void open_box(MessageBox& box);

    const char* texts_[most_entries] = {};
    bool has_continue_ = false;
    bool has_select_other_ = false;
    bool has_remove_ = false;
    bool has_recover_ = false;

    MessageBox no_saved_games_box_ { start_menu_text::no_saved_games };
    MessageBox no_free_slots_box_ { start_menu_text::no_free_slots };
    MessageBox only_save_box_ { start_menu_text::only_save };
    MessageBox nothing_to_recover_box_ { start_menu_text::nothing_to_recover };
    MessageBox load_error_box_ { start_menu_text::cannot_load };
    MessageBox migration_box_ { start_menu_text::migration_failed };
};
