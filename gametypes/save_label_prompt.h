#pragma once

#include "gametypes/saved_game_list.h"
#include "shell/windows/blinking_window.h"

// "Give the new saved game a label:" and the label typed under it (at most 30 characters of
// letters, digits, space and ! ' , - . _). ENTER adds the new game to the saved-games list,
// with the next save number and place 1, and plays it; ESC leaves without writing anything.
class SaveLabelPrompt : public BlinkingWindow {
public:
    static constexpr int label_size = 80;
    static constexpr int longest_label = 30;

    // The label becomes empty and the prompt opens over below for a game of this type.
    virtual void open_with_game_type(Screen* below, const GameType& game_type);

    void on_char(int character) override;
    // The prompt's keys, by the character they type.
    void on_key(int character);
    void draw_window() override;

    // What ENTER does, also for an empty label.
    void create_game();

    char label[label_size] = {};
    const GameType* game_type = nullptr;
    SaveSlotList slots;
    MessageBox no_free_slots_box { start_menu_text::no_free_slots };
    MessageBox write_error_box { start_menu_text::cannot_write };
    MessageBox read_error_box { start_menu_text::cannot_read };
};
