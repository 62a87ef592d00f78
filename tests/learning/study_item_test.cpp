/*
 * Checks how study items turn a typed answer into a grade number, and how grades and hints pass
 * through the logger. The grading tests fill a record from the EUC-JP strings below, wrap it in an
 * item and run a table of typed texts through one shared helper. The record, its strings and its
 * arrays are declared before the item, so they outlive it. The logging tests install a recording
 * logger in the global study_logger pointer and must clear it before that logger is destroyed. The
 * last test takes its records from the built-in tables instead.
 */
#include "learning/study_item.h"

#include "learning/grammar_form_item.h"
#include "learning/hiragana_fill_item.h"
#include "learning/hiragana_syllable_item.h"
#include "learning/kana_intro_item.h"
#include "learning/kana_recognition_item.h"
#include "learning/kana_sound_item.h"
#include "learning/kana_typing_item.h"
#include "learning/kanji_keyword_item.h"
#include "learning/kanji_reading_item.h"
#include "learning/katakana_fill_item.h"
#include "learning/loanword_fill_item.h"
#include "learning/primer_word_item.h"
#include "learning/romaji_entry_item.h"
#include "learning/starter_vocabulary_item.h"
#include "learning/study_logger.h"
#include "learning/verb_form_item.h"
#include "learning/word_kanji_reading_item.h"
#include "learning/word_meaning_item.h"
#include "learning/word_reading_item.h"
#include "learning_fixtures.h"
#include "tests/support/euc_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// EUC-JP texts of the fixtures.
const std::string man = euc("万");
const std::string ichi = euc("一");
const std::string ichi_tsu = euc("一つ");
const std::string shita = euc("下");
const std::string manichi = euc("万一");
const std::string nana_kanji = euc("七");
const std::string kata_man = euc("マン");
const std::string kata_ban = euc("バン");
const std::string kata_ichi = euc("イチ");
const std::string kata_manichi = euc("マンイチ");
const std::string kata_hito = euc("ヒト");
const std::string kata_hitotsu = euc("ヒトツ");
const std::string kata_shichi = euc("シチ");
const std::string kata_nana = euc("ナナ");
const std::string kata_shita = euc("シタ");
const std::string kata_shimo = euc("シモ");
const std::string kata_moto = euc("モト");
const std::string kata_kore = euc("コレ");
const std::string kata_kono = euc("コノ");
const std::string kata_nagero = euc("ナゲロ");
const std::string kata_nagete = euc("ナゲテ");
const std::string kata_ou = euc("オウ");
const std::string kata_arcade = euc("アーケード");
const std::string kata_tsu = euc("ツ");
// The small tsu is a different character from kata_tsu, so the two strings must not be swapped.
const std::string small_tsu = euc("ッ");
const std::string hira_shi = euc("し");
const std::string hira_n = euc("ん");
const std::string hira_hito = euc("ひと");
const std::string hira_manichi = euc("まんいち");
const std::string hira_ou = euc("おう");
const std::string hira_ao = euc("あお");
const std::string hira_noroi = euc("のろい");
const std::string hira_a = euc("あ");
const std::string seyo = euc("せよ");
const std::string shite = euc("して");
// Full-width Latin letters take two bytes each in EUC-JP, so these texts never equal the ASCII "a"
// and "ka".
const std::string wide_a = euc("ａ");
const std::string wide_ka = euc("ｋａ");

// One typed text and the grade number it must get. As the tables below use them: 0 no answer, 1
// exact, 2 close, 3 and 4 exact and close for list A, 5 and 6 the same for list B, 7 ambiguous, 8
// unacceptable, 9 incorrect, 10 and 11 exact and close for list C. A reading typed in romaji also
// gets 6.
struct GradeCase {
    // A null pointer means that no answer was given and grades 0, while an empty string is an
    // answer and grades 9.
    const char* typed;
    int grade;
};

