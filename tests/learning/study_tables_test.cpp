/*
 * Checks the built-in study tables directly, with no set-up beforehand: their record counts, their
 * order and the pointers between them. Other code can walk these tables by index and by ranges
 * such as count_upto_206, so a wrong count or a record out of place would shift what is read.
 * Several tests run one counter through all lessons or groups and compare it with the table's
 * total, which shows that there are no gaps or overlaps. Japanese text is written plainly here and
 * passed through euc() before it is compared.
 */
#include "base/kana_romaji_table.h"
#include "learning/study_tables.h"

#include "tests/support/euc_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Takes tables of different record types, as long as the records have a kanji_index.
template <typename Record>
void expect_ascending_kanji_index(const RecordTable<Record>& table, const char* name)
{
    // The assertions print only the record number, so the trace adds the table's name.
    SCOPED_TRACE(name);
    int below = 0;
    for (int i = 0; i < table.count; ++i) {
        if (i > 0) {
            // Equal neighbours are allowed, as several words can belong to one kanji. A failure
            // leaves this helper only, so the tables checked after it still run.
            ASSERT_LE(table.records[i - 1].kanji_index, table.records[i].kanji_index) << i;
        }
        // The index counts from 0, so the first 206 kanji are 0 to 205.
        if (table.records[i].kanji_index < 206)
            ++below;
    }
    // Sorted, so the leading count_upto_206 records are exactly those below kanji 206.
    EXPECT_EQ(below, table.count_upto_206);
}

} // namespace

TEST(StudyTables, CountsAndHeaders)
{
    // Pins each total and, where a table has one, the length of its leading part. A record added
    // to or removed from a table has to be matched here.
    const struct {
        const char* name;
        int count;
        int expected;
    } counts[] = {
        { "kanji", KanjiTable.count, 1972 },
        { "kanji 206", KanjiTable.count_upto_206, 206 },
        { "lessons", KanjiLessonTable.count, 300 },
        { "lessons 206", KanjiLessonTable.count_upto_206, 33 },
        { "word readings", WordReadingTable.count, 6071 },
        { "word readings 206", WordReadingTable.count_upto_206, 540 },
        { "special", SpecialWordTable.count, 1414 },
        { "special 206", SpecialWordTable.count_upto_206, 193 },
        { "unhinted special", UnhintedSpecialWordTable.count, 1385 },
        { "unhinted special 206", UnhintedSpecialWordTable.count_upto_206, 185 },
        { "regular", RegularWordTable.count, 1401 },
        { "regular 206", RegularWordTable.count_upto_206, 38 },
        { "unhinted regular", UnhintedRegularWordTable.count, 1399 },
        { "unhinted regular 206", UnhintedRegularWordTable.count_upto_206, 38 },
        { "syllables", HiraganaSyllableTable.count, 113 },
        { "hiragana basic", HiraganaRecognitionTable.basic_count, 48 },
        { "hiragana voiced", HiraganaRecognitionTable.voiced_count, 25 },
        { "hiragana groups", HiraganaRecognitionTable.group_count, 7 },
        { "katakana basic", KatakanaRecognitionTable.basic_count, 48 },
        { "katakana voiced", KatakanaRecognitionTable.voiced_count, 26 },
        { "katakana groups", KatakanaRecognitionTable.group_count, 8 },
        { "sounds", KanaSoundTable.count, 37 },
        { "loanwords", LoanwordTable.count, 355 },
        { "kana rows", KanaTable.count, 168 },
        { "hiragana words", HiraganaWordTable.count, 1065 },
        { "starter lessons", StarterVocabularyLessons.count, 45 },
        { "categories", VocabularyCategories.count, 78 },
        { "starter words", StarterVocabularyTable.count, 1065 },
        { "grammar forms", GrammarFormTable.count, 455 },
        { "grammar primer", GrammarPrimerTable.count, 168 },
        { "hiragana primer", HiraganaPrimerTable.count, 103 },
        { "katakana primer", KatakanaPrimerTable.count, 129 },
        { "verb forms", VerbFormTable.count, 507 },
    };
    // EXPECT lets the loop go on, so one run names each count that differs.
    for (const auto& c : counts)
        EXPECT_EQ(c.count, c.expected) << c.name;
}

