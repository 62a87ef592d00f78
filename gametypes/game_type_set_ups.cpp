/*
 * Holds the recipes for the study material of the game types, with one small function per recipe
 * to start it. A function takes the save number, adds its constant table and the hard-mode and
 * pacing choices, and returns the answer of the shared storyless or story routine unchanged.
 * Several game types can share a table and differ only in those choices. The tables are filled by
 * position, so the order of the values is what gives them meaning. The ten story tables start with
 * the numbers 0 to 9, each used once, though not in order.
 */
#include "gametypes/game_type_set_ups.h"

namespace {

using B = EncounterBuilderClass;
using K = DeckKind;

// Storyless pattern: the question deck, the second deck, and the builders and extras of the
// few that have them.
const StorylessSetUp special_readings
    = { K::unhinted_special_reading, K::hiragana_fill, B::hard_special_readings };
// Special readings are paired with K::hiragana_fill and regular ones with K::katakana_fill, here
// and in the hinted and meaning tables below. These first two tables serve both a hard-mode story
// type and a storyless trainer, according to hard_mode.
const StorylessSetUp regular_readings
    = { K::unhinted_regular_reading, K::katakana_fill, B::hard_regular_readings };
// Values left off the end take the defaults of StorylessSetUp. The question decks of this table
// and the next two also appear together in the story table language_basics.
const StorylessSetUp simphira = { K::starter_vocabulary, K::loanword_fill };
const StorylessSetUp gramform = { K::grammar_form, K::hiragana_fill };
const StorylessSetUp verbform = { K::verb_form, K::hiragana_fill };
// The next four tables combine special or regular words with readings or meanings. The kind of
// word decides the second deck: special takes hiragana_fill and regular takes katakana_fill,
// whatever is being asked about them.
const StorylessSetUp specread = { K::special_reading, K::hiragana_fill };
const StorylessSetUp compread = { K::regular_reading, K::katakana_fill };
const StorylessSetUp specmean = { K::special_meaning, K::hiragana_fill };
const StorylessSetUp compmean = { K::regular_meaning, K::katakana_fill };
// The second deck here is K::kana_sound instead of a fill deck, as it is for kataroma and
// kanatype.
const StorylessSetUp hiraroma = { K::hiragana, K::kana_sound };
// K::word_reading is used by this table alone; no story table builds it.
const StorylessSetUp pureread = { K::word_reading, K::hiragana_fill };
const StorylessSetUp kataprmr = { K::katakana_primer, K::katakana_fill };
// Shares the deck id "simphira" with the starter vocabulary: the two teach the same words.
const StorylessSetUp hiraprmr = { K::hiragana_primer, K::hiragana_fill };
const StorylessSetUp gramprmr = { K::grammar_primer, K::hiragana_fill };
// B::katakana stands in the fourth place, behind an explicit B::none. The hard-mode reading tables
// above name their builder in the third place, so moving the value one place changes its meaning.
const StorylessSetUp kataroma = { K::katakana, K::kana_sound, B::none, B::katakana };
// Both builder places are spelled out as B::none just to reach the fifth value. This table and the
// next are the two that set it to true.
const StorylessSetUp kanatype = { K::kana_typing, K::kana_sound, B::none, B::none, true };
const StorylessSetUp wapuro = { K::romaji_entry, K::katakana_fill, B::none, B::none, true };

// Story pattern. A gated word deck is built with the kanji keyword deck's provider.
constexpr StoryDeck gated(DeckKind kind) { return { kind, true }; }

// The values are, in order, a number, the decks to build, two encounter builders, a first list of
// deck kinds, a second list naming all the decks built, and four groups of kinds. A deck added to
// the build list therefore also belongs in the second list. This table has no K::kanji_keyword and
// so no gated deck, and it is the one story table whose first list is empty. K::loanword_fill is
// built but stands in no group.
const StorySetUp language_basics = {
    8,
    { { K::starter_vocabulary }, { K::loanword_fill }, { K::grammar_form }, { K::verb_form } },
    B::language_basics,
    B::language_basics,
    {},
    { K::starter_vocabulary, K::loanword_fill, K::grammar_form, K::verb_form },
    { { { K::starter_vocabulary }, { K::verb_form }, { K::grammar_form }, {} } },
};

// The word decks and K::kanji_reading are gated, so they depend on the provider of
// K::kanji_keyword, which heads the build list in each table that gates a deck. Both kana decks
// share the first group with the keyword deck. K::unhinted_regular_reading is missing from the
// first list but has a group of its own.
const StorySetUp characters_and_readings = {
    5,
    { { K::kanji_keyword }, { K::katakana }, { K::hiragana }, gated(K::unhinted_special_reading),
        gated(K::unhinted_regular_reading), gated(K::kanji_reading), { K::kana_intro }, { K::kana_sound },
        { K::katakana_fill }, { K::hiragana_fill } },
    B::standard_with_kana,
    B::standard_with_kana,
    { K::katakana, K::hiragana, K::kanji_keyword, K::unhinted_special_reading, K::kanji_reading },
    { K::katakana, K::hiragana, K::kanji_keyword, K::unhinted_special_reading, K::unhinted_regular_reading,
        K::kanji_reading, K::kana_sound, K::kana_intro, K::katakana_fill, K::hiragana_fill },
    { { { K::katakana, K::hiragana, K::kanji_keyword }, { K::unhinted_special_reading },
        { K::unhinted_regular_reading }, { K::kanji_reading } } },
};

// Builds ten decks like the table above, with hinted readings in place of unhinted ones. The kana
// are grouped differently: hiragana goes with the special readings and katakana with the regular
// ones, leaving the keyword deck alone in the first group. The fourth group is empty, so
// K::kanji_reading is built and listed without belonging to a group.
const StorySetUp kanji_recognition = {
    4,
    { { K::kanji_keyword }, { K::katakana }, { K::hiragana }, gated(K::special_reading),
        gated(K::regular_reading), gated(K::kanji_reading), { K::kana_intro }, { K::kana_sound },
        { K::katakana_fill }, { K::hiragana_fill } },
    B::kanji_first,
    B::kanji_first,
    { K::kanji_keyword, K::special_reading, K::regular_reading, K::kanji_reading },
    { K::katakana, K::hiragana, K::kanji_keyword, K::special_reading, K::regular_reading, K::kanji_reading,
        K::kana_sound, K::kana_intro, K::katakana_fill, K::hiragana_fill },
    { { { K::kanji_keyword }, { K::hiragana, K::special_reading }, { K::katakana, K::regular_reading },
        {} } },
};

// This is characters_and_readings without its four kana decks: katakana, hiragana, kana_intro and
// kana_sound. The two builders differ here, so hard_mode has an effect: the Standard (no kana) row
// passes false, and the hard kanji recognition row passes true.
const StorySetUp kanji_and_readings = {
    6,
    { { K::kanji_keyword }, gated(K::unhinted_special_reading), gated(K::unhinted_regular_reading),
        gated(K::kanji_reading), { K::katakana_fill }, { K::hiragana_fill } },
    B::standard_no_kana,
    B::hard_kanji_recognition,
    { K::kanji_keyword, K::unhinted_special_reading, K::kanji_reading },
    { K::kanji_keyword, K::unhinted_special_reading, K::unhinted_regular_reading, K::kanji_reading,
        K::katakana_fill, K::hiragana_fill },
    { { { K::kanji_keyword }, { K::unhinted_special_reading }, { K::unhinted_regular_reading },
        { K::kanji_reading } } },
};

// K::kanji_reading takes the place that the keyword deck has in the other kanji tables. With no
// K::kanji_keyword there is no provider to gate with, so all six decks are plain. This is the
// other story table with two different builders. It also builds K::loanword_fill beside the two
// kana fill decks.
const StorySetUp best_guess_readings = {
    9,
    { { K::kanji_reading }, { K::unhinted_special_reading }, { K::unhinted_regular_reading },
        { K::hiragana_fill }, { K::katakana_fill }, { K::loanword_fill } },
    B::best_guess_readings,
    B::hard_kanji_readings,
    { K::unhinted_special_reading, K::unhinted_regular_reading, K::kanji_reading },
    { K::kanji_reading, K::unhinted_special_reading, K::unhinted_regular_reading, K::hiragana_fill,
        K::katakana_fill, K::loanword_fill },
    { { { K::kanji_reading }, { K::unhinted_special_reading }, { K::unhinted_regular_reading }, {} } },
};

// This is kanji_recognition without the four kana decks; the first list is the same in both, since
// it names no kana there either. Here too K::kanji_reading is built but stands in no group.
const StorySetUp normal_no_kana = {
    3,
    { { K::kanji_keyword }, gated(K::special_reading), gated(K::regular_reading), gated(K::kanji_reading),
        { K::katakana_fill }, { K::hiragana_fill } },
    B::no_kana,
    B::no_kana,
    { K::kanji_keyword, K::special_reading, K::regular_reading, K::kanji_reading },
    { K::kanji_keyword, K::special_reading, K::regular_reading, K::kanji_reading, K::katakana_fill,
        K::hiragana_fill },
    { { { K::kanji_keyword }, { K::special_reading }, { K::regular_reading }, {} } },
};

// Nine decks: this table and easy_kana_first build the keyword deck without K::kanji_reading. As
// in characters_and_readings, both kana decks stand ahead of the keyword deck in the first group.
const StorySetUp katakana_hiragana_kanji = {
    7,
    { { K::kanji_keyword }, { K::katakana }, { K::hiragana }, gated(K::special_reading),
        gated(K::regular_reading), { K::kana_intro }, { K::kana_sound }, { K::katakana_fill },
        { K::hiragana_fill } },
    B::kana_before_kanji,
    B::kana_before_kanji,
    { K::katakana, K::hiragana, K::kanji_keyword, K::special_reading, K::regular_reading },
    { K::katakana, K::hiragana, K::kanji_keyword, K::special_reading, K::regular_reading, K::kana_sound,
        K::kana_intro, K::katakana_fill, K::hiragana_fill },
    { { { K::katakana, K::hiragana, K::kanji_keyword }, { K::special_reading }, { K::regular_reading },
        {} } },
};

// Has the shape of katakana_hiragana_kanji, with K::special_meaning and K::regular_meaning
// wherever that table has the readings. Compare the two when changing either.
const StorySetUp easy_kana_first = {
    2,
    { { K::kanji_keyword }, { K::katakana }, { K::hiragana }, gated(K::special_meaning),
        gated(K::regular_meaning), { K::kana_intro }, { K::kana_sound }, { K::katakana_fill },
        { K::hiragana_fill } },
    B::easy_kana_before_kanji,
    B::easy_kana_before_kanji,
    { K::katakana, K::hiragana, K::kanji_keyword, K::special_meaning, K::regular_meaning },
    { K::katakana, K::hiragana, K::kanji_keyword, K::special_meaning, K::regular_meaning, K::kana_sound,
        K::kana_intro, K::katakana_fill, K::hiragana_fill },
    { { { K::katakana, K::hiragana, K::kanji_keyword }, { K::special_meaning }, { K::regular_meaning },
        {} } },
};

// Has the shape of kanji_recognition with meanings in place of readings, including the pairing of
// hiragana with special words and katakana with regular ones.
const StorySetUp easy_sidekana = {
    1,
    { { K::kanji_keyword }, { K::katakana }, { K::hiragana }, gated(K::special_meaning),
        gated(K::regular_meaning), gated(K::kanji_reading), { K::kana_intro }, { K::kana_sound },
        { K::katakana_fill }, { K::hiragana_fill } },
    B::easy_kanji_first,
    B::easy_kanji_first,
    { K::kanji_keyword, K::special_meaning, K::regular_meaning, K::kanji_reading },
    { K::katakana, K::hiragana, K::kanji_keyword, K::special_meaning, K::regular_meaning, K::kanji_reading,
        K::kana_sound, K::kana_intro, K::katakana_fill, K::hiragana_fill },
    { { { K::kanji_keyword }, { K::hiragana, K::special_meaning }, { K::katakana, K::regular_meaning },
        {} } },
};

// Has the shape of normal_no_kana with meanings in place of readings, which makes it easy_sidekana
// without the four kana decks.
const StorySetUp easy_no_kana = {
    0,
    { { K::kanji_keyword }, gated(K::special_meaning), gated(K::regular_meaning), gated(K::kanji_reading),
        { K::katakana_fill }, { K::hiragana_fill } },
    B::easy_no_kana,
    B::easy_no_kana,
    { K::kanji_keyword, K::special_meaning, K::regular_meaning, K::kanji_reading },
    { K::kanji_keyword, K::special_meaning, K::regular_meaning, K::kanji_reading, K::katakana_fill,
        K::hiragana_fill },
    { { { K::kanji_keyword }, { K::special_meaning }, { K::regular_meaning }, {} } },
};

}

