#pragma once

#include "tools/convert/error_log.h"
#include "tools/mapconv/map_source.h"

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

// The tile legend of world/maps/tiles.tsv: each tile's terrain flags and name, and the grid
// characters shared by every map file.
struct TileLegend {
    std::vector<uint32_t> flags; // by tile number
    std::vector<std::string> names;
    std::map<char, int> keys;
};

// Reads the legend at path (named file in messages); checks one record per tile number in
// order, and that no two tiles share a key.
[[nodiscard]] bool read_tile_legend(
    const std::string& path, const std::string& file, ErrorLog& errors, TileLegend& legend);

// A map as the world table holds it: a tile number per cell (empty_tile for an empty cell)
// and the checked values of its file.
inline constexpr uint8_t empty_tile = 255;

struct CheckedMap {
    const MapSource* source = nullptr;
    int number = 0;
    int width = 0;
    int height = 0;
    int default_tile = 0;
    std::vector<uint8_t> cells; // row-major
};

// The maps of the world by number, once every file is checked.
class World {
public:
    explicit World(TileLegend legend)
        : legend_(std::move(legend))
    {
    }

    // Checks every map on its own and then the places they name in each other, the places
    // the game itself uses and that every map of the table has one file. Reports each broken
    // rule; the world is whole only when nothing was reported. The sources must outlive the
    // world.
    void check(const std::vector<MapSource>& sources, ErrorLog& errors);

    const TileLegend& legend() const { return legend_; }
    const std::map<int, CheckedMap>& maps() const { return maps_; }
    const CheckedMap* map(int64_t number) const;

    // The tile at a place, the default tile outside the map.
    int tile_at(const CheckedMap& map, int64_t column, int64_t row) const;
    // Land without the blocking bit: where the hero may stand.
    bool hero_may_stand(const CheckedMap& map, int64_t column, int64_t row) const;

    // Why the hero may not arrive at a place, or "" when he may: a missing map, a place outside
    // it or a tile he may not stand on.
    std::string arrival_fault(int64_t map, int64_t column, int64_t row) const;

    // The rules that story content keeps when it places objects, for the story converter to
    // call with the line of its own file. A map takes at most the object array's entries, and
    // none when its file says "objects none"; an object stands inside its map, and a walker
    // on a tile the hero could stand on.
    void check_object_count(
        int64_t map, int64_t count, const std::string& file, int line, ErrorLog& errors) const;
    void check_object_place(int64_t map, int64_t column, int64_t row, bool walks, const std::string& file,
        int line, ErrorLog& errors) const;

private:
    void check_map(const MapSource& source, ErrorLog& errors);
    void check_cells(const MapSource& source, CheckedMap& map, ErrorLog& errors) const;
    void check_links(const CheckedMap& map, ErrorLog& errors) const;
    void check_fixed_places(ErrorLog& errors) const;
    std::string link_fault(int64_t map, int64_t column, int64_t row) const;
    bool known_tile(int64_t tile) const
    {
        return tile >= 0 && tile < static_cast<int64_t>(legend_.flags.size());
    }

    TileLegend legend_;
    std::map<int, CheckedMap> maps_;
    std::set<int> broken_; // maps whose own files broke a rule
};

// The map file name of a map number: "map009.txt".
std::string map_file_name(int number);

// The legend and every map file of a folder, read and parsed.
struct WorldFiles {
    TileLegend legend;
    std::vector<MapSource> sources;
};

// Reads the folder's tiles.tsv and its map files (map*.txt, in name order); folder_name is the
// folder as messages name it. False, reported, when a file cannot be read or does not parse.
[[nodiscard]] bool read_world_files(
    const std::string& folder, const std::string& folder_name, ErrorLog& errors, WorldFiles& files);
