#pragma once

#include <cstdint>

// djb2 over the bytes of a text, each byte taken as a signed 8-bit value; the
// key of every string-keyed table of the learning engine.
inline uint32_t name_hash(const char* text)
{
    uint32_t hash = 5381;
    for (const char* p = text; *p; ++p)
        hash = hash * 33 + static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(*p)));
    return hash;
}
