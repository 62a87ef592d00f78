/*
 * Builds the checked world from the tile legend and the parsed map files, reporting each broken
 * rule it meets. The legend is read first, because the map checks look tiles up in it.
 * World::check then works in passes: each map by itself, then maps without a file, then warps,
 * exits and escape points, and last the places fixed by the game, since an arrival can be judged
 * only when the target map is stored. Maps with faults of their own are noted in broken_, which
 * silences follow-on errors about arriving there. The object checks read the same stored maps, so
 * they need World::check to have run.
 */
#include "tools/mapconv/world_check.h"

#include "state/world_table_sizes.h"
#include "tools/convert/folder_files.h"
#include "tools/convert/table_schema.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace {

// Bits of a tile's flags, tested by mask, so one tile can carry several: flags 5 mean both
// blocking and water.
constexpr uint32_t blocks_flag = 1;
constexpr uint32_t water_flag = 4;
constexpr uint32_t counter_flag = 64;

const TableSchema legend_schema = { "tiles.tsv", tile_count,
    { integer_column("tile"), integer_column("flags"), text_column("key"), text_column("name") } };

// Tells whether a number belongs to the world at all, whether or not a map file was read for it;
// null means it does not.
const MapSize* table_size(int64_t number)
{
    for (const MapSize& size : world_map_sizes)
        if (size.number == number)
            return &size;
    return nullptr;
}

std::string place_text(int64_t column, int64_t row)
{
    return "(" + std::to_string(column) + "," + std::to_string(row) + ")";
}

std::string size_text(int64_t width, int64_t height)
{
    return std::to_string(width) + "x" + std::to_string(height);
}

bool inside(const CheckedMap& map, int64_t column, int64_t row)
{
    return column >= 0 && column < map.width && row >= 0 && row < map.height;
}

} // namespace

// Pads to three digits: 9 gives "map009.txt". The buffer has room for any int.
std::string map_file_name(int number)
{
    char name[32];
    std::snprintf(name, sizeof name, "map%03d.txt", number);
    return name;
}

bool read_tile_legend(const std::string& path, const std::string& file, ErrorLog& errors, TileLegend& legend)
{
    // A copy, so that messages can name the file as the caller does while the shared schema stays
    // unchanged.
    TableSchema schema = legend_schema;
    schema.file = file;
    TextTable table;
    const size_t before = errors.count();
    if (!read_schema_table(path, schema, errors, table))
        return false;
    // Sized before the records are read, so tiles whose records are refused still have an entry
    // and a lookup by any tile below tile_count stays in bounds.
    legend.flags.assign(tile_count, 0);
    legend.names.assign(tile_count, "");
    legend.keys.clear();
    for_each_record(table, schema, errors, [&](const SchemaRecord& record) {
        const int64_t tile = record.integer("tile");
        // Tiles must be listed in order without gaps: the record with index 3 must be tile 3. A
        // missing or doubled record shows at the first place where the two differ.
        if (tile != static_cast<int64_t>(record.index())) {
            record.fail("tile " + std::to_string(tile) + " where tile " + std::to_string(record.index())
                + " belongs");
            return;
        }
        // The tile equals the index by now and so is not negative; only a record beyond the
        // vectors sized above is left to keep out.
        if (tile >= tile_count)
            return;
        const int64_t flags = record.integer("flags");
        // Does not return, so a bad key in the same record is reported in the same run.
        if (flags < 0 || flags > 255)
            record.fail("flags " + std::to_string(flags) + " are not terrain bits 0 to 255");
        legend.flags[tile] = static_cast<uint32_t>(flags);
        legend.names[tile] = record.text("name");
        const std::string& quoted = record.text("key");
        // Such a tile has no shared character; a map can still use it through its own "key" line,
        // as its default or as its fill.
        if (quoted == "none")
            return;
        // The key is written with its quotes, as in 'a', three characters in all. Anything else
        // becomes '\0', which the next test refuses because it lies below the space.
        const char key = quoted.size() == 3 && quoted[0] == '\'' && quoted[2] == '\'' ? quoted[1] : '\0';
        // A byte above 127 is refused whether char is signed or not: it is either negative, so
        // below the space, or greater than '~'.
        if (key <= ' ' || key > '~' || key == empty_cell_key) {
            record.fail("key " + quoted + " is not one printable character other than '0' in single quotes");
            return;
        }
        if (legend.keys.count(key)) {
            record.fail("key " + quoted + " is also tile " + std::to_string(legend.keys[key]) + "'s");
            return;
        }
        legend.keys[key] = static_cast<int>(tile);
    });
    return errors.count() == before;
}

