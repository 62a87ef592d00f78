/*
 * Shows saved games as menu entries of two lines and starts, removes or recovers the chosen one.
 * Opening a list reads the slots and builds the texts; a chosen entry is then turned back into a
 * record index, by place or by file order, before its record is used. Starting a game marks its
 * record most recent and writes the list before the menu closes and play begins. When a step
 * fails, a message box takes the menu's place.
 */
#include "gametypes/saved_game_list.h"

#include "base/euc_text.h"
#include "gametypes/game_type_registry.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int list_rows = 16;

// Sets the geometry every saved-games list shares.
void place_list(ListMenu& list)
{
    list.x = 16;
    list.y = 16;
    list.columns = 40;
    list.rows = list_rows;
}

// Copies the text after the prefix already in line, cut to the line without splitting a
// two-byte character.
void append_cut(char* line, size_t size, std::string_view text)
{
    const size_t used = strlen(line);
    // One byte is kept for the final zero. The prefix must already end within size, since this
    // unsigned subtraction would wrap otherwise. After "0007  " six bytes are used, which leaves
    // size - 7 for the text.
    const size_t kept = euc_cut_length(text.data(), text.size(), size - 1 - used);
    memcpy(line + used, text.data(), kept);
    line[used + kept] = 0;
}

}

void SavedGameLines::fill(const SaveSlotRecord& record, const GameTypeRegistry& registry)
{
    const int number = record.number();
    // Number 7 is shown as 0007; a negative number means the record has none to show.
    if (number >= 0)
        snprintf(first, line_size, "%04d  ", number);
    else
        snprintf(first, line_size, "????  ");
    append_cut(first, line_size, record.label());

    // Null for a type the registry does not know; the entry is still listed, with a substitute
    // title.
    const GameType* game_type = registry.game_type(record);
    snprintf(second, line_size, "   ");
    append_cut(second, line_size, game_type ? game_type->title() : start_menu_text::unknown_game_type);
}

void answer_with_box(MessageBox& box, ModalScreen& answering)
{
    // Closing comes first because current_screen is read afterwards: the box opens over the screen
    // that is current by then.
    answering.close();
    box.open_over(current_screen);
}

void play_saved_game(const GameType& game_type, SaveSlotRecord record) { game_type.play(record); }

int SavedGameEntries::read_and_fill(const GameTypeRegistry& games, Order fill_order)
{
    registry = &games;
    order = fill_order;
    // A list that cannot be read shows no records.
    (void)slots.read();
    const int count = order == Order::by_place ? slots.count_listed() : slots.count();
    // Both vectors get their full size before the loop, so nothing moves while entry_lines refers
    // into them. Entries start out blank, and one without a record stays so.
    lines.assign(static_cast<size_t>(count), SavedGameLines {});
    pairs.assign(static_cast<size_t>(count), TextPair {});
    for (int entry = 0; entry < count; ++entry) {
        SavedGameLines& entry_lines = lines[static_cast<size_t>(entry)];
        const int index = record_index(entry);
        if (index >= 0)
            entry_lines.fill(slots.at(index), games);
        pairs[static_cast<size_t>(entry)] = TextPair { entry_lines.first, entry_lines.second };
    }
    return count;
}

// Gives -1 for an entry outside the list. In file order entry 2 is simply record 2; by place it is
// whichever record holds position 2.
int SavedGameEntries::record_index(int entry) const
{
    if (order == Order::in_file)
        return entry >= 0 && entry < slots.count() ? entry : -1;
    return entry >= 0 && entry < slots.count_listed() ? slots.index_at_position(entry) : -1;
}

void SavedGameEntries::start_record(int index, ModalScreen& list)
{
    const GameType* game_type = registry ? registry->game_type(slots.at(index)) : nullptr;
    if (!game_type) {
        answer_with_box(load_error_box, list);
        return;
    }
    // The same index is used again for play below, so this call has to leave the record at its
    // index.
    slots.make_most_recent(index);
    // A failed write ends here, before the game starts.
    if (!slots.write()) {
        answer_with_box(write_error_box, list);
        return;
    }
    list.close();
    play_saved_game(*game_type, slots.at(index));
}

SavedGameList::SavedGameList() { place_list(*this); }

void SavedGameList::fill_and_open(Screen* below, const GameTypeRegistry& registry)
{
    place_list(*this);
    entry_count = saved_games.read_and_fill(registry, SavedGameEntries::Order::by_place);
    // Filling reassigns the vector and may move its storage, so this pointer has to be fetched
    // again after each fill.
    pairs = saved_games.pairs.data();
    open_over(below);
}

void SelectSavedGameList::on_choice(int entry) { select_saved_game(entry); }

void SelectSavedGameList::select_saved_game(int entry)
{
    const int index = saved_games.record_index(entry);
    if (index >= 0)
        saved_games.start_record(index, *this);
}

RemoveConfirmPrompt::RemoveConfirmPrompt()
    : WideYesNoPrompt(start_menu_text::remove_question, 26)
{
}

void RemoveConfirmPrompt::open_for(Screen* below, SaveSlotList& list, int list_place)
{
    // Only the address is kept, so the list must outlive the open prompt.
    slots = &list;
    place = list_place;
    open_with_choice(below, no);
}

void RemoveConfirmPrompt::on_yes() { confirm_remove_saved_game(); }

void RemoveConfirmPrompt::confirm_remove_saved_game()
{
    // The place is looked up again on confirmation; if it holds no record, nothing is removed or
    // written.
    if (!slots || slots->index_at_position(place) < 0) {
        close();
        return;
    }
    slots->remove_at_position(place);
    if (!slots->write())
        answer_with_box(write_error_box, *this);
    else
        close();
}

void RemoveSavedGameList::on_choice(int entry)
{
    if (saved_games.record_index(entry) < 0)
        return;
    close();
    // The prompt edits this list's own slots, as they were read when the list was opened.
    prompt.open_for(current_screen, saved_games.slots, entry);
}

RecoverSavedGameList::RecoverSavedGameList() { place_list(*this); }

void RecoverSavedGameList::fill_and_open(Screen* below, const GameTypeRegistry& registry)
{
    place_list(*this);
    // File order covers the full record count, not just the listed ones.
    entry_count = saved_games.read_and_fill(registry, SavedGameEntries::Order::in_file);
    pairs = saved_games.pairs.data();
    open_over(below);
}

void RecoverSavedGameList::on_choice(int entry) { recover_saved_game(entry); }

// Recovering has no step of its own: the record is marked most recent, written back and played,
// just as from the list by place.
void RecoverSavedGameList::recover_saved_game(int entry)
{
    const int index = saved_games.record_index(entry);
    if (index >= 0)
        saved_games.start_record(index, *this);
}
