/*
 * Points a memory stream at a data file's output buffer, after the unpack that sets its size.
 */
#include "render/assets/wad_entry_stream.h"

#include "render/assets/wad_file.h"

WadEntryStream& WadEntryStream::open(const WadFile& file)
{
    init(file.output_buffer(), file.last_unpacked_size());
    return *this;
}

bool WadEntryStream::open_entry(WadFile& file, uint32_t i)
{
    if (!file.unpack_entry(i)) {
        // Leaves nothing of the earlier entry readable.
        init(nullptr, 0);
        return false;
    }
    open(file);
    return true;
}
