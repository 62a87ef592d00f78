#pragma once

#include "tools/convert/error_log.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// One map file of world/maps/ as written: the header lines, the grid rows and the tables of
// warps, exit and escape point, each with the line that gave it, so that every check can name
// the file and line. Nothing here is checked against the other maps yet.

// A place on some map: map number, column, row.
struct PlaceSource {
    int64_t map = 0;
    int64_t column = 0;
    int64_t row = 0;
    int line = 0;
};

struct WarpSource {
    int64_t column = 0; // the warp tile on this map
    int64_t row = 0;
    PlaceSource target;
};

struct GridRowSource {
    std::string cells; // one character per cell
    int line = 0;
};

struct MapSource {
    std::string file; // as messages name it: "world/maps/map009.txt"
    std::string file_name; // "map009.txt"

    std::optional<int64_t> number;
    int number_line = 0;
    std::optional<int64_t> width, height;
    int size_line = 0;
    std::optional<int64_t> default_tile;
    int default_line = 0;
    std::optional<bool> has_objects;
    int objects_line = 0;
    bool edge_travel = false;
    int edge_travel_line = 0;
    bool has_exit_line = false; // "exit none" or "exit M C R"
    std::optional<PlaceSource> exit;
    int exit_line = 0;
    std::optional<PlaceSource> escape;
    bool retreat_to_entry = false;
    bool escape_blocked = false;
    std::optional<int64_t> sail_in_column, sail_in_row;
    int sail_in_line = 0;

    // The grid characters this file adds to the shared legend, with their lines.
    std::map<char, int64_t> keys;
    std::map<char, int> key_lines;

    // Either rows of a grid or a placeholder fill of one tile.
    std::vector<GridRowSource> rows;
    int grid_line = 0;
    std::optional<int64_t> fill_tile;
    int fill_line = 0;

    std::vector<WarpSource> warps;
};

// The character of an empty grid cell, which shows the map's default tile.
inline constexpr char empty_cell_key = '0';

// Parses a map file's text; every line that does not parse is reported and skipped. The
// result holds what did parse.
MapSource parse_map_source(const std::string& text, const std::string& file, ErrorLog& errors);

// True for the name of a map file: "map" and its number, then ".txt".
bool is_map_file_name(const std::string& name);

// Reads and parses the file at path, named file in messages; none, reported, when it cannot
// be read.
std::optional<MapSource> read_map_source(const std::string& path, const std::string& file, ErrorLog& errors);