// Uses EXPECT rather than ASSERT, so a failing row does not hide the rows after it; the deck id
// and the typed text in the message tell which row failed. Null is replaced in the message because
// a null char pointer must not be streamed.
void expect_grades(const StudyItem& item, const std::vector<GradeCase>& cases)
{
    for (const GradeCase& c : cases)
        EXPECT_EQ(grade_number(item.grade_answer(c.typed)), c.grade)
            << item.deck_id() << ": " << (c.typed ? c.typed : "(null)");
}

class StudyItemTest : public testing::Test {
protected:
    // Runs before each test body, so that a test does not start from what an earlier one left in
    // the shared learning state.
    void SetUp() override { reset_learning_environment(); }
};

TEST_F(StudyItemTest, KanjiKeywordGrades)
{
    const char* const other_readings[] = { kata_ban.c_str() };
    const char* const synonyms[] = { "10,000", "10000" };
    const char* const meanings[] = { "myriad" };
    // The values go by position: kanji, main reading, other readings, keyword, synonyms (graded as
    // list A), other meanings (graded as list B), then three lists that this test leaves empty.
    const KanjiRecord record { man.c_str(), kata_man.c_str(), text_list(other_readings), "ten-thousand",
        text_list(synonyms), text_list(meanings), empty_list(), empty_list(), empty_list() };
    const KanjiKeywordItem item(&record);
    // The order of the checks shows in "10000": it is also "10,000" with one character left out,
    // yet it gets 3 and not 4, because an exact entry wins. Beginnings count for the keyword
    // alone, so "te" gets 2 while "10" gets 9. The romaji rows work by conversion to katakana,
    // which is then compared with the readings of the record.
    expect_grades(item,
        {
            { nullptr, 0 },
            { "tenthousand", 1 }, // exact: the answer without hyphens
            { "ten-thousand", 2 }, // hyphens as stored
            { "ten thousand", 2 }, // a blank for the hyphen is one letter too many
            { "tenthuosand", 2 }, // swapped letters
            { "tenthousnd", 2 }, // one letter missing
            { "tenthousannd", 2 }, // one letter too many
            { "te", 2 }, // two-letter beginning
            { "tenthou", 2 }, // a longer beginning
            { "t", 9 }, // too short for a beginning
            { "tenthousamd", 9 }, // a changed letter
            { "10000", 3 }, // synonym
            { "1000", 4 }, // synonym with one letter left out
            { "100000", 4 }, // synonym with one letter too many
            { "10", 9 }, // no beginnings of list entries
            { "myriad", 5 }, // other meaning
            { "myraid", 6 }, // other meaning with swapped letters
            { "man", 6 }, // main reading typed in romaji
            { "ban", 6 }, // other reading typed in romaji
            { "manx", 9 }, // not wholly converted
            { "ichi", 9 }, // the reading of another kanji
            { "", 9 },
        });
    // Goes with the "man" and "ban" rows above: this item converts romaji, whereas the kanji
    // reading item below answers false and refuses it.
    EXPECT_TRUE(item.accepts_romaji());
    EXPECT_STREQ(item.name(), man.c_str());
    EXPECT_STREQ(item.deck_id(), "kanjikey");
}

// With a keyword of four letters a single slip is a large part of the word, so this test pins down
// which slips still pass: one swap, one missing letter, one extra letter or a beginning, but no
// substitution.
TEST_F(StudyItemTest, ShortKeywordTolerance)
{
    const KanjiRecord record { ichi.c_str(), kata_ichi.c_str(), empty_list(), "echo", empty_list(),
        empty_list(), empty_list(), empty_list(), empty_list() };
    const KanjiKeywordItem item(&record);
    // "echos" is one letter longer than "echo" and passes, "echoes" is two longer and fails. "ehc"
    // combines two tolerances: it is the beginning "ech" with its last two letters swapped.
    expect_grades(item,
        {
            { "echo", 1 },
            { "ecoh", 2 }, // neighbours swapped
            { "ceho", 2 },
            { "ecjo", 9 }, // substitution
            { "ec", 2 },
            { "e", 9 },
            { "ehc", 2 }, // last two typed letters swapped
            { "eco", 2 }, // a letter skipped just before the end
            { "echos", 2 },
            { "echoes", 9 },
            { "ichi", 6 },
        });
}