TEST(StudyTables, WordTablesAscendByKanjiIndex)
{
    expect_ascending_kanji_index(WordReadingTable, "word readings");
    expect_ascending_kanji_index(SpecialWordTable, "special");
    expect_ascending_kanji_index(UnhintedSpecialWordTable, "unhinted special");
    expect_ascending_kanji_index(RegularWordTable, "regular");
    expect_ascending_kanji_index(UnhintedRegularWordTable, "unhinted regular");
    // A word without other readings has a count of 0 and a null pointer, so the count must be
    // looked at before texts is used.
    EXPECT_EQ(SpecialWordTable.records[0].other_readings.count, 0);
    EXPECT_EQ(SpecialWordTable.records[0].other_readings.texts, nullptr);
    // The hint tells the paired tables apart: the first record has one in the hinted table and
    // null in the unhinted one.
    EXPECT_NE(SpecialWordTable.records[0].hint, nullptr);
    EXPECT_EQ(UnhintedSpecialWordTable.records[0].hint, nullptr);
}

TEST(StudyTables, LessonsCoverTheKanjiInOrder)
{
    const char* const first[] = { "一", "二", "三", "五", "七", "八" };
    // An ASSERT, because the loop below reads six entries from the lesson.
    ASSERT_EQ(KanjiLessonTable.lessons[0].count, 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(KanjiLessonTable.lessons[0].kanji[i]->kanji, euc(first[i]));
    // Runs on through the lessons as the index of the kanji expected next.
    int next = 0;
    for (int l = 0; l < KanjiLessonTable.count; ++l) {
        const KanjiLesson& lesson = KanjiLessonTable.lessons[l];
        EXPECT_GE(lesson.count, 3);
        EXPECT_LE(lesson.count, 9);
        // Compares addresses, not text: a lesson points into KanjiTable itself, and each record
        // must be the one right after the last.
        for (int k = 0; k < lesson.count; ++k)
            ASSERT_EQ(lesson.kanji[k], &KanjiTable.records[next++]);
        // Reached at l = 32, after 33 lessons. The running count must be 206 there, so the cut
        // falls between two lessons and not inside one.
        if (l + 1 == KanjiLessonTable.count_upto_206) {
            EXPECT_EQ(next, 206);
        }
    }
    // No kanji is left over after the last lesson.
    EXPECT_EQ(next, KanjiTable.count);
}

// The groups cut the basic kana into consecutive runs: item counts on across the groups, and each
// member must point to the basic entry with that number.
TEST(StudyTables, KanaGroupsFollowTheBasicKana)
{
    const struct {
        const KanaRecognitionList& list;
        const char* first_group;
    } cases[] = {
        { HiraganaRecognitionTable, "のつりうひふゆ" },
        { KatakanaRecognitionTable, "ノソンツシ" },
    };
    for (const auto& c : cases) {
        int item = 0;
        for (int g = 0; g < c.list.group_count; ++g)
            for (int m = 0; m < c.list.groups[g].count; ++m)
                ASSERT_EQ(c.list.groups[g].members[m], &c.list.basic[item++]);
        // The groups together use up the basic list, 48 entries in each table.
        EXPECT_EQ(item, c.list.basic_count);
        // The first group's kana joined in order, so one comparison checks both its members and
        // its length.
        std::string group0;
        for (int m = 0; m < c.list.groups[0].count; ++m)
            group0 += c.list.groups[0].members[m]->kana;
        EXPECT_EQ(group0, euc(c.first_group));
    }
    EXPECT_EQ(HiraganaRecognitionTable.voiced[0].kana, euc("が"));
    // The last of the 26 voiced katakana.
    EXPECT_STREQ(KatakanaRecognitionTable.voiced[25].romaji, "vu");
    // A key holds the two bytes of the EUC-JP character with the first byte lowest: A5 CF becomes
    // 0xCFA5. The shift binds tighter than the |.
    EXPECT_EQ(KanaKeyTable[0], 0xA5 | 0xCF << 8); // ハ
}

// No function is called to fill the tips, so they must be in place by the time a test runs. A null
// in the cases means that the row has no such tip.
TEST(StudyTables, KanaTipsAreFilledBeforeMain)
{
    // consonant_tip holds the tip for the first sound even when that is a vowel, as in rows 74
    // "ou" and 75 "ai".
    const struct {
        int row;
        const char* romaji;
        const char* consonant_tip;
        const char* vowel_tip;
    } cases[] = {
        { 0, "a", nullptr, "a: ah as in \"fAther\"" },
        { 5, "ka", "k: as in English", "a: ah as in \"fAther\"" },
        { 11, "shi", "sh: as in English", "i: ee as in \"elIte\"" },
        { 17, "tsu", "ts: \"hot soup\" hoTSoup", "u: oo as in \"sUit\"" },
        { 50, "wo", nullptr, "o: oh as in \"pOst\"" },
        { 51, "n", nullptr, nullptr },
        { 52, "o", nullptr, "o: oh as in \"pOst\"" },
        { 53, "wa", "w: as in English", "a: ah as in \"fAther\"" },
        { 74, "ou", "o: oh as in \"pOst\"", nullptr },
        { 75, "ai", "a: ah as in \"fAther\"", "i: ee as in \"elIte\"" },
        { 95, "k'ka", nullptr, nullptr },
        { 115, "kya", nullptr, nullptr },
        { 150, "dji", "dj: pronounce as J", "i: ee as in \"elIte\"" },
        { 167, "ich'", nullptr, nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const KanaRow& row = KanaTable.records[c.row];
        EXPECT_STREQ(row.romaji, c.romaji);
        // A null on either side becomes "(none)", so a missing tip and an unexpected one both fail
        // with readable text.
        EXPECT_STREQ(
            row.consonant_tip ? row.consonant_tip : "(none)", c.consonant_tip ? c.consonant_tip : "(none)");
        EXPECT_STREQ(row.vowel_tip ? row.vowel_tip : "(none)", c.vowel_tip ? c.vowel_tip : "(none)");
    }
    for (int i = 0; i < KanaTable.count; ++i) {
        // Comparing two truth values checks both directions: rows 52 to 54 must lack katakana, and
        // no other row may. The next line does the same for rows 68 to 74.
        EXPECT_EQ(KanaTable.records[i].katakana == nullptr, i >= 52 && i <= 54) << i;
        EXPECT_EQ(KanaTable.records[i].alternative_romaji == nullptr, i >= 68 && i <= 74) << i;
    }
    // Consonant and voiced rows all find their tips.
    for (int i = 5; i <= 163; ++i) {
        // Covers rows 5 to 49 and 139 to 163. The rows between are left out because some have no
        // consonant tip, such as 51 "n" and 95 "k'ka".
        if (i <= 49 || i >= 139) {
            EXPECT_NE(KanaTable.records[i].consonant_tip, nullptr) << KanaTable.records[i].romaji;
        }
    }
}

TEST(StudyTables, StarterLessonsAndCategories)
{
    // The sum of the lesson sizes so far. Each lesson must start exactly there, so the lessons
    // split the word list without gap or overlap.
    int next = 0;
    for (int l = 0; l < StarterVocabularyLessons.count; ++l) {
        EXPECT_EQ(StarterVocabularyLessons.records[l].first_index, next);
        next += StarterVocabularyLessons.records[l].count;
    }
    EXPECT_EQ(next, StarterVocabularyTable.count);
    // Follows the words through the category table. Each word may stay in the current category or
    // move on by one, never back or further ahead.
    const VocabularyCategory* category = VocabularyCategories.records;
    for (int i = 0; i < StarterVocabularyTable.count; ++i) {
        const VocabularyCategory* own = StarterVocabularyTable.records[i].category;
        ASSERT_TRUE(own == category || own == category + 1) << i;
        category = own;
        EXPECT_GT(std::strlen(own->topic), 0u);
    }
    // Ending on the last category, after steps of at most one, shows that each category from the
    // second on has a word.
    EXPECT_EQ(category, VocabularyCategories.records + VocabularyCategories.count - 1);
}
