#pragma once

#include "gametypes/deck_set_up.h"

#include <cstdint>

// The set-ups of the game types' study material. Each builds the book, the decks and (for the
// story types and three storyless ones) the encounter builder of its game types for the saved
// game's number (-1 for none), publishes them in the session globals and answers whether all
// of them were built. `hard_mode` chooses whether and which encounter builder is built; the
// storyless game types that borrow a story pattern pass Pacing::whole_material.

// Storyless pattern: a question deck and a second deck.
[[nodiscard]] bool set_up_special_readings(int32_t save_number, bool hard_mode);
[[nodiscard]] bool set_up_regular_readings(int32_t save_number, bool hard_mode);
[[nodiscard]] bool set_up_simphira(int32_t save_number);
[[nodiscard]] bool set_up_gramform(int32_t save_number);
[[nodiscard]] bool set_up_verbform(int32_t save_number);
[[nodiscard]] bool set_up_specread(int32_t save_number);
[[nodiscard]] bool set_up_compread(int32_t save_number);
[[nodiscard]] bool set_up_specmean(int32_t save_number);
[[nodiscard]] bool set_up_compmean(int32_t save_number);
[[nodiscard]] bool set_up_hiraroma(int32_t save_number);
[[nodiscard]] bool set_up_pureread(int32_t save_number);
[[nodiscard]] bool set_up_kataprmr(int32_t save_number);
[[nodiscard]] bool set_up_hiraprmr(int32_t save_number);
[[nodiscard]] bool set_up_gramprmr(int32_t save_number);
[[nodiscard]] bool set_up_kataroma(int32_t save_number);
[[nodiscard]] bool set_up_kanatype(int32_t save_number);
[[nodiscard]] bool set_up_wapuro(int32_t save_number);

// Story pattern: several decks in one of the story registries.
[[nodiscard]] bool set_up_language_basics(int32_t save_number);
[[nodiscard]] bool set_up_characters_and_readings(int32_t save_number);
[[nodiscard]] bool set_up_kanji_recognition(
    int32_t save_number, bool hard_mode, Pacing pacing = Pacing::story);
[[nodiscard]] bool set_up_kanji_and_readings(int32_t save_number, bool hard_mode);
[[nodiscard]] bool set_up_best_guess_readings(
    int32_t save_number, bool hard_mode, Pacing pacing = Pacing::story);
[[nodiscard]] bool set_up_normal_no_kana(int32_t save_number);
[[nodiscard]] bool set_up_katakana_hiragana_kanji(int32_t save_number);
[[nodiscard]] bool set_up_easy_kana_first(int32_t save_number);
[[nodiscard]] bool set_up_easy_sidekana(int32_t save_number);
[[nodiscard]] bool set_up_easy_no_kana(int32_t save_number);