// The same kind of record as for the keyword item, but here the main reading in katakana is the
// sole accepted answer. The other reading, which the keyword item grades 6, gets 9.
TEST_F(StudyItemTest, KanjiReadingIsExactOnly)
{
    const char* const other_readings[] = { kata_hito.c_str() };
    const KanjiRecord record { ichi.c_str(), kata_ichi.c_str(), text_list(other_readings), "one",
        empty_list(), empty_list(), empty_list(), empty_list(), empty_list() };
    const KanjiReadingItem item(&record);
    expect_grades(
        item, { { kata_ichi.c_str(), 1 }, { kata_hito.c_str(), 9 }, { "ichi", 9 }, { kata_man.c_str(), 9 } });
    EXPECT_STREQ(item.name(), ichi.c_str());
    EXPECT_STREQ(item.deck_id(), "readings");
    EXPECT_FALSE(item.accepts_romaji());
}

TEST_F(StudyItemTest, WordReadingGrades)
{
    // The third text is the reading of the kanji part, hito, and grades 1. The fourth is the
    // reading of the whole word, hitotsu, and grades 3, so a learner who types too much is still
    // told apart from one who is wrong.
    const WordRecord hinted { ichi_tsu.c_str(), hira_hito.c_str(), kata_hito.c_str(), kata_hitotsu.c_str(),
        "one thing", "", "one thing", "", empty_list(), "one-thing", empty_list(), 0 };
    const WordKanjiReadingItem kanji_part(&hinted, "specread");
    expect_grades(kanji_part,
        { { kata_hito.c_str(), 1 }, { kata_hitotsu.c_str(), 3 }, { "hito", 9 }, { kata_ichi.c_str(), 9 },
            { "", 9 } });

    const char* const others[] = { kata_shimo.c_str(), kata_moto.c_str() };
    // Here the third and fourth texts are equal, so shita matches both, and the exact answer
    // decides: it grades 1, not 3. The other readings of the list grade 3, and the second text may
    // be null.
    const WordRecord unhinted { shita.c_str(), nullptr, kata_shita.c_str(), kata_shita.c_str(), nullptr,
        nullptr, "below", "", text_list(others), "below", empty_list(), 3 };
    // The deck id comes from the caller, because the same item class serves more than one deck.
    const WordKanjiReadingItem with_others(&unhinted, "nhspecrd");
    expect_grades(with_others,
        { { kata_shita.c_str(), 1 }, { kata_shimo.c_str(), 3 }, { kata_moto.c_str(), 3 }, { "shita", 9 } });
    EXPECT_STREQ(with_others.deck_id(), "nhspecrd");

    // The entry is there twice on purpose of the table below: a duplicate in the list must not
    // change the grade, which stays 3.
    const char* const readings[] = { kata_nana.c_str(), kata_nana.c_str() };
    const WordReadingRecord reading_record { nana_kanji.c_str(), kata_shichi.c_str(), kata_shichi.c_str(),
        text_list(readings), 5 };
    const WordReadingItem whole(&reading_record);
    expect_grades(whole,
        { { kata_shichi.c_str(), 1 }, { kata_nana.c_str(), 3 }, { "nana", 9 }, { kata_hito.c_str(), 9 } });
}