bool read_world_files(
    const std::string& folder, const std::string& folder_name, ErrorLog& errors, WorldFiles& files)
{
    // Later compared with the new count, so an error that was in the log before this call does not
    // make it fail.
    const size_t before = errors.count();
    if (!read_tile_legend(folder + "/tiles.tsv", folder_name + "/tiles.tsv", errors, files.legend))
        return false;
    std::vector<std::string> names;
    if (!list_folder_files(folder, folder_name, errors, is_map_file_name, names))
        return false;
    files.sources.clear();
    // Goes on after a file with faults, so that one run reports those of all files. The result is
    // still false then, and the caller does not go on to check the world.
    for (const std::string& name : names)
        if (std::optional<MapSource> source
            = read_map_source(folder + "/" + name, folder_name + "/" + name, errors))
            files.sources.push_back(std::move(*source));
    return errors.count() == before;
}

const CheckedMap* World::map(int64_t number) const
{
    // The maps are keyed by int, and a plain cast could wrap onto a real map: 4294967305 cut to 32
    // bits is 9. Clamping sends such numbers to -1 or the capacity instead, so neither may be the
    // number of a map.
    const auto found = maps_.find(static_cast<int>(std::clamp<int64_t>(number, -1, world_map_slot_capacity)));
    return found == maps_.end() ? nullptr : &found->second;
}

// Gives the default tile both for an empty cell and for any place beyond the edges, so callers may
// ask about any column and row.
int World::tile_at(const CheckedMap& map, int64_t column, int64_t row) const
{
    if (!inside(map, column, row))
        return map.default_tile;
    // Cells lie row after row: on a map 20 wide, column 3 of row 2 is cell 43.
    const uint8_t cell = map.cells[row * map.width + column];
    return cell == empty_tile ? map.default_tile : cell;
}

// Judges a place outside the map by the default tile, so callers that need a real cell test
// inside() first.
bool World::hero_may_stand(const CheckedMap& map, int64_t column, int64_t row) const
{
    return (legend_.flags[tile_at(map, column, row)] & (blocks_flag | water_flag)) == 0;
}

// Returns the reason as a piece of text for the caller to build into its message, or an empty
// string when the hero can arrive. The tests run from map to bounds to tile, because each relies
// on the one before.
std::string World::arrival_fault(int64_t number, int64_t column, int64_t row) const
{
    const CheckedMap* target = map(number);
    if (!target)
        return table_size(number) ? "map " + std::to_string(number) + " has no map file"
                                  : "map " + std::to_string(number) + " is not in the world";
    if (!inside(*target, column, row))
        return place_text(column, row) + " lies outside map " + std::to_string(number) + " ("
            + size_text(target->width, target->height) + ")";
    if (!hero_may_stand(*target, column, row)) {
        const int tile = tile_at(*target, column, row);
        return place_text(column, row) + " of map " + std::to_string(number) + " is tile "
            + std::to_string(tile) + " (" + legend_.names[tile] + "), where the hero may not stand";
    }
    return "";
}

