/*
 * Launches questions out of real decks and checks what the trainer screens hold afterwards. A
 * deck's present() returns an entry that names its trainer screen, and launch() hands that screen
 * the owner, the hero, the slime and the item, which then show up in its boxes and its question
 * widget. The screens sit in the global trainer_screens set and keep their state from one launch
 * to the next, so the fixture installs them before a test and releases them after it. The later
 * tests cover a screen taken over by a second launch, a launch without presenters, and the
 * pointers that must be gone after a release.
 */
#include "gametypes/trainers/trainer_screens.h"
#include "learning/grammar_form_item.h"
#include "learning/hiragana_fill_item.h"
#include "learning/hiragana_syllable_item.h"
#include "learning/kana_decks.h"
#include "learning/kana_intro_item.h"
#include "learning/kana_recognition_deck.h"
#include "learning/kana_recognition_item.h"
#include "learning/kana_sound_item.h"
#include "learning/kana_typing_item.h"
#include "learning/kana_word_decks.h"
#include "learning/kanji_decks.h"
#include "learning/katakana_fill_item.h"
#include "learning/loanword_fill_item.h"
#include "learning/primer_word_item.h"
#include "learning/romaji_entry_item.h"
#include "learning/starter_vocabulary_item.h"
#include "learning/verb_form_item.h"
#include "learning/vocabulary_decks.h"
#include "learning/word_decks.h"
#include "learning/word_kanji_reading_item.h"
#include "learning/word_meaning_item.h"
#include "learning/word_reading_item.h"

#include "tests/gametypes/trainers/trainer_fixture.h"

#include <functional>
#include <memory>

