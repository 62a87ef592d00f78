/*
 * Runs the two kana decks and the two kanji decks over their real item tables and checks what each
 * puts into a batch and when. New items come in lesson groups: add_first_ready_group takes the
 * items of the first group that still has some to introduce, and the taken marks in the deck's
 * registry keep them out of the next batch. Answers go in through the fixture helpers, and
 * reset_session frees taken items between steps. Other tests cover range limits, fallbacks when no
 * group is ready, kana tests by part, full batches and the known-kanji queries that word decks
 * rely on.
 */
#include "deck_fixtures.h"
#include "learning/kana_recognition_deck.h"
#include "learning/kanji_decks.h"
#include "tests/support/euc_text.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr uint32_t t0 = 10000000;

class KanaKanjiDecksTest : public testing::Test {
protected:
    void SetUp() override { reset_learning_environment(t0); }

    static std::vector<std::string> names_in(const DeckBatch& batch)
    {
        std::vector<std::string> names;
        for (int i = 0; i < batch.questions(); ++i)
            names.push_back(entry_name(batch.question_at(i)));
        return names;
    }
    // Item names are stored as EUC bytes, so the expected literals have to be converted before
    // they can be compared.
    static std::vector<std::string> eucs(std::initializer_list<const char*> texts)
    {
        std::vector<std::string> out;
        for (const char* text : texts)
            out.push_back(euc(text));
        return out;
    }
    // Introduces the items of the batch as their answers would.
    static void answer_all(Deck& deck, DeckBatch& batch)
    {
        // next() returns null once the batch is used up, which ends the loop. The session reset
        // then frees the answered items, so a later group is not held back by them.
        while (QuestionEntry* entry = batch.next())
            answer_item(deck, entry->item(), true, t0);
        deck.reset_session();
    }
};

TEST_F(KanaKanjiDecksTest, FreshDecksIntroduceTheirFirstLessonGroup)
{
    KatakanaDeck katakana;
    HiraganaDeck hiragana;
    KanjiReadingDeck readings;
    KanjiKeywordDeck keywords;
    // Each row pairs a deck with a captureless lambda that casts back to that deck's own type,
    // because the group call is made on the concrete class. The cast is valid only while the
    // pointer and the lambda in a row name the same type.
    const struct {
        Deck* deck;
        DeckBatch* (*fill)(Deck&, DeckBatch&);
        std::vector<std::string> first_group;
    } cases[] = {
        { &katakana,
            [](Deck& d, DeckBatch& b) { return static_cast<KatakanaDeck&>(d).add_first_ready_group(b); },
            eucs({ "ノ", "ソ", "ン", "ツ", "シ" }) },
        { &hiragana,
            [](Deck& d, DeckBatch& b) { return static_cast<HiraganaDeck&>(d).add_first_ready_group(b); },
            eucs({ "の", "つ", "り", "う", "ひ", "ふ", "ゆ" }) },
        { &readings,
            [](Deck& d, DeckBatch& b) { return static_cast<KanjiReadingDeck&>(d).add_first_ready_group(b); },
            eucs({ "一", "二", "三", "五", "七", "八" }) },
        { &keywords,
            [](Deck& d, DeckBatch& b) { return static_cast<KanjiKeywordDeck&>(d).add_first_ready_group(b); },
            eucs({ "一", "二", "三", "五", "七", "八" }) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deck->item_index().deck_id());
        DeckBatch& batch = c.deck->own_batch();
        EXPECT_EQ(c.fill(*c.deck, batch), &batch);
        EXPECT_EQ(names_in(batch), c.first_group);
        for (int i = 0; i < batch.questions(); ++i)
            EXPECT_EQ(batch.question_at(i)->tag(), QuestionEntry::tag_new_item);
        // The group's items are taken, so the next group is the first ready one.
        const int first_size = batch.questions();
        DeckBatch& next = c.deck->second_batch();
        c.fill(*c.deck, next);
        ASSERT_GT(next.questions(), 0);
        EXPECT_EQ(next.question_at(0)->item(), c.deck->item_index().item_at(first_size));
        // Frees the items of both groups; otherwise the mixed batch below could not offer the
        // first group again.
        c.deck->reset_session();
        // The mixed batch of a fresh deck is that group too.
        batch.clear();
        EXPECT_EQ(c.deck->fill_own_batch(), &batch);
        EXPECT_EQ(names_in(batch), c.first_group);
    }
}