void World::check(const std::vector<MapSource>& sources, ErrorLog& errors)
{
    // Both are emptied so that a second call starts anew. The stored maps keep pointers to their
    // sources, so the vector passed in must stay alive and unchanged while this world is used.
    maps_.clear();
    broken_.clear();
    for (const MapSource& source : sources) {
        const size_t before = errors.count();
        check_map(source, errors);
        // Any error added by check_map marks the number, even when the map was stored. A second
        // file for the same map thus marks it too, although the first file's map is kept.
        if (errors.count() != before && source.number)
            broken_.insert(static_cast<int>(*source.number));
    }
    for (const MapSize& size : world_map_sizes)
        if (!maps_.count(size.number) && !broken_.count(size.number))
            errors.add("world/maps",
                "map " + std::to_string(size.number) + " has no file " + map_file_name(size.number));
    // Waits until all sources are in, as a warp may lead to a map that comes later in the list.
    for (const auto& [number, map] : maps_)
        check_links(map, errors);
    check_fixed_places(errors);
}

// Returns early only when the map cannot be told or is already taken. Other faults are reported
// and the work goes on, with values that later lookups can use, so one run shows as many as
// possible.
void World::check_map(const MapSource& source, ErrorLog& errors)
{
    const std::string& file = source.file;
    if (!source.number) {
        errors.add(file, "no \"map NUMBER\" line");
        return;
    }
    const int64_t number = *source.number;
    const MapSize* size = table_size(number);
    if (!size) {
        errors.add(file, source.number_line, "map " + std::to_string(number) + " is not in the world");
        return;
    }
    if (source.file_name != map_file_name(size->number))
        errors.add(file, source.number_line,
            "map " + std::to_string(number) + " belongs in " + map_file_name(size->number));
    if (maps_.count(size->number)) {
        errors.add(file, source.number_line,
            "map " + std::to_string(number) + " is also given in " + maps_[size->number].source->file);
        return;
    }
    // Width and height come from the same line and are set together, so testing the width covers
    // both.
    if (!source.width)
        errors.add(file, "no \"size WIDTH HEIGHT\" line");
    else if (*source.width != size->width || *source.height != size->height)
        errors.add(file, source.size_line,
            "size " + size_text(*source.width, *source.height) + ", but map " + std::to_string(number)
                + " is " + size_text(size->width, size->height));
    // The order of the tests matters: known_tile must pass before the number is used as an index
    // into the flags. The counter rule exists because tile_at gives the default tile everywhere
    // beyond the edges.
    if (!source.default_tile)
        errors.add(file, "no \"default TILE\" line");
    else if (!known_tile(*source.default_tile))
        errors.add(file, source.default_line, "unknown tile " + std::to_string(*source.default_tile));
    else if (legend_.flags[*source.default_tile] & counter_flag)
        errors.add(file, source.default_line,
            "the default tile " + std::to_string(*source.default_tile)
                + " is a counter: the action key would reach across it without end");
    if (!source.has_objects)
        errors.add(file, "no \"objects story|none\" line");
    // Tests exit_line rather than the exit itself, so "exit none" is refused along with edge
    // travel too.
    if (source.edge_travel && source.exit_line)
        errors.add(file, source.exit_line, "a map with edge travel has no exit: its edges lead out to sea");
    else if (!source.edge_travel && !source.has_exit_line)
        errors.add(file, "no \"exit MAP COLUMN ROW\" line (or \"exit none\", or \"edge_travel\")");
    if (source.edge_travel && number >= edge_travel_flag_count)
        errors.add(file, source.edge_travel_line,
            "edge travel is for maps 0 to " + std::to_string(edge_travel_flag_count - 1));

    // Takes the size from the world table, not from the file, so the cells and bounds fit the
    // world even when the file's size line differs. An unknown default becomes 0 to keep tile
    // lookups within the legend.
    CheckedMap map;
    map.source = &source;
    map.number = size->number;
    map.width = size->width;
    map.height = size->height;
    map.default_tile = source.default_tile && known_tile(*source.default_tile)
        ? static_cast<int>(*source.default_tile)
        : 0;
    check_cells(source, map, errors);

    if (source.sail_in_column && !inside(map, *source.sail_in_column, *source.sail_in_row))
        errors.add(file, source.sail_in_line,
            "sail_in " + place_text(*source.sail_in_column, *source.sail_in_row) + " lies outside the map ("
                + size_text(map.width, map.height) + ")");
    std::map<std::pair<int64_t, int64_t>, int> warp_lines;
    for (const WarpSource& warp : source.warps) {
        const int line = warp.target.line;
        if (!inside(map, warp.column, warp.row))
            errors.add(file, line,
                "the warp tile " + place_text(warp.column, warp.row) + " lies outside the map ("
                    + size_text(map.width, map.height) + ")");
        const auto [at, fresh] = warp_lines.insert({ { warp.column, warp.row }, line });
        if (!fresh)
            errors.add(file, line,
                "a second warp on " + place_text(warp.column, warp.row) + " (the first is line "
                    + std::to_string(at->second) + ")");
    }
    maps_[map.number] = std::move(map);
}

