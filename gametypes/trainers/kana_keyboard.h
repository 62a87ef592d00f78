#pragma once

#include "base/euc_text.h"

#include <cstdint>

// The kana keyboard layout laid over an ordinary keyboard. The kana of each key (plain and
// with Shift) are the layers of kana_key_code; voiced kana are typed as their base kana
// followed by one of the two voicing keys.

// The kana codes of the voicing keys ゛ and ゜.
constexpr GlyphCode dakuten_key = 0xABA1;
constexpr GlyphCode handakuten_key = 0xACA1;

// Four tables by the second byte of a katakana (first byte 0xA5): an unvoiced kana of the
// ka, sa, ta and ha rows (and ウ) to its voiced form, ハ to ホ to their half-voiced forms,
// and the two ways back; 0 where a kana has no such form.
struct VoicingMaps {
    uint8_t base_to_dakuten[256];
    uint8_t base_to_handakuten[256];
    uint8_t dakuten_to_base[256];
    uint8_t handakuten_to_base[256];
};
extern const VoicingMaps voicing_maps;

// One key of the keyboard as it is shown: the key symbol that gives its kana and the
// character printed on it.
struct KanaKeyboardKey {
    char key;
    char label;
};

constexpr int kana_keyboard_row_count = 4;
constexpr int kana_keyboard_row_lengths[kana_keyboard_row_count] = { 13, 13, 11, 10 };
// The keys of the four rows, left to right.
extern const KanaKeyboardKey* const kana_keyboard_rows[kana_keyboard_row_count];

inline GlyphCode unshifted_kana(const KanaKeyboardKey& key) { return kana_key_code(key.key, false); }
inline GlyphCode shifted_kana(const KanaKeyboardKey& key) { return kana_key_code(key.key, true); }
