/*
 * Gives the kana rows their pronunciation tips. fill_kana_tips chooses by row number which part of
 * the romaji each tip field describes, and the lookup helpers match that part against two fixed
 * tables. The rows receive pointers to string literals, which stay valid for the whole run.
 */
#include "learning/study_tables.h"

#include <cstring>

namespace {

struct Tip {
    const char* letters;
    const char* text;
};

const Tip vowel_tips[] = {
    { "a", "a: ah as in \"fAther\"" },
    { "i", "i: ee as in \"elIte\"" },
    { "u", "u: oo as in \"sUit\"" },
    { "e", "e: eh as in \"wEt\"" },
    { "o", "o: oh as in \"pOst\"" },
};

const Tip consonant_tips[] = {
    { "k", "k: as in English" },
    { "s", "s: as in English" },
    { "sh", "sh: as in English" },
    { "t", "t: as in English" },
    { "ch", "ch: as in English" },
    { "n", "n: as in English" },
    { "m", "m: as in English" },
    { "w", "w: as in English" },
    { "z", "z: as in English" },
    { "j", "j: as in English" },
    { "d", "d: as in English" },
    { "b", "b: as in English" },
    { "p", "p: as in English" },
    { "ts", "ts: \"hot soup\" hoTSoup" },
    { "h", "h: relax the lips" },
    { "f", "f: between F and H" },
    { "y", "y: as in \"Yes\"" },
    { "r", "r: between L and D" },
    { "g", "g: \"Got\" or \"sinGing\"" },
    { "dj", "dj: pronounce as J" },
    { "dz", "dz: pronounce as Z" },
};

const char* vowel_tip(char vowel)
{
    for (const Tip& tip : vowel_tips)
        if (tip.letters[0] == vowel)
            return tip.text;
    return nullptr;
}

// The tip of the letters in front of the final vowel, e.g. "sh" of "shi".
const char* consonant_tip(const char* romaji)
{
    const size_t length = std::strlen(romaji);
    // A single letter has no part before the vowel; this also keeps length - 1 from wrapping on an
    // empty text.
    if (length < 2)
        return nullptr;
    // Lengths must agree, so "shi" (length 3) matches "sh" but not "s", and the table order does
    // not matter. Unlisted letters give null.
    for (const Tip& tip : consonant_tips)
        if (std::strlen(tip.letters) == length - 1 && std::strncmp(tip.letters, romaji, length - 1) == 0)
            return tip.text;
    return nullptr;
}

char last_letter(const char* romaji)
{
    const size_t length = std::strlen(romaji);
    return length ? romaji[length - 1] : 0;
}

bool is_particle(int row) { return row >= 52 && row <= 54; }

} // namespace

void fill_kana_tips()
{
    for (int row = 0; row < kana_row_count; ++row) {
        KanaRow& kana = kana_rows[row];
        const char* romaji = kana.romaji;
        // Rows that no branch below covers, such as 51 or 55 to 67, keep these nulls.
        kana.consonant_tip = nullptr;
        kana.vowel_tip = nullptr;
        // A particle row reading "wa" fails this test and gets both tips in the next branch.
        if (row <= 4 || (is_particle(row) && std::strcmp(romaji, "wa") != 0) || row == 50) {
            kana.vowel_tip = vowel_tip(last_letter(romaji));
        } else if ((row >= 5 && row <= 49) || is_particle(row) || (row >= 139 && row <= 163)) {
            kana.consonant_tip = consonant_tip(romaji);
            kana.vowel_tip = vowel_tip(last_letter(romaji));
        } else if (row >= 68 && row <= 74) {
            // Here the consonant field carries the tip of the first vowel, and the vowel field
            // stays null.
            kana.consonant_tip = vowel_tip(romaji[0]);
        } else if (row >= 75 && row <= 94) {
            kana.consonant_tip = vowel_tip(romaji[0]);
            kana.vowel_tip = vowel_tip(last_letter(romaji));
        }
    }
}
