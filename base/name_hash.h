#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// djb2 over the bytes of a text, each byte taken as a signed 8-bit value; the
// key of every string-keyed table of the learning engine and of the game types.
inline uint32_t name_hash(std::string_view text)
{
    uint32_t hash = 5381;
    for (const char c : text)
        hash = hash * 33 + static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(c)));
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