TEST_F(KanaKanjiDecksTest, APartlyIntroducedGroupGivesOnlyItsRemainingItems)
{
    KatakanaDeck deck;
    // Items 0 and 2 are ノ and ン, which leaves ソ, ツ and シ of the first group of five.
    introduce(deck, 0, t0);
    introduce(deck, 2, t0);
    deck.add_first_ready_group(deck.own_batch());
    EXPECT_EQ(names_in(deck.own_batch()), eucs({ "ソ", "ツ", "シ" }));
    answer_all(deck, deck.own_batch());
    deck.own_batch().clear();
    deck.add_first_ready_group(deck.own_batch());
    // With all five items of the first group introduced, the second group starts at item 5.
    EXPECT_EQ(deck.own_batch().question_at(0)->item(), deck.item_at(5));
    // A taken kana is not ready, and cannot be taken again.
    const std::string next = deck.item_at(KatakanaRecognitionTable.groups[1].count + 5)->name();
    EXPECT_FALSE(deck.can_introduce(deck.item_at(5)->name()));
    EXPECT_EQ(deck.take_by_name(deck.item_at(5)->name()), nullptr);
    EXPECT_TRUE(deck.can_introduce(next.c_str()));
    EXPECT_FALSE(deck.can_introduce("?"));
    EXPECT_EQ(deck.take_by_name("?"), nullptr);
}

TEST_F(KanaKanjiDecksTest, KanjiDecksWorkThroughAllLessons)
{
    KanjiKeywordDeck keywords;
    KanjiReadingDeck readings;
    for (int i = 0; i < 206; ++i) {
        introduce(keywords, i, t0);
        introduce(readings, i, t0);
    }
    // Past the first 33 lessons (206 kanji) both go on.
    keywords.add_first_ready_group(keywords.own_batch());
    readings.add_first_ready_group(readings.own_batch());
    ASSERT_GT(keywords.own_batch().questions(), 0);
    // Indices count from 0, so item 206 is the first kanji after the 206 introduced ones.
    EXPECT_EQ(keywords.own_batch().question_at(0)->item(), keywords.item_at(206));
    EXPECT_EQ(names_in(keywords.own_batch()), names_in(readings.own_batch()));
    EXPECT_EQ(keywords.lesson_count(), 300);
    keywords.reset_session();
    introduce_all(keywords, t0);
    // With nothing left to introduce the call returns null instead of the batch and adds no
    // question.
    EXPECT_EQ(keywords.add_first_ready_group(keywords.own_batch()), nullptr);
    EXPECT_EQ(keywords.own_batch().questions(), 0);
}

TEST_F(KanaKanjiDecksTest, RangeBBoundsWhichKanjiMayBeIntroduced)
{
    KanjiKeywordDeck keywords;
    KatakanaDeck katakana;
    KanjiReadingDeck readings;
    FakeRangeProvider provider;
    provider.set_range_b(10, 20);
    keywords.set_range_provider(&provider);
    katakana.set_range_provider(&provider);
    readings.set_range_provider(&provider);
    for (int i = 0; i < 30; ++i) {
        // Range B counts from 1 and includes both ends, so 10 to 20 means indices 9 to 19. The
        // reading deck has the same provider but does not apply this range.
        const bool inside = i >= 9 && i <= 19;
        EXPECT_EQ(keywords.can_introduce(keywords.item_at(i)->name()), inside) << i;
        EXPECT_EQ(katakana.can_introduce(katakana.item_at(i)->name()), inside) << i;
        EXPECT_TRUE(readings.can_introduce(readings.item_at(i)->name())) << i;
    }
}