namespace {

using namespace trainer_fixture;

class TrainerLaunchTest : public TrainerTest {
protected:
    void SetUp() override
    {
        TrainerTest::SetUp();
        install_trainer_screens(nullptr);
    }
    // The release comes first, while the fixture's owner, actors and screen below still exist and
    // before the base puts the saved current_screen back. The screens are global and outlive the
    // fixture, so a pointer left in them would dangle in the next test.
    void TearDown() override
    {
        release_trainer_screens();
        TrainerTest::TearDown();
    }
};

// Makes a null text comparable: building a std::string from a null pointer is undefined, and
// "(none)" also keeps a null text apart from an empty one. Comparing the results compares
// characters, not addresses.
std::string text_of(const char* text) { return text ? text : "(none)"; }

// The cast is to a reference, so an item of another class throws std::bad_cast and fails the test
// instead of reading a wrong record. The item itself must not be null, as it is dereferenced
// first.
template <typename Item> const Item& as(const StudyItem* item) { return dynamic_cast<const Item&>(*item); }

// What a launch of one deck class's entries shows: its screen, its keys and its texts.
struct LaunchCase {
    const char* deck;
    // A factory rather than a deck, so that each deck is built inside the loop and destroyed at
    // the end of its own pass.
    std::function<std::unique_ptr<Deck>()> make;
    // Refers to the member of trainer_screens itself, because the test compares its address with
    // the one the entry names.
    TrainerScreen& screen;
    // Expected twice, from the entry's kind_key() and from the screen's question_kind(), so the
    // two cannot drift apart unnoticed.
    int kind;
    // Compared with the entry's look_key() only; the screen is not asked for it.
    int look;
    // The texts of the widget (first, second) as the item's record holds them.
    std::function<std::string(const StudyItem*)> first_text;
    // Gives "(none)" for decks whose widget has no second text, which is what text_of() makes of a
    // null pointer.
    std::function<std::string(const StudyItem*)> second_text;
};

template <typename D> std::function<std::unique_ptr<Deck>()> make()
{
    // The lambda returns a unique_ptr to D, which the std::function converts to a unique_ptr to
    // Deck. This lets decks of different classes share one table.
    return [] { return std::make_unique<D>(); };
}

TEST_F(TrainerLaunchTest, EveryDeckClassLaunchesIntoItsScreenWithItsKeysAndTexts)
{
    TrainerScreenSet& s = trainer_screens;
    // Stands for a text the widget must leave null. It ignores the item, so it also suits decks
    // whose item class has no lambda here.
    const auto none = [](const StudyItem*) { return std::string("(none)"); };
    // Shared by the hinted and unhinted reading decks, special and regular, whose items are all
    // WordKanjiReadingItem. If one of them changed its item class, the cast in as() would throw.
    const auto word = [](const StudyItem* i) { return text_of(as<WordKanjiReadingItem>(i).record()->word); };
    const auto meaning_word
        = [](const StudyItem* i) { return text_of(as<WordMeaningItem>(i).record()->word); };
    const auto meaning_reading
        = [](const StudyItem* i) { return text_of(as<WordMeaningItem>(i).record()->kanji_reading_hiragana); };
    const auto kana = [](const StudyItem* i) { return text_of(as<KanaRecognitionItem>(i).record()->kana); };
    const auto kanji = [](const StudyItem* i) { return text_of(as<KanjiKeywordItem>(i).record()->kanji); };
    const auto primer = [](const StudyItem* i) { return text_of(as<PrimerWordItem>(i).record()->word); };
    // One row for each deck class: a label for the trace, the factory, the screen, the kind key,
    // the look key and the two text readers. A new deck class needs a row here to be covered.
    const LaunchCase cases[] = {
        { "readings", make<KanjiReadingDeck>(), s.kanji_reading, 10, 2,
            [](const StudyItem* i) { return text_of(as<KanjiReadingItem>(i).record()->kanji); }, none },
        { "nhspecrd", make<UnhintedSpecialReadingDeck>(), s.unhinted_special_reading, 8, 2, word, none },
        { "nhcomprd", make<UnhintedRegularReadingDeck>(), s.unhinted_regular_reading, 12, 2, word, none },
        { "hirafill", make<HiraganaFillDeck>(), s.hiragana_fill, 3, 5,
            [](const StudyItem* i) { return text_of(as<HiraganaFillItem>(i).record()->hiragana); }, none },
        { "katafill", make<KatakanaFillDeck>(), s.katakana_fill, 2, 5,
            [](const StudyItem* i) { return text_of(as<KatakanaFillItem>(i).record()->katakana); }, none },
        { "loanfill", make<LoanwordFillDeck>(), s.loanword_fill, 2, 2,
            [](const StudyItem* i) { return text_of(as<LoanwordFillItem>(i).record()->katakana); }, none },
        { "simphira", make<StarterVocabularyDeck>(), s.starter_vocabulary, 8, 2,
            [](const StudyItem* i) { return text_of(as<StarterVocabularyItem>(i).record()->hiragana); },
            none },
        { "gramform", make<GrammarFormDeck>(), s.grammar_form, 5, 2, none, none },
        { "verbform", make<VerbFormDeck>(), s.verb_form, 5, 2,
            [](const StudyItem* i) { return text_of(as<VerbFormItem>(i).record()->reference_suru); },
            [](const StudyItem* i) { return text_of(as<VerbFormItem>(i).record()->target_suru); } },
        { "kanjikey", make<KanjiKeywordDeck>(), s.kanji_keyword, 4, 2, kanji, none },
        { "kataroma", make<KatakanaDeck>(), s.katakana, 2, 2, kana, none },
        { "hiraroma", make<HiraganaDeck>(), s.hiragana, 3, 2, kana, none },
        { "specread", make<SpecialReadingDeck>(), s.special_reading, 8, 2, word, none },
        { "compread", make<RegularReadingDeck>(), s.regular_reading, 12, 2, word, none },
        { "kanaintr", make<KanaIntroDeck>(), s.kana_intro, 11, 5,
            [](const StudyItem* i) { return text_of(as<KanaIntroItem>(i).record()->full_width_romaji); },
            none },
        { "textfill", make<KanaSoundDeck>(), s.kana_sound, 11, 5,
            [](const StudyItem* i) { return text_of(as<KanaSoundItem>(i).record()->full_width_romaji); },
            none },
        { "specmean", make<SpecialMeaningDeck>(), s.special_meaning, 8, 2, meaning_word, meaning_reading },
        { "compmean", make<RegularMeaningDeck>(), s.regular_meaning, 12, 2, meaning_word, meaning_reading },
        { "wapuro", make<RomajiEntryDeck>(), s.romaji_entry, 2, 5,
            [](const StudyItem* i) { return text_of(as<RomajiEntryItem>(i).kana()); }, none },
        { "kanatype", make<KanaTypingDeck>(), s.kana_typing, 11, 5,
            [](const StudyItem* i) {
                // Scratch space for code_to_string(). The result is copied into a std::string
                // before this local array goes out of scope.
                char code[3] = {};
                return std::string(code_to_string(as<KanaTypingItem>(i).code(), code));
            },
            none },
        { "pureread", make<WordReadingDeck>(), s.word_reading, 9, 2,
            [](const StudyItem* i) { return text_of(as<WordReadingItem>(i).record()->word); }, none },
        { "easykata", make<KatakanaPrimerDeck>(), s.katakana_primer, 6, 2, primer, none },
        { "simphira primer", make<HiraganaPrimerDeck>(), s.hiragana_primer, 8, 2, primer, none },
        { "gramprmr", make<GrammarPrimerDeck>(), s.grammar_primer, 5, 2, none, none },
    };
    for (const LaunchCase& c : cases) {
        SCOPED_TRACE(c.deck);
        const std::unique_ptr<Deck> deck = c.make();
        // Picks an item a third of the way in, so that a launch that always showed the first item
        // would be caught in a longer deck. With 10 items this is position 3; with 1 or 2 it is
        // position 0, still in range.
        const int position = deck->item_index().count() / 3;
        QuestionEntry* entry
            = deck->present(deck->item_index().item_at(position), QuestionEntry::tag_new_item);
        // An ASSERT leaves the whole test, not just this pass, so a null entry here also keeps the
        // remaining decks from being checked. Going on would dereference it.
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->trainer_screen(), &c.screen);
        EXPECT_EQ(entry->kind_key(), c.kind);
        EXPECT_EQ(entry->look_key(), c.look);
        EXPECT_EQ(c.screen.question_kind(), c.kind);

        entry->launch(&owner, &hero, &slime);
        EXPECT_EQ(c.screen.item(), entry->item());
        EXPECT_EQ(c.screen.box_anchor(), &hero);
        // A launch begins at the first box, yet the second one must already hold the item too,
        // since a wrong answer moves straight on to it.
        EXPECT_EQ(c.screen.current_box(), c.screen.first_box());
        EXPECT_EQ(c.screen.first_box()->item, entry->item());
        EXPECT_EQ(c.screen.first_box()->box_anchor, &hero);
        EXPECT_EQ(c.screen.second_box()->item, entry->item());
        const QuestionWidget& widget = c.screen.question_widget();
        // The boxes are anchored to the hero and the question to the slime. Swapping the two
        // actors in launch() would fail here and at the box anchors above.
        EXPECT_EQ(widget.actor_anchor(), &slime);
        EXPECT_EQ(text_of(widget.text), c.first_text(entry->item()));
        EXPECT_EQ(text_of(widget.second_text), c.second_text(entry->item()));
        // Reports go to the launching owner.
        c.screen.answer_other();
        // take_events() also empties the list, so the next deck starts with no reports left over
        // from this one.
        EXPECT_EQ(owner.take_events(), "other");
    }
}

