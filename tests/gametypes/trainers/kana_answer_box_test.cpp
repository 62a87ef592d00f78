/*
 * Checks how the kana answer boxes turn keys into an answer and what they report for it. Each test
 * starts a question with expect(), sends it keys and reads back the kana shown, the stored romaji,
 * the item's log or the trainer's events. Letters come in through on_char() as romaji, which
 * text() shows as kana; in kana input mode on_key_down() enters the kana, while Tab, Backspace,
 * Space and Enter still act as characters. Reading the trainer's events empties them, so each
 * check sees only what happened since the last one.
 */
#include "gametypes/trainers/kana_answer_box.h"

#include "gametypes/trainers/kana_keyboard.h"

#include "tests/gametypes/trainers/answer_box_fixture.h"

#include <string>

namespace {

using namespace answer_box_fixture;

class KanaAnswerBoxTest : public AnswerBoxTest {
protected:
    // This runs before SetUp(), but item, box and the inherited trainer are already constructed,
    // so every test starts with カナ as its question.
    KanaAnswerBoxTest() { box.expect(nullptr, &item); }

    // Starts the box on a question with this answer.
    void ask(const char* answer)
    {
        // Assigning in place keeps the address the box was given, and also empties the item's log
        // and its alternative. The box must still be told to expect it again, or it would carry on
        // with the old question.
        item = FakeItem(euc(answer));
        box.expect(nullptr, &item);
    }

    // A kana key as the key dispatch hands it over: the key, then its character.
    void press(KanaBoxBase& target, int key, int shift = 0)
    {
        // Shift goes only to on_key_down(); on_char() gets the plain key code even for a shifted
        // key. In kana input mode the kana comes from the first call, and a letter in the second
        // adds nothing.
        target.on_key_down(key, shift);
        target.on_char(key);
    }

