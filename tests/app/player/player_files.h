#pragma once

#include "tests/support/player_folder.h"

#include <string>
#include <vector>

// What is wrong with the files a game left in "playerdata/": each one must read back as the
// game reads it (the settings and every save exactly 4096 bytes and read, the saved-games list
// whole records naming game types with four-digit numbers, every study-log line split into its
// fields with a known deck id). Empty when all parse.
std::vector<std::string> player_file_faults(const PlayerFolder& folder);

// The lines of a study log, without their "\n"; none when it does not exist.
std::vector<std::string> study_log_lines(const PlayerFolder& folder, const std::string& name);
