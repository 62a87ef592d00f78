#pragma once

#include <cstddef>

// The one table of romaji and katakana spellings (EUC-JP) that serves romaji to
// kana, kana to romaji and the romaji-entry deck. Rows are numbered 1..233; on
// equal match lengths the lower row wins.
constexpr int kana_romaji_row_count = 233;
// Index 0 is unused so that row i is entry i.
extern const char* const romaji_table[kana_romaji_row_count + 1];
extern const char* const kana_table[kana_romaji_row_count + 1];

// Row i's kana (or romaji) is a prefix of text.
bool kana_entry_matches(const char* text, int row);
bool romaji_entry_matches(const char* text, int row);
// The row with the longest kana (or romaji) prefix of text; 0 when none matches.
int longest_kana_match(const char* text);
int longest_romaji_match(const char* text);

// The doubled-consonant pairs are the first two letters of rows 96 to 147 and of row 231,
// in that order; any of them stands for a small tsu.
constexpr int geminate_pair_count = 53;
// 1-based position of the first pair equal to the first two letters, 0 when none is or the
// text has fewer than two letters.
int geminate_pair_index(const char* letters);

// The conversions write a NUL-terminated text into out, which holds out_size
// bytes. They never write past it: a unit that would not fit ends the conversion
// as if it did not match.

// True when the whole kana text converted; out holds the romaji converted so far.
[[nodiscard]] bool kana_to_romaji(const char* kana, char* out, size_t out_size);
// Converts romaji to katakana as far as it can; returns the number of romaji bytes
// consumed, the apostrophes skipped after a kana included ("ka'ki" gives カキ and 5).
int romaji_to_kana_partial(const char* romaji, char* out, size_t out_size);
// As romaji_to_kana_partial, and a final lone "n" becomes ン. The romaji is
// wholly converted exactly when the result equals its length.
int romaji_to_kana(const char* romaji, char* out, size_t out_size);
