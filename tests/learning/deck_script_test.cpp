#include "deck_fixtures.h"
#include "learning/kana_recognition_deck.h"
#include "learning/kanji_decks.h"
#include "learning/word_decks.h"
#include "tests/support/euc_text.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr uint32_t t0 = 10000000;
// Seconds between two questions.
constexpr uint32_t pause = 30;

struct Step {
    const char* asked; // the item handed out (UTF-8)
    int tag;
    bool right; // the answer given to it
};

// Asks the deck's full chooser once per step, the way a battle takes one
// question at a time: a fresh session part of the queue, one answer, a pause.
void run_script(Deck& deck, const std::vector<Step>& script)
{
    uint32_t now = t0;
    for (size_t i = 0; i < script.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "step " << i);
        set_game_time(now);
        deck.reset_session();
        QuestionEntry* entry = deck.choose_any();
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry_name(entry), euc(script[i].asked));
        EXPECT_EQ(entry->tag(), script[i].tag);
        answer_item(deck, entry->item(), script[i].right, now);
        now += pause;
    }
}

class DeckScriptTest : public testing::Test {
protected:
    void SetUp() override { reset_learning_environment(t0); }
};

constexpr int plain = QuestionEntry::tag_plain;
constexpr int fresh = QuestionEntry::tag_new_item;

// A kana answered right at first sight is held back; a missed one comes back
// at once and then after longer and longer rests, between new kana drawn at
// random.
TEST_F(DeckScriptTest, KatakanaDeck)
{
    KatakanaDeck deck;
    run_script(deck,
        {
            { "ジ", fresh, true },
            { "ン", fresh, false },
            { "ン", plain, true },
            { "ン", plain, true },
            { "ノ", fresh, false },
            { "ノ", plain, true },
            { "ノ", plain, true },
            { "ン", plain, true },
            { "ガ", fresh, true },
            { "ノ", plain, true },
            { "コ", fresh, true },
            { "ネ", fresh, true },
        });
}

// New kanji come in teaching order; missed ones come back as with the kana.
TEST_F(DeckScriptTest, KanjiKeywordDeck)
{
    KanjiKeywordDeck deck;
    run_script(deck,
        {
            { "一", fresh, true },
            { "二", fresh, false },
            { "二", plain, true },
            { "二", plain, true },
            { "三", fresh, false },
            { "三", plain, true },
            { "三", plain, true },
            { "二", plain, true },
            { "五", fresh, true },
            { "三", plain, true },
            { "七", fresh, true },
            { "八", fresh, true },
        });
}

// A missed word comes back until it has been answered right twice; new words
// follow in table order, and the missed one returns between them.
TEST_F(DeckScriptTest, WordReadingDeck)
{
    WordReadingDeck deck;
    run_script(deck,
        {
            { "一=イチ", fresh, false },
            { "一=イチ", plain, true },
            { "一=イチ", plain, false },
            { "一=イチ", plain, true },
            { "一つ=ヒトツ", fresh, true },
            { "二=ニ", fresh, true },
            { "一=イチ", plain, true },
            { "二つ=フタツ", fresh, true },
            { "三=サン", fresh, true },
            { "三=ミ", fresh, true },
            { "三つ=ミッツ", fresh, true },
            { "五=ゴ", fresh, true },
        });
}

}
