#pragma once

#include <cstddef>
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

// The same over the first `length` bytes of a text that need not end there.
inline uint32_t name_hash(const char* text, size_t length)
{
    uint32_t hash = 5381;
    for (size_t i = 0; i < length; ++i)
        hash = hash * 33 + static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(text[i])));
    return hash;
}