// Uses the storyless routine although one of its two callers is a story type: the hard special
// readings row passes true, and the unhinted storyless row passes false. The decks come from the
// same table in both cases.
bool set_up_special_readings(int32_t save_number, bool hard_mode)
{
    return set_up_storyless_pattern(special_readings, save_number, hard_mode);
}
// Shared in the same way by the hard regular readings row and its unhinted storyless counterpart.
bool set_up_regular_readings(int32_t save_number, bool hard_mode)
{
    return set_up_storyless_pattern(regular_readings, save_number, hard_mode);
}
// This function and the fourteen after it fix hard_mode to false, which leaves the save number as
// the one parameter. That lets the game type rows name them directly, without a wrapper.
bool set_up_simphira(int32_t save_number) { return set_up_storyless_pattern(simphira, save_number, false); }
bool set_up_gramform(int32_t save_number) { return set_up_storyless_pattern(gramform, save_number, false); }
bool set_up_verbform(int32_t save_number) { return set_up_storyless_pattern(verbform, save_number, false); }
bool set_up_specread(int32_t save_number) { return set_up_storyless_pattern(specread, save_number, false); }
bool set_up_compread(int32_t save_number) { return set_up_storyless_pattern(compread, save_number, false); }
bool set_up_specmean(int32_t save_number) { return set_up_storyless_pattern(specmean, save_number, false); }
bool set_up_compmean(int32_t save_number) { return set_up_storyless_pattern(compmean, save_number, false); }
bool set_up_hiraroma(int32_t save_number) { return set_up_storyless_pattern(hiraroma, save_number, false); }
bool set_up_pureread(int32_t save_number) { return set_up_storyless_pattern(pureread, save_number, false); }
bool set_up_kataprmr(int32_t save_number) { return set_up_storyless_pattern(kataprmr, save_number, false); }
bool set_up_hiraprmr(int32_t save_number) { return set_up_storyless_pattern(hiraprmr, save_number, false); }
bool set_up_gramprmr(int32_t save_number) { return set_up_storyless_pattern(gramprmr, save_number, false); }
// With hard_mode fixed to false, the B::none in the table's third place and the B::katakana in its
// fourth are both left to the storyless routine to choose between.
bool set_up_kataroma(int32_t save_number) { return set_up_storyless_pattern(kataroma, save_number, false); }
bool set_up_kanatype(int32_t save_number) { return set_up_storyless_pattern(kanatype, save_number, false); }
bool set_up_wapuro(int32_t save_number) { return set_up_storyless_pattern(wapuro, save_number, false); }