TEST_F(KanaKanjiDecksTest, EmptyBatchesFallBackToReviewOrTheCommonForm)
{
    // Nothing to ask by priority and no group ready: the kanji decks build a
    // review batch, the kana decks the common mixed batch.
    KanjiKeywordDeck keywords;
    introduce_all(keywords, t0);
    EXPECT_EQ(keywords.fill_own_batch(), &keywords.own_batch());
    EXPECT_GT(keywords.own_batch().questions(), 0);
    EXPECT_EQ(keywords.own_batch().question_at(0)->tag(), QuestionEntry::tag_review);

    for (int i = 0; i < keywords.own_batch().questions(); ++i)
        EXPECT_EQ(keywords.own_batch().question_at(i)->tag(), QuestionEntry::tag_review);

    KatakanaDeck katakana;
    introduce_all(katakana, t0);
    katakana.item_registry().record(4).introduced_time = 0; // item 3 is new again
    FakeRangeProvider provider;
    // Closing the range blocks the lesson-group path, so item 3 can reach the batch only through
    // the common mixed form, which still has to offer it as new.
    provider.set_range_b(0, 0); // no group is ready
    katakana.set_range_provider(&provider);
    EXPECT_EQ(katakana.fill_own_batch(), &katakana.own_batch());
    bool new_kana = false;
    for (int i = 0; i < katakana.own_batch().questions(); ++i) {
        const QuestionEntry* entry = katakana.own_batch().question_at(i);
        if (entry->item() == katakana.item_at(3))
            new_kana = entry->tag() == QuestionEntry::tag_new_item;
    }
    EXPECT_TRUE(new_kana);

    // The review fallback of an empty deck part is null.
    KanjiReadingDeck readings;
    readings.set_range_provider(&provider);
    introduce_all(readings, t0);
    readings.item_registry().release_all();
    // Marks every record as taken by hand (item i has record i + 1), so that even the review
    // fallback finds nothing to ask and the result is null.
    for (int i = 0; i < readings.count(); ++i)
        readings.item_registry().record(i + 1).taken = 1;
    EXPECT_EQ(readings.fill_own_batch(), nullptr);
}

TEST_F(KanaKanjiDecksTest, KanaPartsAreLearnedAndTestedAsWholes)
{
    KatakanaDeck katakana;
    HiraganaDeck hiragana;
    // Katakana has 48 basic kana at indices 0 to 47 and 26 voiced ones at 48 to 73, 74 in all.
    // Stopping at 47 shows that one absent kana keeps the part from counting as learned.
    for (int i = 0; i < 47; ++i)
        introduce(katakana, i, t0);
    EXPECT_EQ(katakana.count_learned_basic(), 47);
    EXPECT_FALSE(katakana.basic_learned());
    introduce(katakana, 47, t0);
    EXPECT_TRUE(katakana.basic_learned());
    EXPECT_EQ(katakana.count_learned_voiced(), 0);
    for (int i = 48; i < 73; ++i)
        introduce(katakana, i, t0);
    EXPECT_FALSE(katakana.voiced_learned()); // 25 of 26
    introduce(katakana, 73, t0);
    EXPECT_TRUE(katakana.voiced_learned());
    EXPECT_TRUE(katakana.kana_learned());
    EXPECT_EQ(katakana.count_learned_kana(), 74);
    // The same indices 48 to 72 complete the voiced part of hiragana, which has only 25. The basic
    // part was never introduced, so the deck as a whole is still not learned.
    for (int i = 48; i < 73; ++i)
        introduce(hiragana, i, t0);
    EXPECT_TRUE(hiragana.voiced_learned()); // all 25
    EXPECT_FALSE(hiragana.kana_learned());

    // Kana tests: untested kana of the part first, into the level batch.
    std::set<int> drawn;
    // Passing true asks for untested kana only, so the loop ends with null when the part is used
    // up. A set of 48 with 47 as its highest index means each basic kana came once and no voiced
    // one slipped in.
    while (QuestionEntry* entry = katakana.add_basic_test(true)) {
        EXPECT_EQ(entry->tag(), QuestionEntry::tag_level_test);
        drawn.insert(position_of(katakana, entry->item()));
        answer_item(katakana, entry->item(), true, t0);
    }
    EXPECT_EQ(drawn.size(), 48u);
    EXPECT_EQ(*drawn.rbegin(), 47);
    EXPECT_TRUE(katakana.basic_tested(0));
    // The argument is a number of tests that every kana of the part must exceed: one test each is
    // more than 0 but not more than 1.
    EXPECT_FALSE(katakana.basic_tested(1));
    EXPECT_FALSE(katakana.voiced_tested(0));
    katakana.reset_session();
    // The reset has freed every kana, so this null comes from their having been tested, not from
    // their being taken. The failed draw must not leave one taken either.
    EXPECT_EQ(katakana.add_basic_test(true), nullptr);
    EXPECT_EQ(katakana.item_registry().taken_count(), 0);
    // Passing false also admits kana already tested; the part still limits the draw, so the voiced
    // kana has index 48 or higher.
    QuestionEntry* voiced = katakana.add_voiced_test(false);
    ASSERT_NE(voiced, nullptr);
    EXPECT_GE(position_of(katakana, voiced->item()), 48);
    EXPECT_NE(katakana.add_kana_test(false), nullptr);
    EXPECT_EQ(katakana.level_batch().questions(), 2);

    // A full level batch refuses without drawing or taking a kana.
    katakana.reset_session();
    // An item outside the deck fills the batch without taking any of the deck's records, so the
    // taken count below shows the effect of the refused call alone.
    FakeItem filler("filler");
    for (int i = 0; i < DeckBatch::capacity; ++i)
        ASSERT_NE(katakana.level_batch().push_tagged(&filler, 3), nullptr);
    EXPECT_EQ(katakana.add_kana_test(false), nullptr);
    EXPECT_EQ(katakana.item_registry().taken_count(), 0);
}