    FakeItem item { euc("カナ") };
    KanaAnswerBox box { trainer };
};

TEST_F(KanaAnswerBoxTest, RomajiShowsAsKanaWhileTyped)
{
    // Romaji is converted as it grows: in "kann" the second n settles ン, while the n ending
    // "ra-men" could still begin another kana. The apostrophe in "kon'ya" keeps n apart from ya,
    // which could otherwise join as ニャ.
    const struct {
        const char* keys;
        const char* shown;
    } cases[] = {
        { "kya", "キャ" },
        { "k", "k" },
        { "kak", "カk" },
        { "kann", "カン" },
        { "KA", "カ" }, // upper case is typed lower-cased
        { "ka'ki", "カキ" }, // the apostrophe separates and is not shown
        { "kon'ya", "コンヤ" },
        { "ra-men", "ラーメn" }, // a final n waits for what follows
        { "kitte", "キッテ" },
        { "qx", "qx" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        box.expect(nullptr, &item);
        type(box, c.keys);
        EXPECT_EQ(box.text(), euc(c.shown));
    }
}

TEST_F(KanaAnswerBoxTest, DeletingStepsBackOverWhatWasTyped)
{
    // One Backspace may remove several letters: "shi" is a single kana and goes whole, but "kya"
    // shows two, so only ャ goes and キ stays. With a letter pending, as in "kaky", just the y goes.
    // On an empty box it does nothing.
    const struct {
        const char* keys;
        const char* shown;
    } cases[] = {
        // A whole kana when every letter formed kana; else the pending letter.
        { "kya\b", "キ" },
        { "kya\b\b", "" },
        { "kak\b", "カ" },
        { "kaky\b", "カk" },
        { "shi\b", "" },
        { "ka'ki\b", "カ" },
        { "\b\b", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        box.expect(nullptr, &item);
        type(box, c.keys);
        EXPECT_EQ(box.text(), euc(c.shown));
        // The length counts the stored romaji, not the kana shown, and has to follow each
        // deletion.
        EXPECT_EQ(box.length, static_cast<int>(std::strlen(box.answer_text)));
    }
}

TEST_F(KanaAnswerBoxTest, OnlyWhollyConvertedRomajiIsSubmitted)
{
    // Enter asks the trainer for details before a right answer is reported, and Space reports it
    // directly. In "kanx" the x forms no kana, so Enter neither grades nor reports anything. ask()
    // makes a fresh item for each case, so the first log entry belongs to that case.
    const struct {
        const char* answer;
        const char* keys;
        const char* logged; // "-" for nothing graded
        const char* events;
    } cases[] = {
        { "カン", "kan\r", "カン", "details right" }, // a final n is ン
        { "カン", "kanx\r", "-", "" },
        { "カキ", "ka'ki ", "カキ", "right" },
        { "カキ", "ka'ki'\r", "カキ", "details right" },
        { "カキ", "kaku ", "カク", "wrong" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        ask(c.answer);
        type(box, c.keys);
        EXPECT_EQ(item.logged.empty() ? std::string("-") : item.logged[0], euc(c.logged));
        EXPECT_EQ(trainer.take_events(), c.events);
    }
}

TEST_F(KanaAnswerBoxTest, EnterOnAnEmptyBoxAsksAgainAndASuggestionStillComes)
{
    box.on_char(enter_char);
    EXPECT_EQ(box.progress.ask_again, 1);
    set_accuracy(100);
    // Tab calls off the pending question, and at accuracy 100 fills in the right answer, stored as
    // romaji but not graded.
    box.on_char(tab_char);
    EXPECT_EQ(box.progress.ask_again, 0);
    EXPECT_EQ(box.text(), euc("カナ"));
    EXPECT_STREQ(box.answer_text, "kana");
    EXPECT_TRUE(item.logged.empty());

    // With nothing typed, the first Enter only asks again; the second submits the empty text,
    // which is graded and reported as wrong.
    box.expect(nullptr, &item);
    box.on_char(enter_char);
    box.on_char(enter_char);
    EXPECT_EQ(item.logged, std::vector<std::string> { "" });
    EXPECT_EQ(trainer.take_events(), "wrong");
}

TEST_F(KanaAnswerBoxTest, SuggestionsAreShownAsKana)
{
    FakeItem other(euc("ミズ"));
    item.alternative = &other;
    // At 0 every suggestion is a wrong one: the item's alternative while it has one, then a word
    // of the box's own. By the fourth Tab the box is empty and asks again.
    set_accuracy(0);
    box.on_char(tab_char);
    EXPECT_EQ(box.text(), euc("ミズ"));
    item.alternative = nullptr;
    box.on_char(tab_char);
    EXPECT_EQ(box.text(), euc("ジャガイモ"));
    box.on_char(tab_char);
    box.on_char(tab_char);
    EXPECT_EQ(box.progress.ask_again, 1);
    EXPECT_EQ(box.text(), euc(""));
    // A letter typed over a suggestion starts a new answer.
    box.expect(nullptr, &item);
    box.on_char(tab_char);
    type(box, "ka");
    EXPECT_EQ(box.text(), euc("カ"));
    EXPECT_EQ(box.progress.hint_shown, 0);
}

TEST_F(KanaAnswerBoxTest, KanaKeysTypeKanaAndVoiceTheLastOne)
{
    // In this mode '[' voices the last kana and ']' gives its p sound, so 't' then '[' goes from カ
    // to ガ, stored as "ga". A mark the box refuses leaves nothing behind, so a '[' after it has
    // nothing to voice.
    settings.set_kana_input_mode(true);
    const struct {
        std::vector<std::pair<int, int>> keys; // key, shift
        const char* shown;
        const char* romaji;
    } cases[] = {
        { { { '3', 0 } }, "ア", "a" }, { { { '3', 1 } }, "ァ", "xa" },
        { { { 't', 0 }, { '[', 0 } }, "ガ", "ga" }, { { { 'f', 0 }, { ']', 0 } }, "パ", "pa" },
        { { { '4', 0 }, { '[', 0 } }, "ヴ", "vu" },
        { { { 'y', 0 }, { '[', 0 } }, "ン", "nn" }, // ン has no voiced form
        { { { '[', 0 } }, "", "" }, // nothing to voice
        { { { '-', 1 } }, "ー", "-" },
        // Brackets and marks have no romaji, so the box cannot hold them.
        { { { 't', 0 }, { '[', 1 }, { ',', 1 }, { '.', 1 }, { '/', 1 }, { 'g', 0 } }, "カキ", "kaki" },
        { { { '/', 1 }, { '[', 0 } }, "", "" },
        { { { 200, 0 }, { 't', 0 } }, "カ", "ka" }, // keys above 127 have no kana
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        box.expect(nullptr, &item);
        for (const auto& [key, shift] : c.keys)
            press(box, key, shift);
        EXPECT_EQ(box.text(), euc(c.shown));
        EXPECT_STREQ(box.answer_text, c.romaji);
    }
}

TEST_F(KanaAnswerBoxTest, WithKanaKeysLettersAsCharactersAreIgnoredAndPlusIsNoSuggestion)
{
    settings.set_kana_input_mode(true);
    set_accuracy(100);
    box.on_char('k');
    EXPECT_EQ(box.text(), euc(""));
    box.on_key_down('=', 1); // Shift and = : ヘ, and the character '+'
    box.on_char('+');
    EXPECT_EQ(box.text(), euc("ヘ"));
    // A count of 0 shows that the '+' arriving with the shifted key did not ask for a suggestion,
    // which would have replaced ヘ.
    EXPECT_EQ(box.progress.hint_count, 0);
    box.on_char(tab_char);
    EXPECT_EQ(box.text(), euc("カナ"));
    // A kana key over the suggestion starts a new answer.
    press(box, 'u');
    EXPECT_EQ(box.text(), euc("ナ"));
    box.on_char(backspace_char);
    press(box, 'b');
    press(box, 'c');
    box.on_char(space_char);
    EXPECT_EQ(item.logged, std::vector<std::string> { euc("コソ") });
}

class KeyboardAnswerBoxTest : public KanaAnswerBoxTest {
protected:
    void retype(const char* answer)
    {
        // The inherited box points at this item too, but only the second box is started on it. The
        // constructor does not start that box, so a test calls this before typing.
        item = FakeItem(euc(answer));
        second.expect(nullptr, &item);
    }

    KeyboardAnswerBox second { trainer };
};

TEST_F(KeyboardAnswerBoxTest, KanaKeysTakeOnlyTheExpectedKey)
{
    settings.set_kana_input_mode(true);
    // ガ takes two keys, カ and then the voicing mark. A wrong key is flagged and leaves both the
    // text and the expected key alone; the next right key clears the flag, and 0 means nothing is
    // left to type.
    retype("ガ");
    EXPECT_EQ(second.next_expected_key(), katakana_code(0xAB)); // カ
    press(second, 'g'); // キ
    EXPECT_EQ(second.wrong_key_shown, 1);
    EXPECT_EQ(second.text(), euc(""));
    press(second, 't');
    EXPECT_EQ(second.wrong_key_shown, 0);
    EXPECT_EQ(second.text(), euc("カ"));
    EXPECT_EQ(second.next_expected_key(), dakuten_key);
    press(second, ']');
    EXPECT_EQ(second.wrong_key_shown, 1);
    press(second, '[');
    EXPECT_EQ(second.text(), euc("ガ"));
    EXPECT_EQ(second.next_expected_key(), 0);
    second.on_char(enter_char);
    EXPECT_EQ(trainer.take_events(), "retyped");

    retype("パン");
    for (const int key : { 'f', ']', 'y' })
        press(second, key);
    EXPECT_EQ(second.text(), euc("パン"));
    EXPECT_EQ(second.height(), 16);
}

TEST_F(KeyboardAnswerBoxTest, GuidedRomajiTakesAWrongKanaBackAtOnce)
{
    // A wrong kana is removed at once and sets off_guide, which stays set until the next question
    // even if the answer is then completed. In "kika", ki is taken back and ka gives カ; in "kiqa"
    // neither q nor a is the k awaited, so the box stays empty.
    const struct {
        const char* answer;
        const char* keys;
        const char* shown;
        bool off_guide;
        bool retyped;
    } cases[] = {
        { "カ", "ki", "", true, false },
        { "カ", "kika", "カ", true, true },
        { "カ", "kiqa", "", true, false }, // off the guide only the right letters count
        { "シ", "shi", "シ", false, true }, // any spelling of the right kana
        // More than four letters that form no kana leave the right kana as they are.
        { "カキ", "kaqqqqq", "カ", true, false },
        { "カキ", "kaqqqqqki", "カキ", true, true },
        // A wrong kana inside a kana of the answer takes the whole kana back.
        { "キャ", "kia", "", true, false },
        { "キャ", "kiakya", "キャ", true, true },
        { "ッカ", "kka", "ッカ", false, true },
        { "ッカ", "kki", "", true, false },
        { "ッカ", "kkikka", "ッカ", true, true },
        // Off the guide Backspace takes back one letter.
        { "カキ", "kaqqqqqk\bki", "カキ", true, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        retype(c.answer);
        type(second, c.keys);
        EXPECT_EQ(second.text(), euc(c.shown));
        EXPECT_EQ(second.off_guide != 0, c.off_guide);
        // Enter reports only a completed answer; an unfinished one gives no event at all, not even
        // "wrong".
        second.on_char(enter_char);
        EXPECT_EQ(trainer.take_events(), c.retyped ? "retyped" : "");
    }
}

TEST_F(KeyboardAnswerBoxTest, TheGuideLineShowsTheKanaTypedAndTheRomajiStillToType)
{
    retype("キャット");
    type(second, "kiqqqqq");
    ASSERT_EQ(second.off_guide, 1);
    // guide_line has to be rebuilt after typing before it is read. The pending t of "kyat" forms
    // no kana yet, so the guide still spells out "tto".
    second.guide_text();
    EXPECT_EQ(std::string(second.guide_line), "kyatto");
    type(second, "kyat");
    second.guide_text();
    EXPECT_EQ(std::string(second.guide_line), euc("キャtto"));
    EXPECT_EQ(second.text(), euc("キャt"));
    // Five characters at 16 each match the guide line, キャ and "tto", rather than the three typed
    // so far.
    EXPECT_EQ(second.text_width(), 16 * 5);
    EXPECT_EQ(second.height(), 36);
}

TEST_F(KanaAnswerBoxTest, TheShownAnswerBoxOnlyReportsRight)
{
    ShownAnswerBox shown(trainer);
    shown.expect(nullptr, &item);
    for (const int key : { int { 'k' }, int { 'a' }, backspace_char, tab_char, int { '+' }, 27 }) {
        // Cleared before each key, so the check below speaks for that key alone.
        shown.answer_claimed = 0;
        shown.on_char(key);
        EXPECT_EQ(shown.answer_claimed, 0) << key;
    }
    EXPECT_EQ(trainer.take_events(), "");
    for (const int key : { enter_char, space_char, keypad_enter_char })
        shown.on_char(key);
    // Enter brings no "details" here, and the box reports again for each key without a new
    // question.
    EXPECT_EQ(trainer.take_events(), "right right right");
    EXPECT_EQ(shown.text_width(), 32);
}

TEST_F(KanaAnswerBoxTest, KanaPairBoxesMakeRoomForTheirMarker)
{
    KanaPairAnswerBox pair(trainer);
    pair.expect(nullptr, &item);
    type(pair, "kana");
    const struct {
        int mode;
        int left;
        int right;
    } cases[] = { { 0, 0, 0 }, { 1, 24, 0 }, { 2, 0, 24 }, { 3, 0, 0 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        pair.set_decoration_mode(c.mode);
        const AnswerDecoration* decoration = pair.decoration();
        // A mode without a marker may give no decoration at all, which counts as zero width.
        EXPECT_EQ(decoration ? decoration->left_width() : 0, c.left);
        EXPECT_EQ(decoration ? decoration->right_width() : 0, c.right);
        // The two kana take 32, so mode 1 gives 32 + 24 + 0 = 56. The width follows a change of
        // mode without the text being typed again.
        EXPECT_EQ(pair.width(), 32 + c.left + c.right);
    }
}

} // namespace