TEST_F(StudyItemTest, WordMeaningGrades)
{
    const char* const accepted[] = { "just-in-case", "contingency" };
    // The answer is compared without its hyphens, as "justincase", while the accepted list keeps
    // "just-in-case" as written. That is why the spelling with hyphens gets 3 through the list and
    // not 1.
    const WordRecord record { manichi.c_str(), hira_manichi.c_str(), kata_manichi.c_str(),
        kata_manichi.c_str(), "just in case", "", "just in case", "", empty_list(), "just-in-case",
        text_list(accepted), 40 };
    const WordMeaningItem item(&record, "specmean");
    // Counted against the ten letters of "justincase", "just-incase" has one character too many
    // and gets 2, "just in case" has two and gets 9, although the record holds that very text in
    // other fields. "co" fails because beginnings of list entries do not count.
    expect_grades(item,
        {
            { "justincase", 1 },
            { "just-in-case", 3 }, // an exact entry of list A wins over a close answer
            { "just-incase", 2 },
            { "just in case", 9 }, // two blanks are two letters too many
            { "justincaes", 2 },
            { "ju", 2 },
            { "contingency", 3 },
            { "contigency", 4 },
            { "contingencys", 4 },
            { "co", 9 },
            { "maybe", 9 },
        });
}

TEST_F(StudyItemTest, KanaRecognitionGrades)
{
    const KanaRecognitionRecord shi { hira_shi.c_str(), "shi" };
    const KanaRecognitionItem hiragana(&shi, "hiraroma");
    // A typed text that differs from the stored romaji is converted to kana, and it passes with 6
    // if exactly the shown kana comes out. Unlike the keyword item, which refuses "manx", this one
    // ignores letters left over at the end, as in "siq". "sh" yields no kana at all and fails.
    expect_grades(hiragana,
        {
            { "shi", 1 },
            { "si", 6 }, // another spelling of the same kana
            { "siq", 6 }, // only the convertible beginning counts
            { "sia", 9 }, // converts to two kana
            { "sh", 9 },
            { "su", 9 },
            { "q", 9 },
            { "", 9 },
        });
    EXPECT_TRUE(hiragana.accepts_romaji());
    EXPECT_STREQ(hiragana.name(), hira_shi.c_str());

    const KanaRecognitionRecord n { hira_n.c_str(), "n" };
    const KanaRecognitionItem final_n(&n, "hiraroma");
    // "nn" and "n'" are other ways to type the final n. "na" must fail although it begins with the
    // exact answer, because it converts to a different kana.
    expect_grades(final_n, { { "n", 1 }, { "nn", 6 }, { "n'", 6 }, { "na", 9 } });

    const KanaRecognitionRecord tsu { kata_tsu.c_str(), "tsu" };
    const KanaRecognitionItem katakana(&tsu, "kataroma");
    // The same rules hold for a katakana record: "tu" is another spelling, "tsuu" gives one kana
    // too many and "ts" gives none.
    expect_grades(katakana, { { "tsu", 1 }, { "tu", 6 }, { "tsuu", 9 }, { "ts", 9 } });
    EXPECT_STREQ(katakana.deck_id(), "kataroma");
}

// Typed texts far longer than any answer: the romaji tests convert into
// bounded buffers and simply find no match.
TEST_F(StudyItemTest, LongTypedTextsFindNoMatch)
{
    // Both texts have 300 letters. Each "a" is one kana and each "kya" is two, and a kana takes
    // two bytes in EUC-JP, so full conversions would need 600 and 400 bytes.
    const std::string letters(300, 'a');
    const std::string syllables = [] {
        std::string text;
        for (int i = 0; i < 100; ++i)
            text += "kya";
        return text;
    }();
    const KanjiRecord record { ichi.c_str(), kata_ichi.c_str(), empty_list(), "one", empty_list(),
        empty_list(), empty_list(), empty_list(), empty_list() };
    const KanjiKeywordItem keyword(&record);
    // The shown kana is the one for "a", so the text of 300 a's begins with the right answer. It
    // must still be incorrect, just as "sia" is for the kana shi.
    const KanaRecognitionRecord a { hira_a.c_str(), "a" };
    const KanaRecognitionItem kana(&a, "hiraroma");
    for (const std::string& typed : { letters, syllables }) {
        EXPECT_EQ(keyword.grade_answer(typed.c_str()), AnswerGrade::incorrect);
        EXPECT_EQ(kana.grade_answer(typed.c_str()), AnswerGrade::incorrect);
    }
}

