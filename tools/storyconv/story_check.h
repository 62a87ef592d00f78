#pragma once

#include "tools/convert/error_log.h"
#include "tools/mapconv/world_check.h"
#include "tools/storyconv/story_source.h"

#include <string>
#include <vector>

// Checks the script files against the rules the story relies on: every map a file names or a
// warp leads to is in the world, objects stand where they may and no map gets more than it may
// hold, every step, word, look, flag, speech and prompt is known and within its range, talk pages
// fit their windows, each scripted speech has the texts it says, and no container flag belongs to
// two containers. Each broken rule is reported with its file and line.
void check_story(const World& world, const std::vector<StoryFile>& files, ErrorLog& errors);

// Reads every script file of a folder (map*.txt and global.txt, in name order); folder_name is
// the folder as messages name it. False, reported, when the folder cannot be read.
[[nodiscard]] bool read_story_files(const std::string& folder, const std::string& folder_name,
    ErrorLog& errors, std::vector<StoryFile>& files);

// The C++ source of the compiled story tables of checked files.
std::string story_table_source(const std::vector<StoryFile>& files);
