#pragma once

// The sizes of the study tables and the answer lengths they keep to. The game reads
// them, and the table converter fails the build when a table of learning/tables/ breaks
// one. This header includes nothing, so the converter can take it alone.

// A table's record count and its count_upto_206 header word: the leading records whose
// kanji lie within the first 206 kanji (for the lesson table: the lessons that hold them).
struct StudyTableSize {
    int count;
    int count_upto_206;
};

// KanjiTable in teaching order and KanjiLessonTable over it.
inline constexpr StudyTableSize kanji_table_size = { 1972, 206 };
inline constexpr StudyTableSize kanji_lesson_table_size = { 300, 33 };
inline constexpr int kanji_lesson_unused_word = 160; // the lesson table's middle header word
inline constexpr int kanji_lesson_smallest = 3; // kanji in a lesson
inline constexpr int kanji_lesson_largest = 9;

// The kanji-based word tables.
inline constexpr StudyTableSize word_reading_table_size = { 6071, 540 };
inline constexpr StudyTableSize special_word_table_size = { 1414, 193 };
inline constexpr StudyTableSize unhinted_special_word_table_size = { 1385, 185 };
inline constexpr StudyTableSize regular_word_table_size = { 1401, 38 };
inline constexpr StudyTableSize unhinted_regular_word_table_size = { 1399, 38 };

// The "nhspecrd" deck splits UnhintedSpecialWordTable into levels where the kanji index
// passes these thresholds; the levels start at these item positions (the last is the item
// count).
inline constexpr int unhinted_special_level_count = 9;
constexpr int unhinted_special_level_threshold(int level)
{
    return level <= 0 ? 0 : level >= unhinted_special_level_count - 1 ? 10000 : 100 + 150 * (level - 1);
}
inline constexpr int unhinted_special_level_starts[unhinted_special_level_count]
    = { 1, 99, 220, 346, 477, 603, 707, 798, 1385 };

// The kana recognition tables: the basic kana in lesson groups, then the voiced kana.
inline constexpr int recognition_basic_kana_count = 48;
inline constexpr int hiragana_recognition_voiced_count = 25;
inline constexpr int katakana_recognition_voiced_count = 26;
inline constexpr int hiragana_recognition_group_sizes[] = { 7, 7, 6, 6, 8, 7, 7 };
inline constexpr int katakana_recognition_group_sizes[] = { 5, 6, 7, 6, 6, 8, 5, 5 };

inline constexpr int hiragana_syllable_count = 113;
inline constexpr int kana_sound_count = 37;
inline constexpr int kana_row_count = 168;
inline constexpr int kana_key_count = 62;
inline constexpr int loanword_count = 355;
inline constexpr int hiragana_word_count = 1065;
inline constexpr int hiragana_primer_count = 103;
inline constexpr int katakana_primer_count = 129;

// StarterVocabularyTable, its categories and its lessons.
inline constexpr int starter_vocabulary_count = 1065;
inline constexpr int vocabulary_category_count = 78;
inline constexpr int starter_lesson_sizes[]
    = { 24, 20, 23, 20, 27, 22, 17, 20, 35, 23, 32, 35, 21, 25, 26, 27, 20, 21, 19, 19, 22, 30, 21, 23, 22,
          26, 25, 20, 23, 28, 24, 27, 21, 22, 25, 25, 19, 20, 20, 29, 20, 23, 32, 19, 23 };
inline constexpr int starter_lesson_count = sizeof starter_lesson_sizes / sizeof starter_lesson_sizes[0];

inline constexpr int grammar_form_count = 455;
inline constexpr int grammar_primer_count = 168;
inline constexpr int verb_form_count = 507;

// What the answer boxes hold: an English answer of at most 24 bytes, a kana answer of at
// most 32 bytes, typed in at most 31 romaji letters.
inline constexpr int english_answer_limit = 24;
inline constexpr int kana_answer_limit = 32;
inline constexpr int romaji_answer_limit = 31;
// Every other typed answer of the tables (list entries, romaji) keeps within this.
inline constexpr int typed_answer_limit = 63;

// The larger of two sizes.
constexpr int study_size_larger(int a, int b) { return a > b ? a : b; }
// The bytes an answer box holds, the terminating 0 included: the longest answer above as
// typed, as romaji or as kana, and never less than 256. The boxes size their buffers from
// it, so an answer the converter lets through can always be typed and retyped.
inline constexpr int answer_box_bytes = study_size_larger(256,
    1
        + study_size_larger(study_size_larger(english_answer_limit, typed_answer_limit),
            study_size_larger(kana_answer_limit, romaji_answer_limit)));

// The sizes that follow from one another.
template <int size> constexpr int study_size_sum(const int (&sizes)[size])
{
    int sum = 0;
    for (const int value : sizes)
        sum += value;
    return sum;
}
static_assert(study_size_sum(hiragana_recognition_group_sizes) == recognition_basic_kana_count);
static_assert(study_size_sum(katakana_recognition_group_sizes) == recognition_basic_kana_count);
static_assert(study_size_sum(starter_lesson_sizes) == starter_vocabulary_count);
static_assert(unhinted_special_level_starts[unhinted_special_level_count - 1]
    == unhinted_special_word_table_size.count);
