#pragma once

#include <cstdint>

// How a story-pattern set-up paces its decks: by the story (its builder gives them the ranges of
// the story stage), or not at all in a storyless session, whose hero never leaves stage 0 and
// which teaches the whole material.
enum class Pacing {
    story,
    whole_material,
};

// The set-ups of the game types' study material. Each builds the book, the decks and (for the
// story types and three storyless ones) the encounter builder of its game types for the saved
// game's number (-1 for none), publishes them in the session globals and answers whether all
// of them were built. `hard_mode` chooses whether and which encounter builder is built.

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

// Frees everything a set-up built (also after a failed one) and clears the session globals;
// safe when nothing was built.
void tear_down_decks();
