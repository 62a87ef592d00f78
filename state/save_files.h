#pragma once

#include <string>

// The ".qm" save files of the story games: the 1024 HeroState words per save number, as a
// quicksave written at every warp and a full save written at every rest.

// The save number of the running game, 0 to 9999; -1 in storyless games, which are never saved.
extern int save_number;
// 1 when load_or_new_game made a new hero state.
extern int new_game_started;

// Save numbers 0 to 9999 have files; any other number (also -1) has none.
bool save_number_has_files(int number);
// The data-folder path of the file named by a format holding one "%04d" and a save number;
// false (and nothing written) for a number without files.
[[nodiscard]] bool numbered_path(const char* format, int number, std::string& path);

// Paths inside the data folder; false (and nothing written) for a number without files.
[[nodiscard]] bool quicksave_file_name(int number, std::string& path); // "playerdata/quicksave%04d.qm"
[[nodiscard]] bool savestate_file_name(int number, std::string& path); // "playerdata/savestate%04d.qm"

// "playerdata/games.list" in the data folder, and whether it exists.
std::string games_list_path();
bool games_list_exists();

// Removes the quicksave of save_number when it exists.
void delete_quicksave();

// save_number := number; reads the quicksave of the number, or else its full save, into the
// hero state. A file that is not exactly 4096 bytes is not used. After reading, the session
// words 123 to 511 are cleared and out-of-range words are repaired. False when no usable save
// exists (the hero state is then unchanged).
[[nodiscard]] bool load_hero_state(int number);
// load_hero_state, else a new hero state with new_game_started := 1.
void load_or_new_game(int number);

// Records the quicksave rest and writes the quicksave of save_number; false when nothing was
// written (no files for the number, or the write failed: the old file is then intact).
[[nodiscard]] bool write_quicksave();
// Writes the full save of save_number and, once that succeeded, deletes its quicksave.
[[nodiscard]] bool write_savestate();
