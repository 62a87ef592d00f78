#pragma once

#include "render/picture.h"

// The pictures of "qmd.wad" entries 4 to 34. Their surfaces are converted to the display
// format, so they are rebuilt after every change of video mode.

// Entry 4: the corner ornament of the long text windows.
extern AlphaPicture corner_ornament_picture;
// Entry 5: the loading screen's title picture.
extern OpaquePicture title_picture;
// Entry 6: the picture the sweep transitions move across the frame.
extern AlphaPicture sweep_picture;
// Entries 7 to 9: the eight tiles of each frame style.
constexpr int frame_style_count = 3;
extern AlphaPicture frame_style_pictures[frame_style_count][8];
// Entries 10 to 34: the interface sheets of the graphics resources.
constexpr int first_interface_sheet_entry = 10;
constexpr int interface_sheet_count = 25;
extern AlphaPicture interface_sheet_pictures[interface_sheet_count];

// The sheet of an entry from 10 to 34, null for any other entry.
AlphaPicture* interface_sheet(int entry);

// True while the pictures of entries 4 to 34 hold surfaces.
extern bool interface_graphics_loaded;

// Unpacks entries 4 to 34 in turn and decodes each into its pictures.
void load_interface_pictures();
void load_interface_graphics();
void free_interface_pictures();
void unload_interface_graphics();
// Frees the interface pictures, then the interface data file they came from.
void close_interface_wad();
void reload_interface_pictures();
// After a change of window size or full screen, so the pictures match the new format.
void reload_interface_graphics_if_loaded();

// Fills glyph_font and text_font from entries 3, 2, 0 and 1 of "qmd.wad", in that order.
void build_glyph_tables();

// Start-up: the interface pictures, then the glyph tables, glyph indexes, Latin fonts and
// outlined-text cells (the grey ramps exist from the start). Reads "qmd.wad" first when
// it is not loaded yet; entries it cannot give leave their pictures and tables empty.
void build_interface_resources();
