// Every answer of every table can be typed into the first box of its question and retyped
// into the second, as romaji and with kana keys.

#include "base/kana_romaji_table.h"
#include "gametypes/trainers/kana_answer_box.h"
#include "gametypes/trainers/kana_key_screen.h"
#include "gametypes/trainers/kana_keyboard.h"
#include "gametypes/trainers/typed_answer_box.h"
#include "learning/kana_decks.h"
#include "learning/kana_recognition_deck.h"
#include "learning/kana_word_decks.h"
#include "learning/kanji_decks.h"
#include "learning/vocabulary_decks.h"
#include "learning/word_decks.h"

#include "tests/gametypes/trainers/answer_box_fixture.h"

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace answer_box_fixture;

using KeyPress = std::pair<int, int>; // key symbol, shift

// The key of a kana code on the layers, the plain one first; 0 when no key gives it.
KeyPress key_of(GlyphCode code)
{
    // The shift loop is the outer one, so the whole plain layer is searched before the shifted
    // one. タ, which is on both layers of Q, is therefore found with shift 0.
    for (const int shift : { 0, 1 })
        for (int key = 0; key < 128; ++key)
            if (kana_key_code(key, shift != 0) == code)
                return { key, shift };
    return { 0, 0 };
}

// The key presses that type a katakana text: a voiced kana is its base and a voicing key.
bool kana_keys_of(const char* kana, std::vector<KeyPress>& keys)
{
    // The caller reuses one vector for many answers, so the keys of the previous one are dropped
    // first. After a false result the vector may hold the keys of the first few kana.
    keys.clear();
    for (const char* p = kana; p[0] != 0; p += 2) {
        // The loop moves two bytes at a time; a single byte at the end would carry it past the
        // terminator.
        if (p[1] == 0)
            return false;
        const uint8_t cell = static_cast<uint8_t>(p[1]);
        GlyphCode base = glyph_code(p);
        GlyphCode mark = 0;
        // Only the katakana row, lead byte 0xA5, may be looked up in the voicing maps. The long
        // mark ー is 0xA1 0xBC, and its second byte alone would be taken for ゼ, 0xA5 0xBC.
        if (static_cast<uint8_t>(p[0]) == 0xA5) {
            // ガ has second byte 0xAC, which leads back to 0xAB, カ. It becomes two presses, カ and
            // then the dakuten key.
            if (const uint8_t b = voicing_maps.dakuten_to_base[cell]) {
                base = katakana_code(b);
                mark = dakuten_key;
            } else if (const uint8_t h = voicing_maps.handakuten_to_base[cell]) {
                base = katakana_code(h);
                mark = handakuten_key;
            }
        }
        // The base comes before its mark, the order in which they are typed. A mark of 0 means an
        // unvoiced kana and adds no press.
        for (const GlyphCode code : { base, mark }) {
            if (code == 0)
                continue;
            const KeyPress key = key_of(code);
            if (key.first == 0)
                return false;
            keys.push_back(key);
        }
    }
    return true;
}

class TableAnswersTest : public AnswerBoxTest {
protected:
    // Submits with Space; an accepted variant shown as the main answer takes one more.
    std::string submit(AnswerBox& box, const AnswerProgress& progress)
    {
        box.on_char(space_char);
        // progress refers to the box's own member, so it is read here as the first Space left it.
        // The second Space is sent only when the answer was submitted without an event, so an
        // answer that was already graded doesn't get another.
        if (trainer.events.empty() && progress.answer_submitted)
            box.on_char(space_char);
        return trainer.take_events();
    }

    void press_keys(AnswerBox& box, const std::vector<KeyPress>& keys)
    {
        // Each press arrives as a key-down and then as a character, so the box sees both calls for
        // one key. Shift is passed only with the key-down.
        for (const auto& [key, shift] : keys) {
            box.on_key_down(key, shift);
            box.on_char(key);
        }
    }

    // Each answer of the item into the typed first box, and its retype text into the second.
    void walk_typed(StudyItem* item, std::vector<std::string> answers)
    {
        // A failed ASSERT leaves only this helper, so the walk goes on with the next item and one
        // run can report several bad items.
        for (const std::string& answer : answers) {
            first_typed.expect(nullptr, item);
            type(first_typed, answer);
            ASSERT_EQ(submit(first_typed, first_typed.progress), "right") << item->name() << ": " << answer;
        }
        // The retype happens once per item, after all its answers, since there is only one retype
        // text. It is submitted with Enter, unlike the first box, which takes Space.
        second_typed.expect(nullptr, item);
        type(second_typed, item->retype_text());
        second_typed.on_char(enter_char);
        ASSERT_EQ(trainer.take_events(), "retyped") << item->name();
    }

