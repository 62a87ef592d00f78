// Checks the script files of story/scripts/ (one per map, and global.txt for the speeches no map
// builds) against the world of world/maps/ and the rules the story relies on, and writes the
// compiled story tables as a C++ source. Every broken rule is reported with its file and line;
// any error fails the run and writes nothing.
//
// usage: storyconv MAP_DIR SCRIPT_DIR OUT_FILE

#include "tools/convert/error_log.h"
#include "tools/convert/source_emitter.h"
#include "tools/mapconv/world_check.h"
#include "tools/storyconv/story_check.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: storyconv MAP_DIR SCRIPT_DIR OUT_FILE\n");
        return 2;
    }
    ErrorLog errors;
    WorldFiles world_files;
    if (read_world_files(argv[1], "world/maps", errors, world_files)) {
        World world(world_files.legend);
        world.check(world_files.sources, errors);
        std::vector<StoryFile> story_files;
        if (errors.empty() && read_story_files(argv[2], "story/scripts", errors, story_files)) {
            check_story(world, story_files, errors);
            if (errors.empty() && !write_if_changed(argv[3], story_table_source(story_files)))
                errors.add(argv[3], "cannot be written");
        }
    }
    return errors.report("storyconv") ? 0 : 1;
}
