#pragma once

#include "render/assets/memory_in_stream.h"

#include <cstdint>

class WadFile;

// Reads the entry last unpacked from a data file. Its contents stay valid until
// the next unpack of the same file.
class WadEntryStream : public MemoryInStream {
public:
    // Opens on the file's output buffer and last unpacked size.
    virtual WadEntryStream& open(const WadFile& file);
    // Unpacks entry i and opens on it; false (and an empty stream) when the
    // file has no such entry.
    [[nodiscard]] virtual bool open_entry(WadFile& file, uint32_t i);
};