    // Each answer as romaji and as kana keys into the kana first box, and the main answer
    // into the retype box both ways.
    void walk_kana(StudyItem* item, std::vector<std::string> answers)
    {
        char romaji[answer_text_bytes];
        std::vector<KeyPress> keys;
        for (const std::string& answer : answers) {
            ASSERT_TRUE(kana_to_romaji(answer.c_str(), romaji, sizeof romaji)) << item->name();
            // The input mode is a shared setting that stays as it was last set, and the previous
            // answer or item left it on kana keys. It is therefore set again ahead of each
            // expect().
            settings.set_kana_input_mode(false);
            first_kana.expect(nullptr, item);
            type(first_kana, romaji);
            // The text is compared before it is submitted, so a wrong conversion shows up
            // separately from a wrong grade.
            ASSERT_EQ(first_kana.text(), answer) << item->name() << ": " << romaji;
            ASSERT_EQ(submit(first_kana, first_kana.progress), "right") << item->name() << ": " << romaji;
            settings.set_kana_input_mode(true);
            ASSERT_TRUE(kana_keys_of(answer.c_str(), keys)) << item->name() << ": no keys for " << romaji;
            first_kana.expect(nullptr, item);
            press_keys(first_kana, keys);
            ASSERT_EQ(first_kana.text(), answer) << item->name() << ": " << romaji;
            ASSERT_EQ(submit(first_kana, first_kana.progress), "right") << item->name() << ": " << romaji;
        }
        const char* expected = item->answer();
        ASSERT_TRUE(kana_to_romaji(expected, romaji, sizeof romaji));
        settings.set_kana_input_mode(false);
        second_kana.expect(nullptr, item);
        type(second_kana, romaji);
        ASSERT_EQ(second_kana.off_guide, 0) << item->name();
        second_kana.on_char(enter_char);
        ASSERT_EQ(trainer.take_events(), "retyped") << item->name() << ": " << romaji;
        settings.set_kana_input_mode(true);
        ASSERT_TRUE(kana_keys_of(expected, keys));
        second_kana.expect(nullptr, item);
        // The keys go in one at a time to follow the box's guidance: before a press it must expect
        // exactly this code, and after it no wrong key may be shown. For ガ it has to ask for カ
        // first and for the dakuten key next.
        for (const KeyPress& key : keys) {
            ASSERT_EQ(second_kana.next_expected_key(), kana_key_code(key.first, key.second != 0))
                << item->name();
            press_keys(second_kana, { key });
            ASSERT_EQ(second_kana.wrong_key_shown, 0) << item->name();
        }
        // 0 after the last key means that the box expects nothing more, and only then is Enter
        // sent.
        ASSERT_EQ(second_kana.next_expected_key(), 0) << item->name();
        second_kana.on_char(enter_char);
        ASSERT_EQ(trainer.take_events(), "retyped") << item->name();
    }

    // The item's answer and its lists A and B.
    static std::vector<std::string> answers_of(const StudyItem* item)
    {
        // The main answer comes first, followed by list A and list B in their own order. Repeated
        // answers are kept and simply walked again.
        std::vector<std::string> answers = { item->answer() };
        for (int i = 0; i < item->list_a_count(); ++i)
            answers.push_back(item->list_a_at(i));
        for (int i = 0; i < item->list_b_count(); ++i)
            answers.push_back(item->list_b_at(i));
        return answers;
    }

    // Walks every item of the decks with walk(item, its answers); returns how many there were.
    template <typename Walk>
    static int walk_every_item(const std::vector<std::unique_ptr<DeckBase>>& decks, Walk walk)
    {
        int walked = 0;
        for (const auto& deck : decks) {
            // Adds the deck's id to any failure inside the walk, where the messages name only the
            // item.
            SCOPED_TRACE(deck->item_index().deck_id());
            const DeckItemIndex& items = deck->item_index();
            // A deck without items would otherwise pass without checking anything.
            EXPECT_GT(items.count(), 0);
            for (int i = 0; i < items.count(); ++i, ++walked)
                walk(items.item_at(i), answers_of(items.item_at(i)));
        }
        return walked;
    }

