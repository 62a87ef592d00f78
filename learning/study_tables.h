#pragma once

#include "learning/study_table_sizes.h"

#include <cstdint>

// The study database: constant tables of records whose texts are EUC-JP strings
// (ASCII for English). The tables are generated at build time from the text files
// in learning/tables/. Nothing writes to them at run time except fill_kana_tips,
// which sets the two tip fields of every KanaTable row once before main runs.

// A list field: `count` texts; the array is not terminated and is null when
// count is 0.
struct TextList {
    int32_t count;
    const char* const* texts;
};

// A table: its record array followed by its header words. count_upto_206 is the
// number of leading records whose kanji index is below 206 (kanji-based tables
// only; 0 elsewhere).
template <typename Record> struct RecordTable {
    const Record* records;
    int32_t count;
    int32_t count_upto_206;
};

// One kanji; the table order is the teaching order.
struct KanjiRecord {
    const char* kanji; // one two-byte character
    const char* main_reading; // katakana
    TextList other_readings; // katakana, duplicates allowed
    const char* keyword; // English, words joined by "-"
    TextList keyword_synonyms; // English answers accepted in place of the keyword
    TextList other_meanings; // related English words that are not the keyword
    TextList mnemonic; // exactly one line
    TextList usage_notes; // 0 or 1 line
    TextList further_mnemonic; // 0 to 2 lines
};

// A lesson of 3 to 9 kanji, in table order.
struct KanjiLesson {
    int32_t count;
    const KanjiRecord* const* kanji;
};

// The 300 lessons with their three header words: the lesson count, a word that
// nothing reads (160), and the number of lessons that hold the first 206 kanji.
struct KanjiLessonList {
    const KanjiLesson* lessons;
    int32_t count;
    int32_t unused_word;
    int32_t count_upto_206;
};

// A word written with kanji; the four word tables share this layout.
struct WordRecord {
    const char* word;
    const char* kanji_reading_hiragana; // reading of the kanji part
    const char* kanji_reading_katakana;
    const char* word_reading; // whole word, katakana
    const char* hint; // null in the unhinted tables
    const char* hint2; // bracketed part or ""; null in the unhinted tables
    const char* meaning;
    const char* meaning2; // bracketed addition or ""
    TextList other_readings; // katakana: the word's other common readings (hinted: of the hint's meaning)
    const char* keyword; // expected English answer, "-" between words
    TextList accepted_keywords; // the keyword first
    int64_t kanji_index; // position of the last-learned kanji of the word
};

// Every reading of every kanji word.
struct WordReadingRecord {
    const char* word;
    const char* kanji_reading; // katakana
    const char* word_reading; // katakana
    TextList other_readings;
    int64_t kanji_index;
};

struct HiraganaSyllableRecord {
    const char* hiragana;
    const char* romaji;
};

struct KanaRecognitionRecord {
    const char* kana;
    const char* romaji;
};

struct KanaLessonGroup {
    int32_t count;
    const KanaRecognitionRecord* const* members;
};

// 48 basic kana in teaching order (the groups list them in the same order),
// then the voiced and half-voiced kana.
struct KanaRecognitionList {
    const KanaRecognitionRecord* basic;
    int32_t basic_count;
    const KanaRecognitionRecord* voiced;
    int32_t voiced_count;
    const KanaLessonGroup* groups;
    int32_t group_count;
};

struct KanaSoundRecord {
    const char* full_width_romaji;
    const char* romaji;
    const char* note;
};

struct LoanwordRecord {
    const char* katakana;
    const char* katakana_answer; // the same katakana again
    const char* english;
};

struct HiraganaWordRecord {
    const char* hiragana;
    const char* katakana;
    const char* english;
};

struct KanaRow {
    const char* full_width_romaji;
    const char* romaji;
    const char* hiragana;
    const char* katakana; // null in the particle rows
    const char* consonant_tip; // set by fill_kana_tips
    const char* vowel_tip; // set by fill_kana_tips
    const char* alternative_romaji; // null in the long-vowel rows
    const char* note; // may be null
};

struct VocabularyCategory {
    const char* word_class;
    const char* topic;
};

struct StarterVocabularyRecord {
    const VocabularyCategory* category;
    const char* hiragana;
    const char* english;
    TextList synonyms;
    TextList near_meanings;
    TextList homophone_meanings;
    int64_t flag;
};

struct StarterVocabularyLesson {
    int32_t first_index;
    int32_t count;
};

struct GrammarFormRecord {
    const char* english_gloss;
    const char* style_note; // may be null
    const char* katakana_form;
    TextList other_forms;
    int64_t flag; // 0, 1 or 2: where the X marker stands (none, before, after)
};

struct HiraganaPrimerRecord {
    const char* word; // hiragana (katakana in the katakana primer)
    const char* english;
    TextList synonyms;
    TextList other_meanings;
};

struct VerbFormRecord {
    const char* reference_suru; // reference form of する, e.g. "せよ"
    const char* target_suru; // the asked form, named by the matching form of する
    const char* reference_verb; // katakana
    const char* target_verb; // katakana, the expected answer
};

extern const RecordTable<KanjiRecord> KanjiTable;
extern const KanjiLessonList KanjiLessonTable;
extern const RecordTable<WordReadingRecord> WordReadingTable;
extern const RecordTable<WordRecord> SpecialWordTable;
extern const RecordTable<WordRecord> UnhintedSpecialWordTable;
extern const RecordTable<WordRecord> RegularWordTable;
extern const RecordTable<WordRecord> UnhintedRegularWordTable;
extern const RecordTable<HiraganaSyllableRecord> HiraganaSyllableTable;
extern const KanaRecognitionList HiraganaRecognitionTable;
extern const KanaRecognitionList KatakanaRecognitionTable;
extern const RecordTable<KanaSoundRecord> KanaSoundTable;
extern const RecordTable<LoanwordRecord> LoanwordTable;
extern const RecordTable<HiraganaWordRecord> HiraganaWordTable;
extern const RecordTable<StarterVocabularyLesson> StarterVocabularyLessons;
extern const RecordTable<VocabularyCategory> VocabularyCategories;
extern const RecordTable<StarterVocabularyRecord> StarterVocabularyTable;
extern const RecordTable<GrammarFormRecord> GrammarFormTable;
extern const RecordTable<GrammarFormRecord> GrammarPrimerTable;
extern const RecordTable<HiraganaPrimerRecord> HiraganaPrimerTable;
extern const RecordTable<HiraganaPrimerRecord> KatakanaPrimerTable;
extern const RecordTable<VerbFormRecord> VerbFormTable;

// The kana introduction rows. Not const: fill_kana_tips sets the tip fields.
extern KanaRow kana_rows[kana_row_count];
extern const RecordTable<KanaRow> KanaTable;

// The kana typing keys: glyph codes, first EUC-JP byte in the low 8 bits.
extern const uint16_t KanaKeyTable[kana_key_count];

// Points the consonant and vowel tip fields of every KanaTable row at the fixed
// tip texts. Runs once before main; running it again changes nothing.
void fill_kana_tips();