// These items know two results for the texts tried here, 1 for the exact answer and 9 for the
// rest: no swaps, no beginnings, no conversion from romaji.
TEST_F(StudyItemTest, ExactOnlyMaterials)
{
    const HiraganaSyllableRecord syllable { hira_a.c_str(), "a" };
    // Case counts too, so "A" is wrong. The item is a temporary, which lives until the whole call
    // to expect_grades has ended.
    expect_grades(HiraganaSyllableItem(&syllable), { { "a", 1 }, { "A", 9 }, { "aa", 9 }, { "", 9 } });

    const KanaSoundRecord sound { wide_a.c_str(), "a", "ah" };
    expect_grades(KanaSoundItem(&sound), { { "a", 1 }, { wide_a.c_str(), 9 } });

    // The empty braces set the remaining fields to null or zero; the test then fills the two texts
    // it needs.
    KanaRow row {};
    row.full_width_romaji = wide_ka.c_str();
    row.romaji = "ka";
    expect_grades(KanaIntroItem(&row), { { "ka", 1 }, { "kka", 9 }, { "k", 9 } });

    // The word is stored in both scripts, and the answer is the katakana text. The same word typed
    // in hiragana is wrong.
    const HiraganaWordRecord hiragana_word { hira_ou.c_str(), kata_ou.c_str(), "king" };
    expect_grades(
        HiraganaFillItem(&hiragana_word), { { kata_ou.c_str(), 1 }, { hira_ou.c_str(), 9 }, { "ou", 9 } });

    // One record serves two items that ask in opposite directions: the first wants the katakana
    // text, the second the English word, and each refuses the answer of the other.
    const LoanwordRecord loanword { kata_arcade.c_str(), kata_arcade.c_str(), "arcade" };
    expect_grades(KatakanaFillItem(&loanword), { { kata_arcade.c_str(), 1 }, { "arcade", 9 } });
    expect_grades(LoanwordFillItem(&loanword),
        { { "arcade", 1 }, { "arcdae", 9 }, { "ar", 9 }, { kata_arcade.c_str(), 9 } });

    // The answer is the fourth text, nagete. The third, nagero, is a form of the same verb but
    // must be refused.
    const VerbFormRecord verb { seyo.c_str(), shite.c_str(), kata_nagero.c_str(), kata_nagete.c_str() };
    expect_grades(
        VerbFormItem(&verb), { { kata_nagete.c_str(), 1 }, { kata_nagero.c_str(), 9 }, { "nagete", 9 } });

    // "xtsu" is another way to type the small tsu, but it is refused here because the text must
    // match the one given to the constructor.
    expect_grades(RomajiEntryItem(small_tsu.c_str(), "xtu"), { { "xtu", 1 }, { "xtsu", 9 }, { "xt", 9 } });

    // The character is packed with its first EUC-JP byte in the low half: 0xA5 and 0xC4 make
    // 0xC4A5. With the halves exchanged, answer and name would not be the bytes A5 C4 that the
    // test expects.
    const KanaTypingItem key(static_cast<uint16_t>(0xA5 | (0xC4 << 8))); // ツ
    expect_grades(key, { { kata_tsu.c_str(), 1 }, { "tsu", 9 } });
    EXPECT_STREQ(key.answer(), kata_tsu.c_str());
    EXPECT_STREQ(key.name(), kata_tsu.c_str());
}

TEST_F(StudyItemTest, GrammarFormGrades)
{
    const char* const others[] = { kata_kono.c_str() };
    // The third text is the answer and grades 1; the entries of the list after it are graded as
    // list A, 3. The second text may be null.
    const GrammarFormRecord record { "this thing [by me]", nullptr, kata_kore.c_str(), text_list(others), 0 };
    const GrammarFormItem item(&record, "gramform");
    expect_grades(item,
        { { kata_kore.c_str(), 1 }, { kata_kono.c_str(), 3 }, { "kore", 9 }, { kata_nana.c_str(), 9 } });
}