    // The base class is constructed before these members, so trainer already exists when the boxes
    // take it. The same four boxes serve all the items of a test, which makes expect() the point
    // where each question starts afresh.
    TypedAnswerBox first_typed { trainer };
    SecondAnswerBox second_typed { trainer };
    KanaAnswerBox first_kana { trainer };
    KeyboardAnswerBox second_kana { trainer };
};

TEST_F(TableAnswersTest, EveryTypedAnswerCanBeTypedAndRetyped)
{
    std::vector<std::unique_ptr<DeckBase>> decks;
    decks.push_back(std::make_unique<HiraganaSyllableDeck>());
    decks.push_back(std::make_unique<SpecialMeaningDeck>());
    decks.push_back(std::make_unique<RegularMeaningDeck>());
    decks.push_back(std::make_unique<KanjiKeywordDeck>());
    decks.push_back(std::make_unique<KatakanaDeck>());
    decks.push_back(std::make_unique<HiraganaDeck>());
    decks.push_back(std::make_unique<RomajiEntryDeck>());
    decks.push_back(std::make_unique<KanaSoundDeck>());
    decks.push_back(std::make_unique<LoanwordFillDeck>());
    decks.push_back(std::make_unique<KanaIntroDeck>());
    decks.push_back(std::make_unique<StarterVocabularyDeck>());
    decks.push_back(std::make_unique<HiraganaPrimerDeck>());
    decks.push_back(std::make_unique<KatakanaPrimerDeck>());
    // The count is of items, not answers. The lower bound makes the test fail if the tables come
    // up largely empty, even though each item walked was right.
    EXPECT_GT(walk_every_item(decks,
                  [this](StudyItem* item, std::vector<std::string> answers) {
                      walk_typed(item, std::move(answers));
                  }),
        7000);
}

TEST_F(TableAnswersTest, EveryKanaAnswerCanBeTypedAndRetypedAsRomajiAndWithKanaKeys)
{
    // These decks have kana answers, so their items go through walk_kana(), which types each
    // answer twice, once as romaji and once with kana keys.
    std::vector<std::unique_ptr<DeckBase>> decks;
    decks.push_back(std::make_unique<SpecialReadingDeck>());
    decks.push_back(std::make_unique<UnhintedSpecialReadingDeck>());
    decks.push_back(std::make_unique<RegularReadingDeck>());
    decks.push_back(std::make_unique<UnhintedRegularReadingDeck>());
    decks.push_back(std::make_unique<WordReadingDeck>());
    decks.push_back(std::make_unique<KanjiReadingDeck>());
    decks.push_back(std::make_unique<KatakanaFillDeck>());
    decks.push_back(std::make_unique<HiraganaFillDeck>());
    decks.push_back(std::make_unique<VerbFormDeck>());
    decks.push_back(std::make_unique<GrammarFormDeck>());
    decks.push_back(std::make_unique<GrammarPrimerDeck>());
    EXPECT_GT(walk_every_item(decks,
                  [this](StudyItem* item, std::vector<std::string> answers) {
                      walk_kana(item, std::move(answers));
                  }),
        15000);
}

TEST_F(TableAnswersTest, EveryKanaKeyQuestionTakesItsKey)
{
    KanaTypingDeck deck;
    KanaKeyScreen first(trainer, KanaKeyRole::answer);
    KanaKeyScreen second(trainer, KanaKeyRole::retype);
    for (int i = 0; i < deck.item_index().count(); ++i) {
        StudyItem* item = deck.item_index().item_at(i);
        first.expect(nullptr, item);
        second.expect(nullptr, item);
        // The key is looked up from the code the first screen asks for and then pressed on both
        // screens, so the retype screen has to accept the very same key.
        const KeyPress key = key_of(first.key_code());
        ASSERT_NE(key.first, 0) << item->name();
        first.on_key_down(key.first, key.second);
        second.on_key_down(key.first, key.second);
        // The events are joined in order: "right" from the answer screen and "retyped" from the
        // other, with nothing else in between.
        ASSERT_EQ(trainer.take_events(), "right retyped") << item->name();
    }
}

} // namespace
