/*
 * Moves the hero's words between hero_state and two files per save number. Loading tries the
 * quicksave first and the full save second, then repairs the words in place before the world can
 * use them as indexes. The writers and delete_quicksave take no number: they use the global
 * save_number, which load_hero_state sets, so a load normally comes before them.
 */
#include "state/save_files.h"

#include "base/file_access.h"
#include "base/seams.h"
#include "state/hero_state.h"
#include "state/world_table_sizes.h"

#include <cstdio>
#include <vector>

int save_number = -1;
int new_game_started = 0;

namespace {

bool read_save_file(const std::string& path)
{
    return read_word_file(path, HeroState::word_count, hero_state.words, HeroState::word_count);
}

// Unlike a usual clamp this does not move to the nearest bound: a boat facing of 5 becomes 0, not
// 4.
void clamp_word(int index, int32_t low, int32_t high)
{
    int32_t& word = hero_state.words[index];
    if (word < low || word > high)
        word = 0;
}

// Words that the world uses as indexes (item ids, name and picture tables) must be in range
// whatever the file held; a bad value becomes 0, the value of a new game.
void repair_index_words()
{
    const int32_t last_item = HeroState::item_id_count - 1;
    clamp_word(HeroState::selected_tool_word, 0, last_item);
    for (int i = 0; i < HeroState::inventory_size; ++i)
        clamp_word(HeroState::first_inventory_word + i, 0, last_item);
    for (int i = 0; i < HeroState::toolbag_size; ++i)
        clamp_word(HeroState::first_toolbag_word + i, 0, last_item);
    clamp_word(HeroState::errand_stage_word, 0, 7);
    clamp_word(HeroState::boat_facing_word, 0, 4);
    clamp_word(HeroState::weapon_word, 0, 3);
    clamp_word(HeroState::outfit_word, 0, 2);
    clamp_word(HeroState::chronolabe_jump_word, 0, HeroState::world_key_count);
}

bool world_has_map(int32_t number)
{
    // The map numbers have gaps, so a range test is not enough: 81 lies between 80 and 82 but has
    // no entry.
    for (const MapSize& size : world_map_sizes)
        if (size.number == number)
            return true;
    return false;
}

// A rest place on a map the world does not have cannot be woken at: the hero wakes in his own
// bed, where a new game starts.
void repair_rest_place()
{
    if (!world_has_map(hero_state.rest_map()))
        hero_state.set_rest_place(new_game_place.map, new_game_place.column, new_game_place.row);
}

bool write_hero_state(const std::string& path)
{
    return write_word_file(path, hero_state.words, HeroState::word_count);
}

}

bool save_number_has_files(int number) { return static_cast<unsigned>(number) <= 9999; }

bool numbered_path(const char* format, int number, std::string& path)
{
    // As unsigned, -1 becomes a huge value, so the one comparison in save_number_has_files turns
    // away negative numbers too.
    if (!save_number_has_files(number))
        return false;
    char name[64];
    snprintf(name, sizeof name, format, number);
    path = data_path(name);
    return true;
}

bool quicksave_file_name(int number, std::string& path)
{
    return numbered_path("playerdata/quicksave%04d.qm", number, path);
}

bool savestate_file_name(int number, std::string& path)
{
    return numbered_path("playerdata/savestate%04d.qm", number, path);
}

std::string games_list_path() { return data_path("playerdata/games.list"); }

bool games_list_exists() { return file_exists(games_list_path()); }

void delete_quicksave()
{
    std::string path;
    if (quicksave_file_name(save_number, path) && file_exists(path))
        remove(path.c_str());
}

bool load_hero_state(int number)
{
    // Set before any check, so that a new game made after a failed load is saved under this
    // number.
    save_number = number;
    std::string quicksave;
    std::string savestate;
    if (!quicksave_file_name(number, quicksave) || !savestate_file_name(number, savestate))
        return false;
    // The full save is read only when the quicksave is not usable. The quicksave has to win
    // because write_savestate deletes it: one that is still there normally holds later progress.
    if (!read_save_file(quicksave) && !read_save_file(savestate))
        return false;
    clear_transient_hero_words();
    validate_suggestion_accuracy();
    repair_index_words();
    repair_rest_place();
    return true;
}

void load_or_new_game(int number)
{
    if (load_hero_state(number)) {
        new_game_started = 0;
        return;
    }
    new_hero_state();
    new_game_started = 1;
}

bool write_quicksave()
{
    std::string path;
    if (!quicksave_file_name(save_number, path))
        return false;
    // Recorded before the write so that the file itself holds the rest; write_savestate records
    // none.
    record_rest(RestKind::quicksave);
    return write_hero_state(path);
}

bool write_savestate()
{
    std::string path;
    if (!savestate_file_name(save_number, path) || !write_hero_state(path))
        return false;
    // Last on purpose: a quicksave left behind would hide the new full save at the next load, and
    // one deleted before a failed write would be lost progress.
    delete_quicksave();
    return true;
}