TEST_F(StudyItemTest, VocabularyGrades)
{
    const VocabularyCategory colors { "Thing Describer", "colors" };
    const char* const synonyms[] = { "bluegreen", "blue-green" };
    const char* const near[] = { "green" };
    // The record points to its category, so the category must be declared first and live as long
    // as the record.
    const StarterVocabularyRecord record { &colors, hira_ao.c_str(), "blue", text_list(synonyms),
        text_list(near), empty_list(), 0 };
    const StarterVocabularyItem item(&record);
    // "blue green" gets 4 because it is "bluegreen" with one character too many. "grene" is
    // "green" with its last two letters swapped and gets 6. "gr" fails since beginnings count for
    // the answer "blue" alone, and "ao" fails because this item does not convert romaji.
    expect_grades(item,
        {
            { "blue", 1 },
            { "bleu", 2 },
            { "blu", 2 },
            { "bl", 2 },
            { "bluegreen", 3 },
            { "blue-green", 3 },
            { "blue green", 4 },
            { "bluegren", 4 },
            { "green", 5 },
            { "gren", 6 },
            { "grene", 6 },
            { "gr", 9 },
            { "red", 9 },
            { "ao", 9 },
        });

    const char* const primer_synonyms[] = { "spell" };
    const char* const primer_others[] = { "hex" };
    // The first list is graded as list A and the second as list B, with the same tolerance: "spel"
    // gets 4 and "hx", which is "hex" without its middle letter, gets 6.
    const HiraganaPrimerRecord primer { hira_noroi.c_str(), "curse", text_list(primer_synonyms),
        text_list(primer_others) };
    const PrimerWordItem primer_item(&primer, "simphira");
    expect_grades(primer_item,
        { { "curse", 1 }, { "cures", 2 }, { "spell", 3 }, { "spel", 4 }, { "hex", 5 }, { "hx", 6 },
            { "noroi", 9 } });
}

}

namespace {

// Records what the items write and serves the items of one deck.
class RecordingLogger : public StudyLogger {
public:
    // The arguments of one call to write_log_line, with the grade already turned into its number.
    struct Call {
        uint64_t time;
        StudyItem* item;
        std::string answer;
        // Kept apart because the string stores a null answer as "", which would look like an empty
        // answer.
        bool answer_null;
        int grade, counted, kind;
    };

    // Copies the answer text, so the recorded calls stay valid after the caller's buffer is gone.
    void write_log_line(
        uint64_t time, StudyItem* item, const char* answer, AnswerGrade grade, int counted, int kind) override
    {
        calls.push_back(
            { time, item, answer ? answer : "", answer == nullptr, grade_number(grade), counted, kind });
    }
    // Returns -1 for a deck it does not know, as opposed to 0 for the known deck while it is
    // empty. The hint test covers both cases.
    int deck_item_count(const char* deck_id) const override
    {
        return std::string(deck_id) == "fake" ? static_cast<int>(deck.size()) : -1;
    }
    // Gives null for an unknown deck or an index outside 0 to size - 1. A negative index is ruled
    // out before the vector is accessed.
    StudyItem* deck_item_at(const char* deck_id, int index) const override
    {
        if (std::string(deck_id) != "fake" || index < 0 || index >= static_cast<int>(deck.size()))
            return nullptr;
        return deck[index];
    }

