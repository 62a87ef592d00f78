/*
 * Owns the interface pictures as globals and fills them from entries of the interface file.
 * build_interface_resources is the start-up path: it loads the file if needed, decodes the
 * pictures, then builds the glyph and font tables. A reload frees and decodes the pictures again
 * but leaves those tables alone, and interface_graphics_loaded tells whether there is anything to
 * reload. close_interface_wad frees the pictures before closing the file.
 */
#include "render/interface_pictures.h"

#include "render/assets/data_files.h"
#include "render/glyph_font.h"
#include "render/sprite_sheet.h"
#include "render/text_font.h"

AlphaPicture corner_ornament_picture;
OpaquePicture title_picture;
AlphaPicture sweep_picture;
AlphaPicture frame_style_pictures[frame_style_count][8];
AlphaPicture interface_sheet_pictures[interface_sheet_count];
bool interface_graphics_loaded = false;

AlphaPicture* interface_sheet(int entry)
{
    const int index = entry - first_interface_sheet_entry;
    if (index < 0 || index >= interface_sheet_count)
        return nullptr;
    return &interface_sheet_pictures[index];
}

void free_interface_pictures()
{
    corner_ornament_picture.free_surface();
    title_picture.free_surface();
    sweep_picture.free_surface();
    for (auto& style : frame_style_pictures) {
        for (AlphaPicture& tile : style)
            tile.free_surface();
    }
    for (AlphaPicture& sheet : interface_sheet_pictures)
        sheet.free_surface();
}

void unload_interface_graphics()
{
    // With the flag down, a later reload_interface_graphics_if_loaded does nothing instead of
    // bringing the pictures back.
    interface_graphics_loaded = false;
    free_interface_pictures();
}

namespace {

// Decodes entry i into the pictures; an entry that cannot be unpacked leaves them empty.
void decode_entry(uint32_t i, Picture* const* pictures, uint32_t count)
{
    if (WadEntryStream* stream = open_interface_entry(i))
        (void)decode_sprite_sheet(pictures, *stream, 0, count);
}

void decode_entry(uint32_t i, Picture& picture)
{
    if (WadEntryStream* stream = open_interface_entry(i))
        (void)decode_first_frame(picture, *stream);
}

} // namespace

void load_interface_pictures()
{
    decode_entry(4, corner_ornament_picture);
    decode_entry(5, title_picture);
    decode_entry(6, sweep_picture);
    for (int style = 0; style < frame_style_count; ++style) {
        Picture* tiles[8];
        for (int k = 0; k < 8; ++k)
            tiles[k] = &frame_style_pictures[style][k];
        // One entry holds all eight tiles of a style; style 0 comes from entry 7, style 1 from
        // entry 8.
        decode_entry(7 + style, tiles, 8);
    }
    for (int k = 0; k < interface_sheet_count; ++k)
        decode_entry(first_interface_sheet_entry + k, interface_sheet_pictures[k]);
}

void load_interface_graphics()
{
    load_interface_pictures();
    interface_graphics_loaded = true;
}

void reload_interface_pictures()
{
    // Freed first, so an entry that cannot be opened this time leaves an empty picture, not the
    // old one.
    free_interface_pictures();
    load_interface_pictures();
}

void reload_interface_graphics_if_loaded()
{
    if (interface_graphics_loaded)
        reload_interface_pictures();
}

void build_glyph_tables()
{
    if (WadEntryStream* stream = open_glyph48_entry())
        glyph_font.load_glyph48_table(*stream);
    if (WadEntryStream* stream = open_glyph16_entry())
        glyph_font.load_glyph16_table(*stream);
    if (WadEntryStream* stream = open_ascii_font_entry())
        text_font.load_ascii_font(*stream);
    // build_cells takes glyph_font, so the glyph tables are loaded before it. Each entry is tested
    // separately, so a missing one skips only its own table and the rest are still built.
    text_font.build_cells(glyph_font);
    text_font.build_ascii_pictures();
    if (WadEntryStream* stream = open_prop_font_entry())
        text_font.load_prop_font(*stream);
}

void build_interface_resources()
{
    // Without the file the pictures stay empty; start-up has refused to go on before this.
    if (!interface_wad.loaded())
        (void)load_interface_wad();
    load_interface_graphics();
    build_glyph_tables();
}

void close_interface_wad()
{
    unload_interface_graphics();
    interface_wad.close();
}
