#pragma once

#include <cstdint>

// Walks a text as balloons and banners lay it out: on_glyph (pointer to the character) for each
// two-byte character, on_space () for each space; other single bytes take no room. The walk
// ends at the terminating 0 or at a first byte whose second byte is 0.
template <typename OnGlyph, typename OnSpace>
void walk_text(const char* text, OnGlyph on_glyph, OnSpace on_space)
{
    if (!text)
        return;
    for (const char* p = text; *p != 0;) {
        if (static_cast<uint8_t>(*p) >= 0x80) {
            if (p[1] == 0)
                return;
            on_glyph(p);
            p += 2;
        } else {
            if (*p == ' ')
                on_space();
            ++p;
        }
    }
}
