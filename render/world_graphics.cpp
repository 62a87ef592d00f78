/*
 * Holds the world pictures, maps entry numbers to them and loads or frees them as a whole. The
 * entry_ranges table drives lookup, decoding and freeing alike, while the sprite-set shapes are
 * handled apart through sprite_set_bank. load_world_graphics decodes the entries in ascending
 * order and then fills the figure tables with pointers to the pairs of the static pictures.
 * world_graphics_loaded records whether such a load succeeded and decides if a later reload has
 * anything to do.
 */
#include "render/world_graphics.h"

#include "render/assets/data_files.h"
#include "render/sprite_sheet.h"

#include <iterator>

ScaledPicture battle_scenery_pictures[9];
AlphaPicture battle_scene_pictures[4];
RawPicture sprite_source_pictures[6];
MirroredPicture battle_figure_pictures[112];
MirroredPicture hero_battle_figure_pictures[6];
AlphaPicture figure_layer_pictures[49];
MirroredPicture extra_figure_pictures[14];
AlphaPicture keyboard_trainer_pictures[2];
OpaquePicture tile_pictures[100];
AlphaPicture walking_set_pictures[69][8];
AlphaPicture two_frame_set_pictures[13][2];
AlphaPicture four_frame_set_pictures[3][4];

// Null until the first successful load_world_graphics; unloading does not clear the pointers,
// though the pictures behind them then have no surfaces.
const PicturePair* figure_pictures[figure_type_count] = {};
const PicturePair* hero_figure_pictures[6] = {};
bool world_graphics_loaded = false;

namespace {

// These entries hold shapes rather than sheets, so entry_ranges leaves them out and range_of gives
// null for them.
constexpr int first_shape_entry = 19;
constexpr int last_shape_entry = 24;
constexpr int sprite_source_offset = 6;
constexpr int default_figure_entry = 69;

// Figure types with a picture of their own, as (type, entry).
constexpr int figure_entries[][2] = {
    { 3, 78 },
    { 4, 121 },
    { 5, 68 },
    { 6, 69 },
    { 7, 72 },
    { 8, 84 },
    { 9, 134 },
    { 10, 100 },
    { 11, 42 },
    { 12, 98 },
    { 13, 115 },
    { 14, 136 },
    { 15, 33 },
    { 16, 110 },
    { 17, 94 },
    { 18, 29 },
    { 23, 95 },
    { 24, 114 },
    { 25, 111 },
    { 26, 128 },
    { 27, 70 },
    { 28, 27 },
    { 29, 25 },
    { 30, 49 },
    { 31, 64 },
    { 32, 112 },
    { 33, 102 },
    { 34, 63 },
    { 35, 55 },
    { 36, 120 },
    { 37, 39 },
    { 38, 43 },
    { 48, 132 },
    { 49, 79 },
    { 50, 66 },
    { 52, 135 },
    { 53, 34 },
    { 54, 105 },
    { 55, 104 },
    { 56, 82 },
    { 57, 101 },
    { 58, 85 },
    { 59, 127 },
    { 60, 77 },
    { 61, 47 },
    { 62, 80 },
    { 63, 91 },
    { 64, 36 },
    { 65, 38 },
    { 66, 28 },
    { 67, 108 },
    { 68, 50 },
    { 69, 48 },
    { 70, 81 },
    { 71, 118 },
    { 72, 59 },
    { 73, 31 },
    { 74, 75 },
    { 75, 87 },
    { 76, 37 },
    { 77, 116 },
    { 78, 76 },
    { 79, 67 },
    { 80, 129 },
    { 81, 62 },
    { 82, 125 },
    { 83, 46 },
    { 84, 131 },
};

// One run of consecutive entries whose pictures are rows of `frames` pictures each.
struct EntryRange {
    int first;
    int count;
    // At most 8, the size of the array in decode_entry.
    int frames;
    // Takes an index counted from `first`, not an entry number, and gives null outside the array.
    Picture* (*picture)(int index, int frame);
};

template <typename T, size_t N> Picture* single(T (&pictures)[N], int index, int frame)
{
    return frame == 0 && index >= 0 && size_t(index) < N ? &pictures[index] : nullptr;
}

template <typename T, size_t N, size_t F> Picture* framed(T (&pictures)[N][F], int index, int frame)
{
    return index >= 0 && size_t(index) < N && frame >= 0 && size_t(frame) < F ? &pictures[index][frame]
                                                                              : nullptr;
}

// The ranges do not overlap, so an entry has one home: entry 310 with frame 5 is
// walking_set_pictures[2][5]. Each count and frame number must match the size of its array,
// because decoding and freeing use the resulting pointers unchecked.
const EntryRange entry_ranges[] = {
    { 0, 9, 1, [](int i, int f) { return single(battle_scenery_pictures, i, f); } },
    { 9, 4, 1, [](int i, int f) { return single(battle_scene_pictures, i, f); } },
    { 13, 6, 1, [](int i, int f) { return single(sprite_source_pictures, i, f); } },
    { 25, 112, 1, [](int i, int f) { return single(battle_figure_pictures, i, f); } },
    { 137, 6, 1, [](int i, int f) { return single(hero_battle_figure_pictures, i, f); } },
    { 143, 49, 1, [](int i, int f) { return single(figure_layer_pictures, i, f); } },
    { 192, 14, 1, [](int i, int f) { return single(extra_figure_pictures, i, f); } },
    { 206, 2, 1, [](int i, int f) { return single(keyboard_trainer_pictures, i, f); } },
    { 208, 100, 1, [](int i, int f) { return single(tile_pictures, i, f); } },
    { 308, 69, 8, [](int i, int f) { return framed(walking_set_pictures, i, f); } },
    { 377, 13, 2, [](int i, int f) { return framed(two_frame_set_pictures, i, f); } },
    { 390, 3, 4, [](int i, int f) { return framed(four_frame_set_pictures, i, f); } },
};

const EntryRange* range_of(int entry)
{
    for (const EntryRange& range : entry_ranges)
        if (entry >= range.first && entry < range.first + range.count)
            return &range;
    return nullptr;
}

bool decode_entry(int entry, const EntryRange& range)
{
    Picture* pictures[8];
    for (int f = 0; f < range.frames; ++f)
        pictures[f] = range.picture(entry - range.first, f);
    WadEntryStream* stream = open_world_entry(static_cast<uint32_t>(entry));
    // The sheet must hold at least range.frames frames, or decoding fails; further frames are
    // ignored.
    return stream && decode_sprite_sheet(pictures, *stream, 0, static_cast<uint32_t>(range.frames));
}

bool build_sprite_set(int entry)
{
    const int set = entry - first_shape_entry;
    WadEntryStream* stream = open_world_entry(static_cast<uint32_t>(entry));
    // The source picture must already be decoded: entry 21 builds set 2 from the picture of entry
    // 15. The ascending order in load_world_pictures sees to that.
    return stream && sprite_set_bank.build_set(set, *stream, sprite_source_pictures[set]);
}

void fill_figure_tables()
{
    // Every type gets the fallback first and the listed ones are then overwritten, so types 0 to
    // 2, 19 to 22, 39 to 47 and 51 keep it. A listed type must be below figure_type_count, and its
    // entry must be a mirrored one, or the table would hold null.
    const PicturePair* fallback = world_picture_pair(default_figure_entry);
    for (const PicturePair*& pair : figure_pictures)
        pair = fallback;
    for (const auto& [type, entry] : figure_entries)
        figure_pictures[type] = world_picture_pair(entry);
    for (int row = 0; row < 6; ++row)
        hero_figure_pictures[row] = &hero_battle_figure_pictures[row].pair();
}

} // namespace

