#include "gametypes/game_type_set_ups.h"

// No deck is built yet: every set-up reports its material missing, so a session that asks for
// one goes straight to its teardown.

bool set_up_special_readings(int32_t, bool) { return false; }
bool set_up_regular_readings(int32_t, bool) { return false; }
bool set_up_simphira(int32_t) { return false; }
bool set_up_gramform(int32_t) { return false; }
bool set_up_verbform(int32_t) { return false; }
bool set_up_specread(int32_t) { return false; }
bool set_up_compread(int32_t) { return false; }
bool set_up_specmean(int32_t) { return false; }
bool set_up_compmean(int32_t) { return false; }
bool set_up_hiraroma(int32_t) { return false; }
bool set_up_pureread(int32_t) { return false; }
bool set_up_kataprmr(int32_t) { return false; }
bool set_up_hiraprmr(int32_t) { return false; }
bool set_up_gramprmr(int32_t) { return false; }
bool set_up_kataroma(int32_t) { return false; }
bool set_up_kanatype(int32_t) { return false; }
bool set_up_wapuro(int32_t) { return false; }
bool set_up_language_basics(int32_t) { return false; }
bool set_up_characters_and_readings(int32_t) { return false; }
bool set_up_kanji_recognition(int32_t, bool) { return false; }
bool set_up_kanji_and_readings(int32_t, bool) { return false; }
bool set_up_best_guess_readings(int32_t, bool) { return false; }
bool set_up_normal_no_kana(int32_t) { return false; }
bool set_up_katakana_hiragana_kanji(int32_t) { return false; }
bool set_up_easy_kana_first(int32_t) { return false; }
bool set_up_easy_sidekana(int32_t) { return false; }
bool set_up_easy_no_kana(int32_t) { return false; }
