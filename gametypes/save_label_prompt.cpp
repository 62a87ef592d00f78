#include "gametypes/save_label_prompt.h"

#include "gametypes/game_type.h"
#include "shell/windows/frame_style.h"
#include "shell/windows/framed_text.h"

#include <cstring>

namespace {

bool accepted_in_label(int character)
{
    if ((character >= '0' && character <= '9') || (character >= 'A' && character <= 'Z')
        || (character >= 'a' && character <= 'z'))
        return true;
    return character != 0 && strchr(" !',-._", character) != nullptr;
}

}

void SaveLabelPrompt::open_with_game_type(Screen* below, const GameType& chosen)
{
    game_type = &chosen;
    memset(label, 0, sizeof label);
    BlinkingWindow::open_over(below);
}

void SaveLabelPrompt::on_char(int character) { on_key(character); }

void SaveLabelPrompt::on_key(int character)
{
    // Keys queued behind the one that closed the prompt must not reach it.
    if (current_screen != this)
        return;
    const size_t length = strlen(label);
    if (character > 0 && character < 128 && accepted_in_label(character)) {
        if (length < longest_label)
            label[length] = static_cast<char>(character);
    } else if (character == 8 || character == 127) {
        if (length > 0)
            label[length - 1] = 0;
    } else if (character == 27) {
        close();
    } else if (character == '\r') {
        create_game();
    }
}

void SaveLabelPrompt::create_game()
{
    if (!game_type || !game_type->has_identifier()) {
        close();
        return;
    }
    // A list that is there but cannot be read must not be written over: its games would be lost
    // and the new one would take the save number of an old one.
    if (!slots.read() && !games_list_absent()) {
        answer_with_box(read_error_box, *this);
        return;
    }
    switch (slots.add(label, game_type->identifier())) {
    case SaveSlotList::AddResult::full:
        answer_with_box(no_free_slots_box, *this);
        return;
    case SaveSlotList::AddResult::not_written:
        answer_with_box(write_error_box, *this);
        return;
    case SaveSlotList::AddResult::added:
        break;
    }
    close();
    play_saved_game(*game_type, slots.at(slots.count() - 1));
}

void SaveLabelPrompt::draw_window()
{
    char label_line[label_size + 2];
    strcpy(label_line, label);
    if (mark_shown())
        strcat(label_line, "_");
    draw_cell_frame(current_frame_style, 128, 268, 32, 2);
    draw_cell_row(144, 284, "Give the new saved game a label:", 32);
    draw_cell_row(144, 300, label_line, 32);
}
