// Checks the map files of world/maps/ (the tile legend tiles.tsv and one mapNNN.txt per map)
// against the rules the world relies on, and writes the constant world table as a C++ source.
// Every broken rule is reported with its file and line; any error fails the run and writes
// nothing.
//
// usage: mapconv MAP_DIR OUT_FILE [--check]

#include "tools/convert/error_log.h"
#include "tools/convert/source_emitter.h"
#include "tools/mapconv/world_check.h"
#include "tools/mapconv/world_source.h"

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 3 || (argc == 4 && std::strcmp(argv[3], "--check") != 0) || argc > 4) {
        std::fprintf(stderr, "usage: mapconv MAP_DIR OUT_FILE [--check]\n");
        return 2;
    }
    const bool write = argc == 3;
    ErrorLog errors;
    WorldFiles files;
    if (read_world_files(argv[1], "world/maps", errors, files)) {
        World world(files.legend);
        world.check(files.sources, errors);
        if (errors.empty() && write && !write_if_changed(argv[2], world_table_source(world)))
            errors.add(argv[2], "cannot be written");
    }
    return errors.report("mapconv") ? 0 : 1;
}
