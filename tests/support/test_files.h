#pragma once

#include "base/file_access.h"

#include <cstdint>
#include <string>
#include <vector>

// The whole file, or nothing when it can't be read.
inline std::vector<uint8_t> read_whole_file(const std::string& path)
{
    std::vector<uint8_t> bytes;
    if (!read_file_bytes(path, bytes, SIZE_MAX))
        bytes.clear();
    return bytes;
}
