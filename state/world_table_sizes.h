#pragma once

// The shape of the world table: which maps exist and their sizes, the tile count, the
// object array, and the places the game itself puts the hero (or the boat) on. The world
// reads them, and the map converter fails the build when a map file of world/maps/ breaks
// one. This header includes nothing, so the converter can take it alone.

inline constexpr int tile_count = 100;
inline constexpr int tile_pixels = 40; // tiles are square

// Map numbers run from 0 to 155 with gaps; the world keeps its maps in slots by number.
inline constexpr int world_map_count = 128;
inline constexpr int world_map_slot_count = 156;
inline constexpr int world_map_slot_capacity = 256;
// edge_travel_flags covers the map numbers 0 to 105; no higher number has edge travel.
inline constexpr int edge_travel_flag_count = 106;
// The world's array for the objects of the current map.
inline constexpr int map_object_capacity = 256;

struct MapSize {
    int number;
    int width;
    int height;
};

inline constexpr MapSize world_map_sizes[world_map_count] = {
    { 0, 40, 20 },
    { 1, 34, 25 },
    { 2, 65, 27 },
    { 3, 7, 5 },
    { 4, 8, 6 },
    { 5, 10, 8 },
    { 6, 18, 9 },
    { 7, 7, 7 },
    { 8, 7, 6 },
    { 9, 7, 6 },
    { 10, 38, 32 },
    { 11, 54, 36 },
    { 12, 34, 57 },
    { 13, 121, 17 },
    { 14, 36, 38 },
    { 15, 9, 14 },
    { 16, 12, 10 },
    { 17, 28, 26 },
    { 18, 34, 35 },
    { 19, 43, 35 },
    { 20, 44, 31 },
    { 21, 44, 39 },
    { 22, 16, 12 },
    { 23, 42, 43 },
    { 24, 36, 29 },
    { 25, 5, 3 },
    { 26, 4, 5 },
    { 27, 9, 7 },
    { 28, 12, 9 },
    { 29, 78, 109 },
    { 30, 61, 59 },
    { 31, 48, 43 },
    { 32, 4, 5 },
    { 33, 60, 46 },
    { 34, 9, 8 },
    { 35, 7, 7 },
    { 36, 10, 10 },
    { 37, 14, 11 },
    { 38, 10, 8 },
    { 39, 9, 8 },
    { 40, 21, 25 },
    { 41, 10, 10 },
    { 42, 36, 24 },
    { 43, 2, 2 },
    { 44, 18, 17 },
    { 45, 251, 2 },
    { 46, 2, 251 },
    { 47, 251, 2 },
    { 48, 2, 251 },
    { 49, 52, 52 },
    { 50, 52, 52 },
    { 51, 52, 52 },
    { 52, 7, 7 },
    { 53, 125, 55 },
    { 54, 78, 54 },
    { 55, 39, 31 },
    { 56, 65, 3 },
    { 57, 26, 122 },
    { 58, 26, 122 },
    { 59, 77, 81 },
    { 60, 131, 26 },
    { 61, 26, 122 },
    { 62, 5, 6 },
    { 63, 5, 6 },
    { 64, 5, 10 },
    { 65, 6, 9 },
    { 66, 10, 9 },
    { 67, 10, 9 },
    { 68, 6, 6 },
    { 69, 5, 5 },
    { 70, 5, 5 },
    { 71, 10, 23 },
    { 72, 6, 4 },
    { 73, 131, 27 },
    { 74, 77, 81 },
    { 75, 26, 122 },
    { 76, 39, 31 },
    { 77, 52, 2 },
    { 78, 56, 44 },
    { 79, 13, 47 },
    { 80, 31, 36 },
    { 82, 4, 6 },
    { 83, 58, 7 },
    { 84, 38, 31 },
    { 85, 20, 21 },
    { 87, 34, 28 },
    { 89, 24, 32 },
    { 91, 27, 20 },
    { 93, 49, 27 },
    { 95, 29, 24 },
    { 97, 27, 23 },
    { 99, 4, 5 },
    { 100, 4, 5 },
    { 101, 4, 5 },
    { 102, 4, 5 },
    { 103, 4, 5 },
    { 104, 4, 5 },
    { 105, 4, 5 },
    { 106, 36, 38 },
    { 107, 17, 17 },
    { 108, 18, 17 },
    { 109, 16, 17 },
    { 110, 6, 5 },
    { 111, 9, 9 },
    { 112, 7, 7 },
    { 113, 8, 7 },
    { 134, 17, 21 },
    { 135, 59, 71 },
    { 136, 9, 9 },
    { 137, 9, 9 },
    { 138, 36, 38 },
    { 139, 9, 9 },
    { 140, 9, 9 },
    { 141, 36, 38 },
    { 142, 36, 38 },
    { 143, 8, 9 },
    { 144, 36, 38 },
    { 145, 6, 9 },
    { 146, 9, 9 },
    { 147, 128, 32 },
    { 148, 9, 11 },
    { 149, 49, 25 },
    { 150, 8, 6 },
    { 151, 10, 8 },
    { 152, 44, 34 },
    { 153, 26, 30 },
    { 154, 21, 14 },
    { 155, 14, 11 },
};

// A place on a map.
struct MapPlace {
    int map;
    int column;
    int row;
};

// Where a new story game starts, and the hero's bed, where he wakes after a death.
inline constexpr MapPlace new_game_place = { 9, 4, 3 };
inline constexpr MapPlace death_place = { 9, 1, 2 };
// Where the storyless hero stands, in the forest without end.
inline constexpr MapPlace storyless_place = { 43, 0, 0 };
// The targets of the five scripted warps of the story, in their order.
inline constexpr MapPlace scripted_warp_places[5] = {
    { 15, 4, 5 },
    death_place,
    { 2, 60, 10 },
    { 15, 4, 5 },
    { 33, 47, 44 },
};
// The rest places that the inn rules move the hero to.
inline constexpr MapPlace rest_places[3] = { { 2, 23, 22 }, { 33, 36, 41 }, { 39, 4, 5 } };
// Every place above is land the hero may stand on.
inline constexpr MapPlace fixed_hero_places[] = {
    new_game_place,
    storyless_place,
    scripted_warp_places[0],
    scripted_warp_places[1],
    scripted_warp_places[2],
    scripted_warp_places[3],
    scripted_warp_places[4],
    rest_places[0],
    rest_places[1],
    rest_places[2],
};

// Where a new ship owner's boat lies, facing right: on water.
inline constexpr MapPlace boat_start_place = { 0, 4, 5 };