void World::check_cells(const MapSource& source, CheckedMap& map, ErrorLog& errors) const
{
    const std::string& file = source.file;
    for (const auto& [key, tile] : source.keys)
        if (!known_tile(tile))
            errors.add(file, source.key_lines.at(key),
                std::string("key '") + key + "' names tile " + std::to_string(tile) + ", but tiles are 0 to "
                    + std::to_string(legend_.flags.size() - 1));
    const size_t cell_count = static_cast<size_t>(map.width) * static_cast<size_t>(map.height);
    // A fill sets every cell and ends the work here; the grid code below is for maps without one.
    if (source.fill_tile) {
        if (!known_tile(*source.fill_tile))
            errors.add(file, source.fill_line, "unknown tile " + std::to_string(*source.fill_tile));
        map.cells.assign(
            cell_count, known_tile(*source.fill_tile) ? static_cast<uint8_t>(*source.fill_tile) : 0);
        return;
    }
    // Starting with empty cells means that rows or columns the grid lacks show the default tile.
    map.cells.assign(cell_count, empty_tile);
    if (source.grid_line == 0) {
        errors.add(file, "no \"grid\" (rows, then \"end\") and no \"fill TILE\"");
        return;
    }
    // A wrong number of rows does not end the check; the rows are still searched for unknown
    // characters.
    if (source.rows.size() != static_cast<size_t>(map.height))
        errors.add(file, source.grid_line,
            "the grid has " + std::to_string(source.rows.size()) + " rows, but the map is "
                + std::to_string(map.height) + " high");
    for (size_t r = 0; r < source.rows.size(); ++r) {
        const GridRowSource& row = source.rows[r];
        if (row.cells.size() != static_cast<size_t>(map.width))
            errors.add(file, row.line,
                "row " + std::to_string(r) + " has " + std::to_string(row.cells.size())
                    + " cells, but the map is " + std::to_string(map.width) + " wide");
        std::set<char> reported;
        for (size_t c = 0; c < row.cells.size(); ++c) {
            const char key = row.cells[c];
            int tile = empty_tile;
            // The map's own keys come first, so a file can give a shared character another tile.
            // '0' is refused as a key in both places, so it falls through all branches and stays
            // the empty tile.
            if (const auto own = source.keys.find(key); own != source.keys.end())
                tile = known_tile(own->second) ? static_cast<int>(own->second) : 0;
            else if (const auto shared = legend_.keys.find(key); shared != legend_.keys.end())
                tile = shared->second;
            else if (key != empty_cell_key) {
                if (reported.insert(key).second)
                    errors.add(file, row.line,
                        std::string("unknown tile '") + key + "' in row " + std::to_string(r) + " at column "
                            + std::to_string(c));
                tile = 0;
            }
            // Without the column test, a row too long would spill over: on a map 20 wide,
            // character 20 of row 2 would land in cell 60, the first of row 3.
            if (r < static_cast<size_t>(map.height) && c < static_cast<size_t>(map.width))
                map.cells[r * map.width + c] = static_cast<uint8_t>(tile);
        }
    }
}

std::string World::link_fault(int64_t number, int64_t column, int64_t row) const
{
    // A broken map has been reported already; what its grid would hold is not known.
    if (broken_.count(static_cast<int>(std::clamp<int64_t>(number, -1, world_map_slot_capacity))))
        return "";
    return arrival_fault(number, column, row);
}