TEST_F(TrainerLaunchTest, TheScreensKeepTheTextsTheirDrawingsNeed)
{
    GrammarFormDeck grammar;
    // The one grammar screen is launched three times in a row, so the checks also show that a
    // later launch replaces the texts and modes of the one before.
    for (const int flag : { 0, 1, 2 }) {
        SCOPED_TRACE(flag);
        int position = 0;
        // Looks for the first item with the wanted flag. The loop has no end check, so the grammar
        // table must hold at least one record for each of 0, 1 and 2.
        while (as<GrammarFormItem>(grammar.item_index().item_at(position)).record()->flag != flag)
            ++position;
        const auto& item = as<GrammarFormItem>(grammar.item_index().item_at(position));
        grammar.present(grammar.item_index().item_at(position), 0)->launch(&owner, &hero, &slime);
        GrammarScreen& screen = trainer_screens.grammar_form;
        EXPECT_EQ(screen.gloss, item.record()->english_gloss);
        EXPECT_EQ(screen.style_note, item.record()->style_note);
        // The record's flag becomes the decoration mode of both boxes, so the retype box looks
        // like the first. Mode 0 means no decoration: for flag 0 decoration() must be null, for 1
        // and 2 it must not.
        EXPECT_EQ(static_cast<int>(screen.first.decoration_mode), flag);
        EXPECT_EQ(static_cast<int>(screen.second.decoration_mode), flag);
        EXPECT_EQ(screen.first.decoration() != nullptr, flag != 0);
    }

    VerbFormDeck verbs;
    verbs.present(verbs.item_index().item_at(1), 0)->launch(&owner, &hero, &slime);
    // Item 1 of the deck is expected to be record 1 of the table; the checks below likewise pair
    // item 0 with record 0. They hold only while the decks keep the order of their tables.
    EXPECT_EQ(trainer_screens.verb_form.katakana_form, std::string(VerbFormTable.records[1].reference_verb));

    SpecialReadingDeck words;
    words.present(words.item_index().item_at(0), 0)->launch(&owner, &hero, &slime);
    EXPECT_EQ(trainer_screens.special_reading.hint, SpecialWordTable.records[0].hint);
    EXPECT_EQ(trainer_screens.special_reading.hint2, SpecialWordTable.records[0].hint2);

    UnhintedRegularReadingDeck unhinted;
    unhinted.present(unhinted.item_index().item_at(0), 0)->launch(&owner, &hero, &slime);
    UnhintedReadingScreen& details = trainer_screens.unhinted_regular_reading;
    EXPECT_EQ(details.meaning, UnhintedRegularWordTable.records[0].meaning);
    EXPECT_EQ(details.word_reading, UnhintedRegularWordTable.records[0].word_reading);
    EXPECT_EQ(details.details.item, unhinted.item_index().item_at(0))
        << "the details box expects the item too";

    KanaSoundDeck sounds;
    sounds.present(sounds.item_index().item_at(0), 0)->launch(&owner, &hero, &slime);
    PronunciationTip& tip = trainer_screens.kana_sound.tip;
    // Stops before line(0) is read from a tip that is too short. Two lines are asked for because a
    // title alone would be no tip.
    ASSERT_GE(tip.line_count(), 2u);
    EXPECT_EQ(std::string(tip.line(0)),
        "Pronunciation Tip - " + std::string(KanaSoundTable.records[0].romaji) + " -");

    StarterVocabularyDeck vocabulary;
    vocabulary.present(vocabulary.item_index().item_at(0), 0)->launch(&owner, &hero, &slime);
    // Both texts are written out instead of read from the record, so this check depends on which
    // item comes first in the vocabulary deck.
    EXPECT_EQ(std::string(trainer_screens.starter_vocabulary.category), "Simple Things");
    EXPECT_EQ(std::string(trainer_screens.starter_vocabulary.topic), "fairy tale");
}