TEST_F(KanaKanjiDecksTest, AFullBatchTakesNoMoreOfTheGroup)
{
    HiraganaDeck deck;
    DeckBatch& batch = deck.own_batch();
    QuestionEntry outside(EntryClass::hiragana);
    // Leaves two free places, so the first group of seven cannot fit.
    for (int i = 0; i < DeckBatch::capacity - 2; ++i)
        batch.push_item(&outside);
    EXPECT_EQ(deck.add_first_ready_group(batch), &batch);
    // Only the items that got a place are taken. Taking the whole group would lock away five kana
    // that no batch is asking.
    EXPECT_EQ(deck.item_registry().taken_count(), 2);
    // The rest of the group stays ready for the next batch.
    EXPECT_TRUE(deck.can_introduce(deck.item_at(2)->name()));
    deck.second_batch().clear();
    deck.add_first_ready_group(deck.second_batch());
    EXPECT_EQ(deck.second_batch().question_at(0)->item(), deck.item_at(2));
}

TEST_F(KanaKanjiDecksTest, KnownAndIntroducedKanji)
{
    KanjiKeywordDeck deck;
    const std::string one = euc("一");
    const std::string two = euc("二");
    const std::string three = euc("三");
    // Numbers count from 1, which leaves 0 free to mean "not in this deck", for null as well as
    // for an unlisted text.
    EXPECT_EQ(deck.record_number(one.c_str()), 1);
    EXPECT_EQ(deck.record_number(two.c_str()), 2);
    EXPECT_EQ(deck.record_number(nullptr), 0);
    EXPECT_EQ(deck.record_number("x"), 0);
    EXPECT_FALSE(deck.knows_kanji(one.c_str()));
    EXPECT_FALSE(deck.knows_kanji(nullptr));
    EXPECT_FALSE(deck.knows_kanji("x"));
    // The two queries treat an unlisted kanji in opposite ways: it is not known, but it does pass
    // the introduced check.
    EXPECT_TRUE(deck.introduced_or_unlisted("x"));
    EXPECT_FALSE(deck.introduced_or_unlisted(one.c_str()));

    // 一: every answer right and counted. 二: one miss. 三: a right answer that did not count.
    ItemRegistry& registry = deck.item_registry();
    StudyItem* one_item = deck.take_by_name(one.c_str());
    ASSERT_NE(one_item, nullptr);
    answer_item(deck, one_item, true, t0);
    StudyItem* two_item = deck.take_by_name(two.c_str());
    answer_item(deck, two_item, true, t0);
    answer_item(deck, two_item, false, t0 + 1);
    StudyItem* three_item = deck.take_by_name(three.c_str());
    answer_item(deck, three_item, true, t0);
    // 三 is answered a second time without being taken again, and that right does not count. 一 is
    // taken anew after the reset, so its second right does.
    answer_item(deck, three_item, true, t0 + 1);
    deck.reset_session();
    answer_item(deck, deck.take_by_name(one.c_str()), true, t0 + 2);
    EXPECT_TRUE(deck.knows_kanji(one.c_str()));
    EXPECT_FALSE(deck.knows_kanji(two.c_str()));
    EXPECT_FALSE(deck.knows_kanji(three.c_str()));
    EXPECT_TRUE(deck.introduced_or_unlisted(one.c_str()));
    // An uncounted right costs 三 its known status, but it stays introduced.
    EXPECT_TRUE(deck.introduced_or_unlisted(three.c_str()));
    EXPECT_EQ(registry.record(1).sightings, 2u);

    // Through the provider interface a word deck's filter asks the same.
    const KanjiProvider* provider = deck.kanji_provider();
    EXPECT_TRUE(provider->knows_kanji(one.c_str()));
    EXPECT_FALSE(provider->knows_kanji(two.c_str()));
    EXPECT_TRUE(deck.introduced_check()->introduced_or_unlisted("x"));
}

}
