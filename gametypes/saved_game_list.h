#pragma once

#include "shell/windows/framed_text.h"
#include "shell/windows/message_box.h"
#include "shell/windows/pair_list_menu.h"
#include "shell/windows/yes_no_prompt.h"
#include "state/save_slot_list.h"

#include <vector>

class GameType;
class GameTypeRegistry;

// The texts of the start menu's windows.
namespace start_menu_text {
constexpr const char* no_saved_games = "There are no saved games.";
constexpr const char* no_free_slots = "There are no free slots.";
constexpr const char* only_save = "Can't remove your only save!";
constexpr const char* nothing_to_recover = "No games that need recovery!";
constexpr const char* cannot_load = "Error: Game can not load.  Please report as bug.";
constexpr const char* cannot_write = "Error: Can't write the saved-games list.";
constexpr const char* cannot_read = "Error: Can't read the saved-games list.";
constexpr const char* migration_failed = "Error: The old saved game could not be copied.";
constexpr const char* remove_question = "Really delete saved game?";
// The second line of a record whose game type is unknown or whose number is broken.
constexpr const char* unknown_game_type = "(unknown game type)";
}

// The two lines a saved-games list shows for one record, 64 bytes each: "%04d  %s" with the
// save number and the label, and "   %s" with the title of its game type.
struct SavedGameLines {
    static constexpr size_t line_size = 64;

    void fill(const SaveSlotRecord& record, const GameTypeRegistry& registry);

    char first[line_size] = {};
    char second[line_size] = {};
};

// Opens the box in the place of the screen that answers with it: the screen closes (when it is
// current) and the box opens over what is current then.
void answer_with_box(MessageBox& box, ModalScreen& answering);

// Plays a game type with a record of its own, so that nothing the session does to the lists
// can touch it.
void play_saved_game(const GameType& game_type, SaveSlotRecord record);

// What every saved-games list holds: its own copy of the file, the registry its lines were made
// with, the two lines of each entry and the boxes it answers with.
struct SavedGameEntries {
    // Reads the file; the entries are then the listed records by place (place 1 first) or every
    // record in file order.
    enum class Order { by_place, in_file };
    int read_and_fill(const GameTypeRegistry& registry, Order order);
    // The record of entry k in the order of the last fill; -1 when k names none.
    int record_index(int entry) const;
    // Starts record `index` for the list: a record no game type can play answers with the load
    // error; otherwise it becomes the most recent game, the file is rewritten (a failed write
    // answers with the write error) and the game is played.
    void start_record(int index, ModalScreen& list);

    SaveSlotList slots;
    const GameTypeRegistry* registry = nullptr;
    Order order = Order::by_place;
    std::vector<SavedGameLines> lines;
    std::vector<TextPair> pairs;
    MessageBox load_error_box { start_menu_text::cannot_load };
    MessageBox write_error_box { start_menu_text::cannot_write };
};

// The listed saved games, two lines each and place 1 first, at x 16, y 16, 40 columns wide and
// 16 records high. Each opening reads the file into the list's own copy.
class SavedGameList : public PairListMenu {
public:
    SavedGameList();

    void fill_and_open(Screen* below, const GameTypeRegistry& registry);

    SavedGameEntries saved_games;
};

// "Select Other Saved Game": the chosen game becomes the most recent one and starts.
class SelectSavedGameList : public SavedGameList {
public:
    void on_choice(int entry) override;
    void select_saved_game(int entry);
};

// "Really delete saved game?" for one place of the remove list, opened on "No". Yes unlists
// the record (it stays in the file, recoverable) and rewrites the file.
class RemoveConfirmPrompt : public WideYesNoPrompt {
public:
    RemoveConfirmPrompt();

    void open_for(Screen* below, SaveSlotList& slots, int place);
    void on_yes() override;
    void confirm_remove_saved_game();

    SaveSlotList* slots = nullptr;
    int place = -1;
    MessageBox write_error_box { start_menu_text::cannot_write };
};

// "Remove Saved Game From List": the choice asks first.
class RemoveSavedGameList : public SavedGameList {
public:
    void on_choice(int entry) override;

    RemoveConfirmPrompt prompt;
};

// "Recover Removed Save Game": every record of the file, listed or not, in file order, 16 to a
// page. The chosen one becomes the most recent game and starts.
class RecoverSavedGameList : public PagedPairListMenu {
public:
    RecoverSavedGameList();

    void fill_and_open(Screen* below, const GameTypeRegistry& registry);
    void on_choice(int entry) override;
    void recover_saved_game(int entry);

    SavedGameEntries saved_games;
};
