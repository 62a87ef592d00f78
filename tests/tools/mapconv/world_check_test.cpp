// The map converter's checks, run over the real map files with one file changed at a time:
// every broken rule must be reported with the file and line that break it.

#include "state/world_table_sizes.h"
#include "tools/mapconv/world_check.h"
#include "tools/mapconv/world_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string map_folder = QM_SOURCE_DIR "/world/maps";

// Reads in binary so that line ends stay as they are. A file that cannot be opened gives an empty
// text, which edited() then reports as a text it did not find.
std::string read_text(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A real map file with one text replaced.
std::string edited(const std::string& file, const std::string& from, const std::string& to)
{
    std::string text = read_text(map_folder + "/" + file);
    // Takes the first match, so the text to replace must be long enough to occur first on the line
    // meant. The check is an EXPECT because an ASSERT cannot stand in a function that returns a
    // value; on a miss the unchanged file is returned.
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << file << ": " << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// One checked world with what it was made from. The world points into the sources and is built
// from the legend, so files is declared before it and is destroyed after it.
struct Checked {
    WorldFiles files;
    std::unique_ptr<World> world;
    ErrorLog errors;
};

// The real world with some files replaced (or added) and some left out, checked.
std::unique_ptr<Checked> check_world(
    const std::map<std::string, std::string>& replaced, const std::vector<std::string>& removed = {})
{
    auto checked = std::make_unique<Checked>();
    // Errors from reading the real folder go to a log of their own, so that checked->errors holds
    // just what parsing the replaced texts and checking the world report.
    ErrorLog read_errors;
    EXPECT_TRUE(read_world_files(map_folder, "world/maps", read_errors, checked->files));
    std::vector<MapSource>& sources = checked->files.sources;
    // Compares with the bare file name, such as map009.txt, without the folder that the messages
    // show.
    const auto remove = [&](const std::string& name) {
        sources.erase(std::remove_if(sources.begin(), sources.end(),
                          [&](const MapSource& source) { return source.file_name == name; }),
            sources.end());
    };
    for (const std::string& name : removed)
        remove(name);
    // The old source goes first, or the map would be there twice. A name the folder lacks, such as
    // map081.txt, removes nothing and is simply added. The texts are parsed before the world is
    // checked, so their format errors come ahead of the rule errors in the log.
    for (const auto& [name, text] : replaced) {
        remove(name);
        sources.push_back(parse_map_source(text, "world/maps/" + name, checked->errors));
    }
    checked->world = std::make_unique<World>(checked->files.legend);
    checked->world->check(sources, checked->errors);
    return checked;
}

// One message per line in the order reported, so a text found at position 0 belongs to the first
// message.
std::string all_messages(const ErrorLog& errors)
{
    std::string text;
    for (const std::string& message : errors.messages())
        text += message + "\n";
    return text;
}

} // namespace

TEST(MapFiles, RealMapsPassAndMakeTheWholeTable)
{
    const auto checked = check_world({});
    EXPECT_TRUE(checked->errors.empty()) << all_messages(checked->errors);
    EXPECT_EQ(checked->world->maps().size(), static_cast<size_t>(world_map_count));
    // The generated source is searched for the table's definition alone; the entries in it are not
    // compared.
    const std::string source = world_table_source(*checked->world);
    EXPECT_NE(source.find("const MapDefinition map_definitions[world_map_count]"), std::string::npos);
}

TEST(MapFiles, EachBrokenRuleNamesFileAndLine)
{
    const std::string map9 = "map009.txt";
    const std::string map0 = "map000.txt";
    const struct Case {
        const char* rule;
        // The name the text is filed under, kept apart from the text because a case may bring a
        // file that the real folder lacks.
        std::string file;
        std::string text;
        std::string message; // the start of the expected message
    } cases[] = {
        { "size other than the table's", map9, edited(map9, "size 7 6", "size 8 6"),
            "world/maps/map009.txt:6: size 8x6, but map 9 is 7x6" },
        { "unknown tile in the grid", map9, edited(map9, "HbbbbbH", "Hbb?bbH"),
            "world/maps/map009.txt:18: unknown tile '?' in row 3 at column 3" },
        { "a key to a tile number outside the tiles", map9, edited(map9, "key t 72", "key t 120"),
            "world/maps/map009.txt:13: key 't' names tile 120, but tiles are 0 to 99" },
        { "unknown default tile", map9, edited(map9, "default 45", "default 100"),
            "world/maps/map009.txt:7: unknown tile 100" },
        { "a counter for the default tile", map9, edited(map9, "default 45", "default 39"),
            "world/maps/map009.txt:7: the default tile 39 is a counter" },
        { "a row of another width", map9, edited(map9, "HbbbbbH", "HbbbbbbH"),
            "world/maps/map009.txt:18: row 3 has 8 cells, but the map is 7 wide" },
        { "too few rows", map9, edited(map9, "HubbtjH\n", ""),
            "world/maps/map009.txt:14: the grid has 5 rows, but the map is 6 high" },
        { "an exit into a missing map", map9, edited(map9, "exit 0 8 14", "exit 81 8 14"),
            "world/maps/map009.txt:9: the exit leads where the hero cannot arrive: map 81 is not in the "
            "world" },
        { "a warp outside the target map", map0, edited(map0, "warp 8 14 to 9 3 5", "warp 8 14 to 9 3 6"),
            "world/maps/map000.txt:36: the warp on (8,14) leads where the hero cannot arrive: (3,6) lies "
            "outside map 9 (7x6)" },
        { "an arrival on a wall", map0, edited(map0, "warp 8 14 to 9 3 5", "warp 8 14 to 9 2 5"),
            "world/maps/map000.txt:36: the warp on (8,14) leads where the hero cannot arrive: (2,5) of map 9 "
            "is tile 56 (house wall), where the hero may not stand" },
        { "an exit onto the sea", map9, edited(map9, "exit 0 8 14", "exit 0 0 0"),
            "world/maps/map009.txt:9: the exit leads where the hero cannot arrive: (0,0) of map 0 is tile 9 "
            "(sea), where the hero may not stand" },
        { "an escape point outside its map", "map010.txt",
            edited("map010.txt", "escape 0 27 14", "escape 0 27 20"),
            "world/maps/map010.txt:9: the escape point is where the hero cannot arrive: (27,20) lies outside "
            "map 0" },
        { "a warp tile outside its own map", map0, edited(map0, "warp 8 14 to 9 3 5", "warp 40 14 to 9 3 5"),
            "world/maps/map000.txt:36: the warp tile (40,14) lies outside the map (40x20)" },
        { "two warps on one tile", map0, edited(map0, "warp 8 6 to 2 30 26", "warp 8 14 to 2 30 26"),
            "world/maps/map000.txt:38: a second warp on (8,14) (the first is line 36)" },
        { "an exit on a map with edge travel", map0,
            edited(map0, "edge_travel\n", "edge_travel\nexit 9 3 5\n"),
            "world/maps/map000.txt:11: a map with edge travel has no exit" },
        { "no exit", map9, edited(map9, "exit 0 8 14\n", ""),
            "world/maps/map009.txt: no \"exit MAP COLUMN ROW\" line" },
        { "a map number in another map's file", map9, edited(map9, "map 9\n", "map 8\n"),
            "world/maps/map009.txt:5: map 8 belongs in map008.txt" },
        { "a map the world lacks", "map081.txt",
            "map 81\nsize 3 3\ndefault 45\nobjects none\nexit none\nfill 45\n",
            "world/maps/map081.txt:1: map 81 is not in the world" },
        { "the new game's tile walled in", map9, edited(map9, "HbbbbbH", "HbbbHbH"),
            "world/maps/map009.txt: the game puts the hero on (4,3) of map 9, but (4,3) of map 9 is tile "
            "56" },
        { "the boat's start on land", map0, edited(map0, "~~~~6.*vvv", "~~~~..*vvv"),
            "world/maps/map000.txt: the boat starts on (4,5), which must be open water" },
        { "a line the format lacks", map9, edited(map9, "objects story", "objects story\ndoors 3"),
            "world/maps/map009.txt:9: unknown line \"doors\"" },
        { "a number that is none", map9, edited(map9, "size 7 6", "size 7 six"),
            "world/maps/map009.txt:6: \"six\" is not a number" },
        { "a grid without its end", "map043.txt", edited("map043.txt", "TT\nend\n", "TT\n"),
            "world/maps/map043.txt:9: the grid has no \"end\" line" },
    };
    // Each case gets a freshly read world, so no edit or error carries over to the next.
    for (const Case& c : cases) {
        const auto checked = check_world({ { c.file, c.text } });
        const std::string messages = all_messages(checked->errors);
        // The expected message must open the log. Others may follow it, since one edit can break
        // further rules.
        EXPECT_EQ(messages.find(c.message), 0u) << c.rule << ":\n" << messages;
    }
}

// Taking out one map must yield two kinds of report: the file that is missing, and a warp on
// another map that leads into it. Either may stand anywhere in the log, so the searches compare
// with npos and not with 0.
TEST(MapFiles, AMissingMapFileIsNamedAndTheWaysIntoItToo)
{
    const auto checked = check_world({}, { "map009.txt" });
    const std::string messages = all_messages(checked->errors);
    EXPECT_NE(messages.find("world/maps: map 9 has no file map009.txt"), std::string::npos) << messages;
    EXPECT_NE(messages.find(
                  "world/maps/map000.txt:36: the warp on (8,14) leads where the hero cannot arrive: map 9 "
                  "has no map file"),
        std::string::npos)
        << messages;
}

TEST(MapFiles, ObjectsOfStoryContentKeepToTheMapsRules)
{
    const auto checked = check_world({});
    // Stops here if the world itself is broken, as the results below would then say nothing about
    // the object rules.
    ASSERT_TRUE(checked->errors.empty()) << all_messages(checked->errors);
    const World& world = *checked->world;
    // Counts on both sides of each limit: 256 fits on map 9 and 257 does not, while map 0 takes 0
    // but not 1. The messages spell these numbers out, so a change of map_object_capacity must be
    // made in them too.
    const struct {
        int64_t map, count;
        const char* message; // "" when the count is allowed
    } counts[] = {
        { 9, 4, "" },
        { 9, map_object_capacity, "" },
        { 9, map_object_capacity + 1,
            "story/scripts/map009.txt:12: 257 objects on map 9, which holds at most 256" },
        { 0, 0, "" },
        { 0, 1, "story/scripts/map009.txt:12: 1 objects on map 0, which holds none" },
        { 81, 1, "story/scripts/map009.txt:12: map 81 is not in the world" },
    };
    for (const auto& c : counts) {
        ErrorLog errors;
        world.check_object_count(c.map, c.count, "story/scripts/map009.txt", 12, errors);
        EXPECT_EQ(all_messages(errors).find(c.message), 0u)
            << c.map << " " << c.count << ": " << all_messages(errors);
        // Decides the allowed counts: a row without a message matches any text in the check above,
        // so the log itself must be seen to be empty.
        EXPECT_EQ(errors.empty(), c.message[0] == '\0');
    }
    // Places on map 9, whose columns run from 0 to 6, so column 7 is the first outside. Tile (3,1)
    // appears twice to show that the answer depends on walks as well as on the place. The type is
    // signed so that row -1 arrives as it is.
    const struct {
        int64_t column, row;
        bool walks;
        bool allowed;
    } places[] = {
        { 5, 3, true, true }, // the brother's tile
        { 3, 2, false, true }, // the cooking fire
        { 3, 1, false, true }, // a prop may stand on a wall tile
        { 3, 1, true, false }, // a walker may not
        { 7, 3, false, false }, // outside the map
        { 3, -1, true, false },
    };
    for (const auto& p : places) {
        ErrorLog errors;
        world.check_object_place(9, p.column, p.row, p.walks, "story/scripts/map009.txt", 3, errors);
        EXPECT_EQ(errors.empty(), p.allowed) << p.column << "," << p.row << ": " << all_messages(errors);
        if (!errors.empty()) {
            // rfind from position 0 looks at the start of the message alone, so this asks whether
            // it begins with the file and line.
            EXPECT_EQ(errors.messages()[0].rfind("story/scripts/map009.txt:3: ", 0), 0u);
        }
    }
}

TEST(MapFiles, TheTileLegendIsCheckedRecordByRecord)
{
    const std::string real = read_text(map_folder + "/tiles.tsv");
    const struct {
        std::string from, to, message;
    } cases[] = {
        { "10\t0\t'-'", "10\t0\t'.'", "tiles.tsv:19: record 10 (10): key '.' is also tile 0's" },
        { "10\t0\t'-'", "11\t0\t'-'", "tiles.tsv:19: record 10 (11): tile 11 where tile 10 belongs" },
        { "10\t0\t'-'", "10\t0\t-", "tiles.tsv:19: record 10 (10): key - is not one printable character" },
        { "10\t0\t'-'", "10\t256\t'-'", "tiles.tsv:19: record 10 (10): flags 256 are not terrain bits" },
    };
    for (const auto& c : cases) {
        // Starts from the real text again, so that each file holds a single broken field.
        std::string text = real;
        const size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, c.from.size(), c.to);
        const std::string path = QM_BUILD_DIR "/mapconv_tiles.tsv";
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // the legend is read. Each case writes over the file of the one before.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        ErrorLog errors;
        TileLegend legend;
        EXPECT_FALSE(read_tile_legend(path, "tiles.tsv", errors, legend));
        EXPECT_EQ(all_messages(errors).find(c.message), 0u) << all_messages(errors);
    }
}