Picture* world_picture(int entry, int frame)
{
    // A frame outside the entry's range comes back as null from the range's own picture function.
    const EntryRange* range = range_of(entry);
    return range ? range->picture(entry - range->first, frame) : nullptr;
}

const PicturePair* world_picture_pair(int entry)
{
    if (entry >= 25 && entry <= 136)
        return &battle_figure_pictures[entry - 25].pair();
    if (entry >= 137 && entry <= 142)
        return &hero_battle_figure_pictures[entry - 137].pair();
    if (entry >= 192 && entry <= 205)
        return &extra_figure_pictures[entry - 192].pair();
    return nullptr;
}

bool load_world_pictures()
{
    bool complete = true;
    for (int entry = 0; entry < static_cast<int>(world_entry_total); ++entry) {
        if (entry >= first_shape_entry && entry <= last_shape_entry) {
            // The call stands left of && so that it runs even after an earlier failure; one
            // damaged entry does not stop the others from being decoded.
            complete = build_sprite_set(entry) && complete;
        } else if (const EntryRange* range = range_of(entry)) {
            complete = decode_entry(entry, *range) && complete;
        }
    }
    return complete;
}

bool load_world_graphics()
{
    // The tests run in this order, so decoding starts only when the file is loaded and has enough
    // entries. A failure in decoding may leave some pictures filled, which is why all of them are
    // freed below.
    if (!world_wad.loaded() || world_wad.entry_count() < world_entry_total || !load_world_pictures()) {
        free_world_pictures();
        world_graphics_loaded = false;
        return false;
    }
    fill_figure_tables();
    world_graphics_loaded = true;
    return true;
}

void free_world_pictures()
{
    // Freeing goes through the table rather than a record of what was loaded, so it also serves
    // after a partly failed load.
    for (const EntryRange& range : entry_ranges)
        for (int i = 0; i < range.count; ++i)
            for (int f = 0; f < range.frames; ++f)
                range.picture(i, f)->free_surface();
    // The sprite sets are computed pictures outside entry_ranges and need their own call.
    sprite_set_bank.free_all();
}

void unload_world_graphics()
{
    free_world_pictures();
    world_graphics_loaded = false;
}

bool reload_world_pictures()
{
    // Surfaces are released before decoding, so the old and new sets are not held at once. Neither
    // the figure tables nor world_graphics_loaded is touched.
    free_world_pictures();
    return load_world_pictures();
}

// True also when nothing was loaded, so false means that a reload was tried and failed.
bool reload_world_graphics_if_loaded() { return !world_graphics_loaded || reload_world_pictures(); }

void close_world_wad()
{
    unload_world_graphics();
    world_wad.close();
}
