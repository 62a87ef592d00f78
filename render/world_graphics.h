#pragma once

#include "render/picture.h"
#include "render/sprite_set_bank.h"

// The pictures of "jad.wad", built when a game session starts and freed when it ends. The
// picture objects are static; loading gives them surfaces, freeing takes them away.

// Entries 0 to 8: battle scenery, drawn enlarged.
extern ScaledPicture battle_scenery_pictures[9];
// Entries 9 to 12: battle scene pictures.
extern AlphaPicture battle_scene_pictures[4];
// Entries 13 to 18: the source pictures of sprite sets 0 to 5 (entries 19 to 24 are their shapes).
extern RawPicture sprite_source_pictures[6];
// Entries 25 to 136: battle figures.
extern MirroredPicture battle_figure_pictures[112];
// Entries 137 to 142: the hero's battle figures.
extern MirroredPicture hero_battle_figure_pictures[6];
// Entries 143 to 191: layers of the layered battle figures.
extern AlphaPicture figure_layer_pictures[49];
// Entries 192 to 205: further battle figures and gauges.
extern MirroredPicture extra_figure_pictures[14];
// Entries 206 and 207: pictures of the keyboard trainer.
extern AlphaPicture keyboard_trainer_pictures[2];
// Entries 208 to 307: the 40x40 map tiles.
extern OpaquePicture tile_pictures[100];
// Entries 308 to 376: walking sets, frame 2 x (facing - 1) + step for facings left, down, up, right.
extern AlphaPicture walking_set_pictures[69][8];
// Entries 377 to 389 and 390 to 392: two- and four-frame sets of map objects.
extern AlphaPicture two_frame_set_pictures[13][2];
extern AlphaPicture four_frame_set_pictures[3][4];

constexpr int figure_type_count = 85;
// Battle figures by figure type; types without a picture of their own show entry 69.
extern const PicturePair* figure_pictures[figure_type_count];
// The hero's battle figures by pose row.
extern const PicturePair* hero_figure_pictures[6];

// True while the world pictures hold surfaces.
extern bool world_graphics_loaded;

// Frame f of the picture of an entry; null for the shape entries 19 to 24 and outside the
// file's entries or the entry's frames.
Picture* world_picture(int entry, int frame = 0);
// The picture and its mirror of a mirrored entry (25 to 142 and 192 to 205); null otherwise.
const PicturePair* world_picture_pair(int entry);

// Decodes every entry of the loaded "jad.wad" into its pictures, in entry order, and builds
// the sprite sets from entries 13 to 24. False when an entry could not be unpacked or decoded.
[[nodiscard]] bool load_world_pictures();
// The world pictures and the figure tables. False, with every world picture freed, when
// "jad.wad" is not loaded or any entry is damaged: no session runs on half its pictures.
[[nodiscard]] bool load_world_graphics();
void free_world_pictures();
void unload_world_graphics();
// Frees and decodes the pictures again; the tables keep pointing at the same objects.
[[nodiscard]] bool reload_world_pictures();
[[nodiscard]] bool reload_world_graphics_if_loaded();
// Frees the world pictures, then the world data file.
void close_world_wad();