TEST_F(TrainerLaunchTest, TheKeywordDecksFourthBatchLaunchesTheScreenWithoutTheGroupWindow)
{
    KanjiKeywordDeck deck;
    // A level question shares kind key 4 with the deck's ordinary entries but has a screen of its
    // own. The difference lies in the flow: standard here, kanji_group for an entry from
    // present().
    QuestionEntry* level = deck.add_level_question(1);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->trainer_screen(), &trainer_screens.kanji_keyword_level);
    EXPECT_EQ(trainer_screens.kanji_keyword_level.flow(), TrainerFlow::standard);
    EXPECT_EQ(level->kind_key(), 4);
    QuestionEntry* queued = deck.present(deck.item_index().item_at(0), 0);
    EXPECT_EQ(queued->trainer_screen(), &trainer_screens.kanji_keyword);
    EXPECT_EQ(trainer_screens.kanji_keyword.flow(), TrainerFlow::kanji_group);
}

TEST_F(TrainerLaunchTest, TwoSlimesOfOneClassShareTheScreenAndTheSecondTakesItOver)
{
    KatakanaDeck deck;
    QuestionEntry* first = deck.present(deck.item_index().item_at(0), 0);
    QuestionEntry* second = deck.present(deck.item_index().item_at(1), 0);
    FakeOwner other_owner;
    StandingActor other_slime(300, 60, 128);
    first->launch(&owner, &hero, &slime);
    // Leaves an unfinished answer in the first box, so that the empty text checked after the
    // second launch proves the box was cleared.
    type(trainer_screens.katakana, "x");
    second->launch(&other_owner, &hero, &other_slime);
    TrainerScreen& screen = trainer_screens.katakana;
    EXPECT_EQ(screen.item(), second->item());
    EXPECT_EQ(screen.question_widget().actor_anchor(), &other_slime);
    EXPECT_EQ(std::string(screen.first_box()->text()), "");
    // The report must reach the owner of the latest launch only. The first owner hears nothing,
    // not even that its question was replaced.
    screen.answer_other();
    EXPECT_EQ(owner.take_events(), "");
    EXPECT_EQ(other_owner.take_events(), "other");
}

