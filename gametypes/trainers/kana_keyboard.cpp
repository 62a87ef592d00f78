/*
 * Holds the rows of the kana keyboard and the maps that lead from an unvoiced katakana to its
 * voiced forms and back, by second byte. One constexpr function fills both directions from the
 * same lists of bases, so they agree.
 */
#include "gametypes/trainers/kana_keyboard.h"

namespace {

// Second bytes of the katakana that take a voicing mark.
constexpr uint8_t dakuten_bases[] = { 0xAB, 0xAD, 0xAF, 0xB1, 0xB3, // カ キ ク ケ コ
    0xB5, 0xB7, 0xB9, 0xBB, 0xBD, // サ シ ス セ ソ
    0xBF, 0xC1, 0xC4, 0xC6, 0xC8, // タ チ ツ テ ト
    0xCF, 0xD2, 0xD5, 0xD8, 0xDB }; // ハ ヒ フ ヘ ホ
// Kept out of the list because the byte after ウ, 0xA7, is the small ェ, not its voiced form.
constexpr uint8_t u_base = 0xA6; // ウ
constexpr uint8_t vu = 0xF4; // ヴ
// The same five kana end the list above: only they take both marks.
constexpr uint8_t handakuten_bases[] = { 0xCF, 0xD2, 0xD5, 0xD8, 0xDB };

constexpr VoicingMaps make_voicing_maps()
{
    // Starts all zero, and 0 stays the sign for "no such form" that the typing code tests for.
    VoicingMaps maps {};
    for (const uint8_t base : dakuten_bases) {
        // The voiced kana directly follows its base: カ 0xAB, ガ 0xAC.
        maps.base_to_dakuten[base] = static_cast<uint8_t>(base + 1);
        maps.dakuten_to_base[base + 1] = base;
    }
    maps.base_to_dakuten[u_base] = vu;
    maps.dakuten_to_base[vu] = u_base;
    for (const uint8_t base : handakuten_bases) {
        // The second mark's form comes one further: ハ 0xCF, パ 0xD1.
        maps.base_to_handakuten[base] = static_cast<uint8_t>(base + 2);
        maps.handakuten_to_base[base + 2] = base;
    }
    return maps;
}

constexpr KanaKeyboardKey row_0[]
    = { { '`', '\'' }, { '1', '1' }, { '2', '2' }, { '3', '3' }, { '4', '4' }, { '5', '5' }, { '6', '6' },
          { '7', '7' }, { '8', '8' }, { '9', '9' }, { '0', '0' }, { '-', '-' }, { '=', '=' } };
constexpr KanaKeyboardKey row_1[]
    = { { 'q', 'Q' }, { 'w', 'W' }, { 'e', 'E' }, { 'r', 'R' }, { 't', 'T' }, { 'y', 'Y' }, { 'u', 'U' },
          { 'i', 'I' }, { 'o', 'O' }, { 'p', 'P' }, { '[', '[' }, { ']', ']' }, { '\\', '\\' } };
constexpr KanaKeyboardKey row_2[] = { { 'a', 'A' }, { 's', 'S' }, { 'd', 'D' }, { 'f', 'F' }, { 'g', 'G' },
    { 'h', 'H' }, { 'j', 'J' }, { 'k', 'K' }, { 'l', 'L' }, { ';', ';' }, { '\'', '\'' } };
constexpr KanaKeyboardKey row_3[] = { { 'z', 'Z' }, { 'x', 'X' }, { 'c', 'C' }, { 'v', 'V' }, { 'b', 'B' },
    { 'n', 'N' }, { 'm', 'M' }, { ',', ',' }, { '.', '.' }, { '/', '/' } };

// The row lengths are declared apart from the rows, so a key added or removed here alone stops the
// build.
static_assert(sizeof row_0 / sizeof row_0[0] == kana_keyboard_row_lengths[0]);
static_assert(sizeof row_1 / sizeof row_1[0] == kana_keyboard_row_lengths[1]);
static_assert(sizeof row_2 / sizeof row_2[0] == kana_keyboard_row_lengths[2]);
static_assert(sizeof row_3 / sizeof row_3[0] == kana_keyboard_row_lengths[3]);

} // namespace

const VoicingMaps voicing_maps = make_voicing_maps();

const KanaKeyboardKey* const kana_keyboard_rows[kana_keyboard_row_count] = { row_0, row_1, row_2, row_3 };