void World::check_links(const CheckedMap& map, ErrorLog& errors) const
{
    const MapSource& source = *map.source;
    for (const WarpSource& warp : source.warps) {
        const std::string fault = link_fault(warp.target.map, warp.target.column, warp.target.row);
        if (!fault.empty())
            errors.add(source.file, warp.target.line,
                "the warp on " + place_text(warp.column, warp.row)
                    + " leads where the hero cannot arrive: " + fault);
    }
    // Absent for "exit none" and for maps with edge travel, which then have nothing to check here.
    if (source.exit) {
        const std::string fault = link_fault(source.exit->map, source.exit->column, source.exit->row);
        if (!fault.empty())
            errors.add(
                source.file, source.exit->line, "the exit leads where the hero cannot arrive: " + fault);
    }
    if (source.escape) {
        const std::string fault = link_fault(source.escape->map, source.escape->column, source.escape->row);
        if (!fault.empty())
            errors.add(source.file, source.escape->line,
                "the escape point is where the hero cannot arrive: " + fault);
    }
}

void World::check_fixed_places(ErrorLog& errors) const
{
    for (const MapPlace& place : fixed_hero_places) {
        const std::string fault = link_fault(place.map, place.column, place.row);
        // The map may have no file at all; the error then names the folder, as there is no map
        // file to point to.
        if (!fault.empty())
            errors.add(map(place.map) ? map(place.map)->source->file : "world/maps",
                "the game puts the hero on " + place_text(place.column, place.row) + " of map "
                    + std::to_string(place.map) + ", but " + fault);
    }
    // Null when the map is broken or has no file; both are reported elsewhere, so the boat check
    // is passed over.
    const CheckedMap* boat_map = broken_.count(boat_start_place.map) ? nullptr : map(boat_start_place.map);
    const uint32_t boat_flags
        = boat_map ? legend_.flags[tile_at(*boat_map, boat_start_place.column, boat_start_place.row)] : 0;
    // The boat needs water that does not block: flags 4 pass, while 0 and 5 fail. The bounds are
    // tested as well because tile_at answers for outside places with the default tile, which may
    // be water.
    if (boat_map
        && (!inside(*boat_map, boat_start_place.column, boat_start_place.row)
            || (boat_flags & water_flag) == 0 || (boat_flags & blocks_flag) != 0))
        errors.add(boat_map->source->file,
            "the boat starts on " + place_text(boat_start_place.column, boat_start_place.row)
                + ", which must be open water");
}

void World::check_object_count(
    int64_t number, int64_t count, const std::string& file, int line, ErrorLog& errors) const
{
    const CheckedMap* target = map(number);
    if (!target) {
        errors.add(file, line, "map " + std::to_string(number) + " is not in the world");
        return;
    }
    // A map with no "objects" line counts as one that holds none. A count equal to the capacity is
    // still allowed.
    const int64_t capacity = target->source->has_objects.value_or(false) ? map_object_capacity : 0;
    if (count > capacity)
        errors.add(file, line,
            std::to_string(count) + " objects on map " + std::to_string(number) + ", which holds "
                + (capacity == 0 ? std::string("none (its map file says \"objects none\")")
                                 : "at most " + std::to_string(capacity)));
}

void World::check_object_place(int64_t number, int64_t column, int64_t row, bool walks,
    const std::string& file, int line, ErrorLog& errors) const
{
    const CheckedMap* target = map(number);
    if (!target) {
        errors.add(file, line, "map " + std::to_string(number) + " is not in the world");
        return;
    }
    // Any object must lie on the map, but only a walker needs a tile where the hero could stand;
    // others may be placed on blocking tiles or water. A place outside gives one error, not two.
    if (!inside(*target, column, row))
        errors.add(file, line,
            "an object on " + place_text(column, row) + " outside map " + std::to_string(number) + " ("
                + size_text(target->width, target->height) + ")");
    else if (walks && !hero_may_stand(*target, column, row))
        errors.add(file, line,
            "a walker on " + place_text(column, row) + " of map " + std::to_string(number) + ", tile "
                + std::to_string(tile_at(*target, column, row)) + ", where nobody may stand");
}
