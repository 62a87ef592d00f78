#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// Small functions over EUC-JP text and glyph codes. Text is EUC-JP: a byte of 0x80 or
// more starts a two-byte character.

// Key of a two-byte EUC-JP character: first byte in the low 8 bits.
using GlyphCode = uint16_t;

inline GlyphCode glyph_code(const char* text)
{
    return static_cast<GlyphCode>(static_cast<uint8_t>(text[0]) | static_cast<uint8_t>(text[1]) << 8);
}

// Characters before the terminating 0; a lead byte followed by 0 counts as one.
int euc_char_count(const char* text);
// The length of the longest start of the text (its first `length` bytes) that fits in
// `most` bytes without ending inside a two-byte character.
size_t euc_cut_length(const char* text, size_t length, size_t most);
// Walk two bytes at a time up to a pair holding a 0 and turn hiragana lead bytes (0xA4)
// into katakana lead bytes (0xA5), or back. For strings made wholly of two-byte characters.
void hiragana_to_katakana(char* text);
void katakana_to_hiragana(char* text);

// The katakana code of cell byte b (0xA5, b).
constexpr GlyphCode katakana_code(uint8_t b) { return static_cast<GlyphCode>(0xA5 + 256 * b); }
constexpr bool is_katakana_lead(uint8_t b) { return b == 0xA5; }
// The second byte of a code.
constexpr uint8_t code_cell(GlyphCode code) { return static_cast<uint8_t>(code >> 8); }
// Writes the two bytes of the code in text order and a terminating 0; returns buffer.
char* code_to_string(GlyphCode code, char* buffer);
inline GlyphCode read_glyph_code(const char* p) { return glyph_code(p); }

// The kana layout of a US keyboard by ASCII key code, 0 where a key has no kana.
extern const std::array<uint32_t, 128> kana_keyboard_plain;
extern const std::array<uint32_t, 128> kana_keyboard_shifted;
// The kana of a key (0-127) in the plain or shifted layer; 0 for a key above 127.
GlyphCode kana_key_code(int key, bool shifted);