    std::vector<Call> calls;
    // The items are not owned; the test that fills this list keeps them alive while hints are
    // drawn.
    std::vector<StudyItem*> deck;
};

class StudyItemLoggingTest : public testing::Test {
protected:
    void SetUp() override
    {
        // This value must come back as the time of the log lines.
        reset_learning_environment(1234567);
        study_logger = &logger;
    }
    // The logger is a member of the fixture and is destroyed with it, so the global pointer must
    // be cleared first or it would dangle in later tests.
    void TearDown() override { study_logger = nullptr; }
    RecordingLogger logger;
};

TEST_F(StudyItemLoggingTest, GradeAndLogWritesOneLineThroughTheLogger)
{
    FakeItem item("item", { "yes" });
    EXPECT_EQ(item.grade_and_log("yes"), AnswerGrade::perfect);
    EXPECT_EQ(item.grade_and_log("no"), AnswerGrade::incorrect);
    EXPECT_EQ(item.grade_and_log(nullptr), AnswerGrade::missing);
    // ASSERT stops the test here if a call is missing, since the lines below index into the
    // vector.
    ASSERT_EQ(logger.calls.size(), 3u);
    EXPECT_EQ(logger.calls[0].time, 1234567u);
    EXPECT_EQ(logger.calls[0].item, &item);
    EXPECT_EQ(logger.calls[0].answer, "yes");
    EXPECT_EQ(logger.calls[0].grade, 1);
    // The caller of grade_and_log passes neither this value nor the kind; the item supplies both.
    EXPECT_EQ(logger.calls[0].counted, -1);
    EXPECT_EQ(logger.calls[0].kind, 2);
    EXPECT_EQ(logger.calls[1].grade, 9);
    // A null answer is logged as well, and it reaches the logger as null, not as an empty string.
    EXPECT_TRUE(logger.calls[2].answer_null);
    EXPECT_EQ(logger.calls[2].grade, 0);

    // grade_answer writes nothing, and nothing is written without a logger.
    EXPECT_EQ(item.grade_answer("yes"), AnswerGrade::perfect);
    study_logger = nullptr;
    EXPECT_EQ(item.grade_and_log("yes"), AnswerGrade::perfect);
    EXPECT_EQ(logger.calls.size(), 3u);
}

TEST_F(StudyItemLoggingTest, RandomAlternativeComesFromTheSameDeck)
{
    // The logger serves the deck named "fake" alone, so the hints below depend on the asked item
    // having that deck id.
    FakeItem asked("asked"), first("first"), second("second");
    EXPECT_EQ(asked.pick_random_alternative(), nullptr) << "an empty deck gives no hint";
    logger.deck = { &first, &second };
    bool seen[2] = { false, false };
    // If both items are equally likely, 50 draws miss one of them with a chance of 2 in 2^50, so
    // the test does not fail by bad luck in practice.
    for (int draw = 0; draw < 50; ++draw) {
        const StudyItem* hint = asked.pick_random_alternative();
        ASSERT_TRUE(hint == &first || hint == &second);
        // The comparison serves as the index: false, 0, for the first item and true, 1, for the
        // second. The ASSERT before it makes sure that 0 cannot mean some other item.
        seen[hint == &second] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1]);

    // This item belongs to another deck, for which the logger reports -1 items; a negative count
    // must lead to null just like an empty deck.
    const HiraganaSyllableRecord record { hira_a.c_str(), "a" };
    EXPECT_EQ(HiraganaSyllableItem(&record).pick_random_alternative(), nullptr) << "deck not in the book";
    study_logger = nullptr;
    // The logger object still holds both items, but without the global pointer there is no way to
    // reach them.
    EXPECT_EQ(asked.pick_random_alternative(), nullptr);
}

// Lists A, B and C with fixed entries, to show the order of the grading tests.
class ListedItem : public StudyItem {
public:
    const char* answer() const override { return "key"; }
    int list_a_count() const override { return 1; }
    const char* list_a_at(int) const override { return "alpha"; }
    int list_b_count() const override { return 1; }
    const char* list_b_at(int) const override { return "beta"; }
    int list_c_count() const override { return 1; }
    const char* list_c_at(int) const override { return "gamma"; }
    // Holds for "key" and "alpha" as well, so that both texts pass two tests at once. Their grades
    // 1 and 3, instead of 2, show which test is asked first.
    bool is_close(const char* typed) const override { return is_exact(typed) || texts_equal(typed, "alpha"); }
    // Includes the exact entry "gamma", so its grade 10 rather than 11 proves that the exact test
    // on list C precedes the close one.
    bool close_to_list_c(const char* typed) const override
    {
        return in_list_c(typed) || texts_equal(typed, "gam");
    }
    bool is_ambiguous(const char* typed) const override { return texts_equal(typed, "amb"); }
    bool is_unacceptable(const char* typed) const override { return texts_equal(typed, "una"); }
    const char* name() const override { return "listed"; }
    const char* deck_id() const override { return "fake"; }
};

