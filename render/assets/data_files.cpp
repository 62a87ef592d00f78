/*
 * Loads the two data files into the shared WadFile objects and hands out one stream per file,
 * which reads the entry last unpacked. A file has to be loaded before its entries can be opened.
 * Opening a second entry of the same file reuses both the stream and the bytes under it, so finish
 * with one entry before opening the next.
 */
#include "render/assets/data_files.h"

#include "base/seams.h"

#include <cstdio>

WadFile interface_wad;
WadFile world_wad;
WadEntryStream interface_entry_stream;
WadEntryStream world_entry_stream;

namespace {

bool load_data_file(WadFile& file, const char* name, uint32_t needed)
{
    if (!file.load(data_path(name), name))
        return false;
    if (file.entry_count() < needed) {
        fprintf(stderr, "Data file '%s' is damaged: it holds %u entries, %u needed\n", name,
            file.entry_count(), needed);
        // Drops the entries that did load, so later opens give null instead of serving part of a
        // file.
        file.close();
        return false;
    }
    return true;
}

WadEntryStream* open_entry(WadFile& file, WadEntryStream& stream, uint32_t i)
{
    return stream.open_entry(file, i) ? &stream : nullptr;
}

}

bool load_interface_wad() { return load_data_file(interface_wad, "qmd.wad", interface_entry_total); }

bool load_world_wad() { return load_data_file(world_wad, "jad.wad", world_entry_total); }

WadEntryStream* open_interface_entry(uint32_t i)
{
    return open_entry(interface_wad, interface_entry_stream, i);
}

WadEntryStream* open_ascii_font_entry() { return open_interface_entry(0); }
WadEntryStream* open_prop_font_entry() { return open_interface_entry(1); }
WadEntryStream* open_glyph16_entry() { return open_interface_entry(2); }
WadEntryStream* open_glyph48_entry() { return open_interface_entry(3); }

WadEntryStream* open_world_entry(uint32_t i) { return open_entry(world_wad, world_entry_stream, i); }
