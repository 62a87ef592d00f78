/*
 * Builds the start menu from the counts of listed and stored records and turns a chosen index back
 * into an action. Opening converts an old save before the list is read, so that the new entries
 * can include it. build_items leaves four flags behind, which entry_at walks in the order the
 * texts were added. on_choice reads the file again and checks the fresh counts before it acts.
 */
#include "gametypes/start_menu.h"

#include "base/file_access.h"
#include "base/seams.h"
#include "state/hero_state.h"
#include "state/legacy_save.h"

namespace {

// An old single save that is still waiting for its conversion once the conversion has run: its
// copy failed, and no list was written so that it is tried again.
bool legacy_save_left_behind()
{
    if (!games_list_absent())
        return false;
    constexpr size_t save_size = HeroState::word_count * 4;
    std::vector<uint8_t> bytes;
    // Only a file of exactly save_size bytes counts; asking for one byte more keeps a longer file
    // from passing as one.
    return read_file_bytes(data_path("playerdata/savestate.qm"), bytes, save_size + 1)
        && bytes.size() == save_size;
}

}

StartMenu::StartMenu()
{
    x = 160;
    columns = 28;
    entries = texts_;
    registry.build_index();
}

void StartMenu::open_over(Screen* below)
{
    ListMenu::open_over(below);
    migrate_legacy_save();
    build_items();
    if (legacy_save_left_behind())
        open_box(migration_box_);
}

int StartMenu::build_items()
{
    // A missing or unreadable list leaves "Start a New Game" and "Exit Quillmoor".
    (void)slots.read();
    const int listed = slots.count_listed();
    const int stored = slots.count();
    has_continue_ = listed >= 1;
    has_select_other_ = listed >= 2;
    has_remove_ = listed >= 2;
    has_recover_ = listed < stored;

    int count = 0;
    if (has_continue_)
        texts_[count++] = "Continue Game Last Played";
    if (has_select_other_)
        texts_[count++] = "Select Other Saved Game";
    texts_[count++] = "Start a New Game";
    if (has_remove_)
        texts_[count++] = "Remove Saved Game From List";
    if (has_recover_)
        texts_[count++] = "Recover Removed Save Game";
    texts_[count++] = "Exit Quillmoor";

    selection = 0;
    entry_count = count;
    rows = count;
    // Each further entry takes 8 off y: two entries give 268, six give 236.
    y = 276 - 8 * (count - 1);
    return count;
}

// Each entry present uses up one step of the index; an absent one is skipped before the decrement.
// With only Continue, New and Exit shown, index 1 drops to 0 at Continue and matches New. An index
// that matches nothing means exit.
StartMenu::Entry StartMenu::entry_at(int index) const
{
    if (has_continue_ && index-- == 0)
        return Entry::continue_game;
    if (has_select_other_ && index-- == 0)
        return Entry::select_other;
    if (index-- == 0)
        return Entry::new_game;
    if (has_remove_ && index-- == 0)
        return Entry::remove;
    if (has_recover_ && index-- == 0)
        return Entry::recover;
    return Entry::exit;
}

void StartMenu::open_box(MessageBox& box) { box.open_over(this); }

void StartMenu::on_choice(int index)
{
    // A choice that arrives while another screen is current, such as one of the boxes, is dropped.
    if (current_screen != this)
        return;
    // The file may have changed since the entries were chosen: every choice reads it again.
    (void)slots.read();
    const int listed = slots.count_listed();
    const int stored = slots.count();
    switch (entry_at(index)) {
    case Entry::continue_game: {
        // The flags date from the last build but the counts are fresh, so this entry may stand for
        // a game no longer listed.
        const int most_recent = slots.index_at_position(0);
        if (listed < 1 || most_recent < 0) {
            open_box(no_saved_games_box_);
            return;
        }
        const GameType* game_type = registry.game_type(slots.at(most_recent));
        if (!game_type) {
            open_box(load_error_box_);
            return;
        }
        play_saved_game(*game_type, slots.at(most_recent));
        return;
    }
    case Entry::select_other:
        if (listed < 1)
            open_box(no_saved_games_box_);
        else
            select_list.fill_and_open(parent, registry);
        return;
    case Entry::new_game:
        if (listed > 15 || slots.is_full())
            open_box(no_free_slots_box_);
        else
            category_menu.open_over(parent, registry);
        return;
    case Entry::remove:
        if (listed > 1)
            remove_list.fill_and_open(parent, registry);
        else
            open_box(listed == 1 ? only_save_box_ : no_saved_games_box_);
        return;
    case Entry::recover:
        if (listed >= stored)
            open_box(nothing_to_recover_box_);
        else if (listed <= 15)
            recover_list.fill_and_open(parent, registry);
        else
            open_box(no_free_slots_box_);
        return;
    case Entry::exit:
        quit_requested = 1;
        close();
        current_screen = nullptr;
        return;
    }
}