TEST_F(TrainerLaunchTest, TheHiraganaSyllableScreenShowsItsSyllableUnderItsTitle)
{
    HiraganaSyllableDeck deck;
    QuestionEntry* entry = deck.present(deck.item_index().item_at(3), 0);
    EXPECT_EQ(entry->trainer_screen(), &trainer_screens.hiragana_syllable);
    entry->launch(&owner, &hero, &slime);
    EXPECT_EQ(trainer_screens.hiragana_syllable.question_kind(), 3);
    // Item 3 is paired with record 3 of the table, so a screen that ignored the position and
    // showed the first syllable would fail.
    EXPECT_EQ(trainer_screens.hiragana_syllable.widget.text, HiraganaSyllableTable.records[3].hiragana);
    EXPECT_TRUE(trainer_screens.hiragana_syllable.widget.with_pointer);
}

TEST_F(TrainerLaunchTest, WithoutPresentersAnEntryLaunchesNothing)
{
    // Cleared before present() is called, so the entry is made with no presenter to name a screen.
    // launch() must then be harmless and leave the katakana screen without an item.
    question_presenters = nullptr;
    KatakanaDeck deck;
    QuestionEntry* entry = deck.present(deck.item_index().item_at(0), 0);
    EXPECT_EQ(entry->trainer_screen(), nullptr);
    entry->launch(&owner, &hero, &slime);
    EXPECT_EQ(trainer_screens.katakana.item(), nullptr);
    // Puts the presenters back, so that TearDown() releases an installed set as it does after the
    // other tests.
    install_trainer_screens(nullptr);
}

TEST_F(TrainerLaunchTest, AtTeardownNoScreenPointsIntoTheSessionsBattlesOrDecks)
{
    auto keyword = std::make_unique<KanjiKeywordDeck>();
    // Installs again, this time with the deck's own check. The group window keeps a pointer to it,
    // which ties the screens to the lifetime of the deck.
    install_trainer_screens(keyword->introduced_check());
    EXPECT_EQ(trainer_screens.kanji_keyword.group_window.filter, keyword->introduced_check());
    // Every screen holds a question of its session, one with its group window open.
    std::vector<std::unique_ptr<FakeItem>> items;
    for (TrainerScreen* screen : trainer_screens.all()) {
        items.push_back(std::make_unique<FakeItem>("x"));
        screen->start(&owner, &hero, &slime, items.back().get());
        // "y" is wrong for the item "x" and the space submits it, so the release below has to undo
        // more than a fresh launch.
        type(*screen, "y ");
    }
    // A real keyword item is needed here, because the group window opens only for a kanji that
    // belongs to a group.
    KanjiKeywordItem asked(KanjiTable.records);
    trainer_screens.kanji_keyword.start(&owner, &hero, &slime, &asked);
    type(trainer_screens.kanji_keyword, "zzz ");
    ASSERT_EQ(current_screen, &trainer_screens.kanji_keyword.group_window);
    // Makes the screen below current by hand, so the test does not leave it to the release to take
    // the window off current_screen.
    current_screen = &below;

    // The release has to come before the deck is destroyed, since the window's filter still points
    // to the deck's check until then.
    release_trainer_screens();
    keyword.reset();
    for (TrainerScreen* screen : trainer_screens.all()) {
        SCOPED_TRACE(screen->question_kind());
        EXPECT_EQ(screen->owner(), nullptr);
        EXPECT_EQ(screen->item(), nullptr);
        EXPECT_EQ(screen->box_anchor(), nullptr);
        // Relies on the children of a trainer screen being question widgets. The cast is
        // unchecked, so a screen with another kind of child would need its own test.
        for (int i = 0; i < screen->child_count(); ++i)
            EXPECT_EQ(static_cast<QuestionWidget*>(screen->child_at(i))->actor_anchor(), nullptr);
        // details_box() is null for screens without details, hence the check for null in the loop.
        for (AnswerBox* box : { screen->first_box(), screen->second_box(), screen->details_box() }) {
            if (!box)
                continue;
            EXPECT_EQ(box->item, nullptr);
            EXPECT_EQ(box->box_anchor, nullptr);
        }
        // A screen left on its retype box would start its next session in the middle of an old
        // question.
        EXPECT_EQ(screen->current_box(), screen->first_box());
    }
    const KanjiGroupWindow& window = trainer_screens.kanji_keyword.group_window;
    EXPECT_EQ(window.filter, nullptr) << "the keyword deck is gone";
    EXPECT_EQ(window.parent, nullptr) << "the battle screen is gone";
    // The moved widgets no longer aim at the boxes' old places either.
    EXPECT_EQ(trainer_screens.katakana.question_widget().anchor, nullptr);
}

} // namespace