// Story functions without a pacing parameter fix it to Pacing::story; a storyless type that
// borrows such a table would first need that parameter added.
bool set_up_language_basics(int32_t save_number)
{
    return set_up_story_pattern(language_basics, save_number, false, Pacing::story);
}
bool set_up_characters_and_readings(int32_t save_number)
{
    return set_up_story_pattern(characters_and_readings, save_number, false, Pacing::story);
}
// Both builder places of this table hold B::kanji_first, so hard_mode cannot change which builder
// is named. Pacing is what separates the two game types that use it.
bool set_up_kanji_recognition(int32_t save_number, bool hard_mode, Pacing pacing)
{
    return set_up_story_pattern(kanji_recognition, save_number, hard_mode, pacing);
}
// Here hard_mode selects between B::standard_no_kana and B::hard_kanji_recognition, while the
// decks and the pacing stay the same.
bool set_up_kanji_and_readings(int32_t save_number, bool hard_mode)
{
    return set_up_story_pattern(kanji_and_readings, save_number, hard_mode, Pacing::story);
}
// Three game types use this function: one story type passes hard_mode true, another passes false,
// and the storyless one passes false with Pacing::whole_material.
bool set_up_best_guess_readings(int32_t save_number, bool hard_mode, Pacing pacing)
{
    return set_up_story_pattern(best_guess_readings, save_number, hard_mode, pacing);
}
bool set_up_normal_no_kana(int32_t save_number)
{
    return set_up_story_pattern(normal_no_kana, save_number, false, Pacing::story);
}
bool set_up_katakana_hiragana_kanji(int32_t save_number)
{
    return set_up_story_pattern(katakana_hiragana_kanji, save_number, false, Pacing::story);
}
bool set_up_easy_kana_first(int32_t save_number)
{
    return set_up_story_pattern(easy_kana_first, save_number, false, Pacing::story);
}
bool set_up_easy_sidekana(int32_t save_number)
{
    return set_up_story_pattern(easy_sidekana, save_number, false, Pacing::story);
}
bool set_up_easy_no_kana(int32_t save_number)
{
    return set_up_story_pattern(easy_no_kana, save_number, false, Pacing::story);
}