TEST(StudyItemGrading, TheFirstTestThatHoldsDecides)
{
    const ListedItem item;
    // The empty text passes none of the tests and falls through to 9.
    expect_grades(item,
        {
            { nullptr, 0 },
            { "key", 1 },
            { "alpha", 3 }, // an exact list A entry before a close answer
            { "beta", 5 },
            { "amb", 7 },
            { "una", 8 },
            { "gamma", 10 },
            { "gam", 11 },
            { "", 9 },
        });
    // A correction is the right answer for a text that deserves one. It is null for the exact
    // answer and also for an entry of list C.
    EXPECT_STREQ(item.correction("beta"), "key");
    EXPECT_EQ(item.correction("key"), nullptr);
    EXPECT_EQ(item.correction("gamma"), nullptr);
    // Ambiguous and unacceptable texts differ here: the first is not rejected, the second is.
    EXPECT_FALSE(item.is_rejected("amb"));
    EXPECT_TRUE(item.is_rejected("una"));
    // The code table is indexed by grade number, and each code must have exactly three characters.
    for (int grade = 0; grade < answer_grade_count; ++grade)
        EXPECT_EQ(std::string(answer_grade_codes[grade]).size(), 3u);
    EXPECT_STREQ(answer_grade_codes[1], "per");
    EXPECT_STREQ(answer_grade_codes[11], "wng");
}

}

namespace {

// Searches the basic part of the list and compares the text, not the pointers. Returns a pointer
// into the table, or null if the kana is absent, so callers must check it.
const KanaRecognitionRecord* find_kana(const KanaRecognitionList& list, const char* kana)
{
    for (int i = 0; i < list.basic_count; ++i) {
        if (std::string(list.basic[i].kana) == kana)
            return &list.basic[i];
    }
    return nullptr;
}

TEST(StudyItemTables, ItemsOverTheBuiltInTables)
{
    // This test has no fixture, so it resets the environment itself.
    reset_learning_environment();
    // Must come before the first record is read. The next checks fail early if that record is no
    // longer the kanji for one, on which the expected grades rest.
    ASSERT_GT(KanjiTable.count, 0);
    const KanjiRecord& one = KanjiTable.records[0];
    ASSERT_STREQ(one.kanji, ichi.c_str());
    const KanjiKeywordItem keyword(&one);
    expect_grades(keyword, { { "one", 1 }, { "on", 2 }, { "ichi", 6 }, { "hitotsu", 6 }, { "ichix", 9 } });
    expect_grades(KanjiReadingItem(&one), { { kata_ichi.c_str(), 1 }, { kata_hito.c_str(), 9 } });

    const WordRecord* hitotsu = nullptr;
    // The second condition ends the loop at the first match, so a later entry with the same word
    // cannot replace it.
    for (int i = 0; i < SpecialWordTable.count && !hitotsu; ++i) {
        if (std::string(SpecialWordTable.records[i].word) == ichi_tsu)
            hitotsu = &SpecialWordTable.records[i];
    }
    ASSERT_NE(hitotsu, nullptr);
    const WordKanjiReadingItem reading(hitotsu, "specread");
    expect_grades(reading, { { kata_hito.c_str(), 1 }, { kata_hitotsu.c_str(), 3 } });
    // The name joins the word and the reading of its kanji part with an equals sign, unlike the
    // kanji items, whose name is the kanji alone.
    EXPECT_STREQ(reading.name(), euc("一つ=ヒト").c_str());

    const KanaRecognitionRecord* shi = find_kana(HiraganaRecognitionTable, hira_shi.c_str());
    ASSERT_NE(shi, nullptr);
    expect_grades(
        KanaRecognitionItem(shi, "hiraroma"), { { "shi", 1 }, { "si", 6 }, { "siq", 6 }, { "sia", 9 } });
}

}