TEST(MapFiles, TheConverterFailsTheBuildAndWritesNothingOnABrokenFile)
{
    const std::string folder = QM_BUILD_DIR "/mapconv_broken_maps";
    const std::string out = QM_BUILD_DIR "/mapconv_broken_table.cpp";
    // Clears what an earlier run left behind. An old output file would spoil the last check, and
    // cp -r into a folder that exists would put the maps in a subfolder of it.
    ASSERT_EQ(
        std::system(
            ("rm -rf '" + folder + "' '" + out + "' && cp -r '" + map_folder + "' '" + folder + "'").c_str()),
        0);
    // Breaks the copy, never the real map.
    std::ofstream(folder + "/map009.txt", std::ios::binary | std::ios::trunc)
        << edited("map009.txt", "size 7 6", "size 8 6");
    // popen hands over standard output alone, so 2>&1 is needed to catch messages sent to standard
    // error.
    FILE* pipe = popen(
        ("'" QM_BUILD_DIR "/tools/mapconv/mapconv' '" + folder + "' '" + out + "' 2>&1").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, n);
    // Closed after the output has been read to its end; the status is that of the converter and is
    // 0 when it succeeds.
    const int status = pclose(pipe);
    EXPECT_NE(status, 0);
    EXPECT_NE(output.find("world/maps/map009.txt:6: size 8x6, but map 9 is 7x6"), std::string::npos)
        << output;
    // The total of 1 also shows that the rows, still 7 wide, are not reported a second time
    // against the wrong size.
    EXPECT_NE(output.find("mapconv: 1 broken rule(s)"), std::string::npos) << output;
    // The file was removed before the run, so one that opens here could only come from the
    // converter.
    EXPECT_FALSE(std::ifstream(out).good());
}
