#pragma once

#include "render/assets/wad_entry_stream.h"
#include "render/assets/wad_file.h"

#include <cstdint>

// The two data files and the stream of each; one open entry per file at a time.
extern WadFile interface_wad;
extern WadFile world_wad;
extern WadEntryStream interface_entry_stream;
extern WadEntryStream world_entry_stream;

// Entries each file must hold.
constexpr uint32_t interface_entry_total = 35;
constexpr uint32_t world_entry_total = 393;

// Read "qmd.wad" / "jad.wad" from the data folder. False, with the message on
// stderr, when the file is missing, damaged or holds too few entries; the
// WadFile then has no entries and must not be unpacked from.
[[nodiscard]] bool load_interface_wad();
[[nodiscard]] bool load_world_wad();

// Unpack an entry of "qmd.wad" and open its stream on it; null when the file
// has no such entry.
WadEntryStream* open_interface_entry(uint32_t i);
WadEntryStream* open_ascii_font_entry();
WadEntryStream* open_prop_font_entry();
WadEntryStream* open_glyph16_entry();
WadEntryStream* open_glyph48_entry();
// The same for "jad.wad".
WadEntryStream* open_world_entry(uint32_t i);
