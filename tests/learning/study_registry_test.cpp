/*
 * Checks how the study registries choose decks, fill their source lists and report a level and
 * status lines, for seven game set-ups and for the registry without a story. A GameSetUp names
 * decks as plain data; Session builds them, puts them in a StudyRecordBook, adds the main decks to
 * one of the global story_registries and makes book and registry current. The tests then introduce
 * items and watch the chosen decks, the level and, after prepare_battle, the refilled lists.
 * Registries and current pointers are global state, so one Session has to end before the next
 * begins.
 */
#include "learning/story_registries.h"

#include "deck_fixtures.h"
#include "learning/kana_decks.h"
#include "learning/kana_recognition_deck.h"
#include "learning/kana_word_decks.h"
#include "learning/kanji_decks.h"
#include "learning/study_record_book.h"
#include "learning/vocabulary_decks.h"
#include "learning/word_decks.h"
#include "tests/support/player_folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The time the learning environment is set to. Session::learn dates its introductions 100 earlier,
// so they lie in the past.
constexpr uint64_t now = 2000000;

// The deck of one id, built as the set-ups build it (word decks with the keyword deck's kanji
// provider when there is one).
std::unique_ptr<Deck> make_deck(const std::string& id, const KanjiProvider* provider)
{
    // The ids are the ones the book finds a deck by. The provider goes only to the decks whose
    // constructor takes one, and it is null when no keyword deck was built before them.
    if (id == "kanjikey")
        return std::make_unique<KanjiKeywordDeck>();
    if (id == "kataroma")
        return std::make_unique<KatakanaDeck>();
    if (id == "hiraroma")
        return std::make_unique<HiraganaDeck>();
    if (id == "readings")
        return std::make_unique<KanjiReadingDeck>(provider);
    if (id == "specmean")
        return std::make_unique<SpecialMeaningDeck>(provider);
    if (id == "compmean")
        return std::make_unique<RegularMeaningDeck>(provider);
    if (id == "specread")
        return std::make_unique<SpecialReadingDeck>(provider);
    if (id == "compread")
        return std::make_unique<RegularReadingDeck>(provider);
    if (id == "nhspecrd")
        return std::make_unique<UnhintedSpecialReadingDeck>(provider);
    if (id == "nhcomprd")
        return std::make_unique<UnhintedRegularReadingDeck>(provider);
    if (id == "kanaintr")
        return std::make_unique<KanaIntroDeck>();
    if (id == "textfill")
        return std::make_unique<KanaSoundDeck>();
    if (id == "katafill")
        return std::make_unique<KatakanaFillDeck>();
    if (id == "hirafill")
        return std::make_unique<HiraganaFillDeck>();
    if (id == "loanfill")
        return std::make_unique<LoanwordFillDeck>();
    if (id == "simphira")
        return std::make_unique<StarterVocabularyDeck>();
    if (id == "gramform")
        return std::make_unique<GrammarFormDeck>();
    if (id == "verbform")
        return std::make_unique<VerbFormDeck>();
    // An id not listed above gives null, so a new id in a GameSetUp needs its line here first.
    return nullptr;
}

// A set-up as data. Each id in main_decks must also stand in decks, because Session looks the main
// decks up in the book.
struct GameSetUp {
    // Index into story_registries, not a count.
    int registry;
    std::vector<std::string> decks; // book members, in order
    // One list for each source group, in the order A, B, C, D. An empty list leaves that group
    // without a main deck of its own.
    std::vector<std::string> main_decks[source_group_count];
};

// The set-ups of the game types below, as their set-up fills their registry.
const GameSetUp easy_no_kana { 0, { "kanjikey", "specmean", "compmean", "readings", "katafill", "hirafill" },
    { { "kanjikey" }, { "specmean" }, { "compmean" }, {} } };
// The kana decks lead groups B and C here, so group A starts with kanji at once.
const GameSetUp easy_kanji_first { 1,
    { "kataroma", "hiraroma", "kanjikey", "specmean", "compmean", "readings", "textfill", "kanaintr",
        "katafill", "hirafill" },
    { { "kanjikey" }, { "hiraroma", "specmean" }, { "kataroma", "compmean" }, {} } };
// Both kana decks stand before the keyword deck in group A, so kanji wait until the kana are
// introduced.
const GameSetUp easy_kana_first { 2,
    { "kataroma", "hiraroma", "kanjikey", "specmean", "compmean", "textfill", "kanaintr", "katafill",
        "hirafill" },
    { { "kataroma", "hiraroma", "kanjikey" }, { "specmean" }, { "compmean" }, {} } };
const GameSetUp standard_with_kana { 5,
    { "kataroma", "hiraroma", "kanjikey", "nhspecrd", "nhcomprd", "readings", "textfill", "kanaintr",
        "katafill", "hirafill" },
    { { "kataroma", "hiraroma", "kanjikey" }, { "nhspecrd" }, { "nhcomprd" }, { "readings" } } };
const GameSetUp standard_no_kana { 6,
    { "kanjikey", "nhspecrd", "nhcomprd", "readings", "katafill", "hirafill" },
    { { "kanjikey" }, { "nhspecrd" }, { "nhcomprd" }, { "readings" } } };
const GameSetUp original_easy { 8, { "simphira", "loanfill", "gramform", "verbform" },
    { { "simphira" }, { "verbform" }, { "gramform" }, {} } };
// There is no keyword deck in this set-up, so its reading decks are built with a null provider.
const GameSetUp best_guess { 9, { "readings", "nhspecrd", "nhcomprd", "hirafill", "katafill", "loanfill" },
    { { "readings" }, { "nhspecrd" }, { "nhcomprd" }, {} } };

// One game's decks in a book without logs, its registry filled and current.
class Session {
public:
    // The registry is bound by reference to the global one, so what is added here stays in it
    // after the Session and has to be cleared by the next user.
    explicit Session(const GameSetUp& set_up)
        : registry(*story_registries[set_up.registry])
    {
        reset_learning_environment(now);
        // Stays null until the keyword deck is built. The order of set_up.decks therefore matters:
        // a word deck listed before "kanjikey" would get no provider.
        const KanjiProvider* provider = nullptr;
        for (const std::string& id : set_up.decks) {
            decks.push_back(make_deck(id, provider));
            // The cast holds because make_deck builds a KanjiKeywordDeck for this id.
            if (id == "kanjikey")
                provider = static_cast<KanjiKeywordDeck*>(decks.back().get())->kanji_provider();
        }
        // The book gets plain pointers in set-up order, while the decks vector keeps ownership.
        for (const auto& deck : decks)
            book.add(deck.get());
        // Indexing comes after the last add, so that it covers the whole book.
        book.index_decks();
        study_record_book = &book;
        // The registry may still list the decks of an earlier Session, so it is emptied before the
        // new ones are added.
        registry.clear_lists();
        const SourceGroup groups[] = { SourceGroup::a, SourceGroup::b, SourceGroup::c, SourceGroup::d };
        // g picks both the group and its id list, so the array above must follow the order of
        // main_decks.
        for (int g = 0; g < source_group_count; ++g) {
            for (const std::string& id : set_up.main_decks[g])
                registry.add_deck(groups[g], deck(id));
        }
        // Made current last, when book and lists are complete.
        current_study_registry = &registry;
    }
    // The destructor body runs before the members are destroyed, so the global pointers are reset
    // while book and decks still exist.
    ~Session()
    {
        current_study_registry = nullptr;
        study_record_book = nullptr;
    }

    Deck* deck(const std::string& id) { return book.find_deck(id.c_str()); }
    // The id must name a kana recognition deck of this set-up, since the result of the cast is
    // dereferenced without a check.
    KanaRecognitionDeck& kana(const std::string& id) { return *dynamic_cast<KanaRecognitionDeck*>(deck(id)); }
    // Makes items first .. first + n - 1 of the deck learned.
    void learn(const std::string& id, int n, int first = 0)
    {
        // With n = 3 and first = 48 this introduces items 48, 49 and 50. Calls add up, so basic
        // and voiced kana can be learned in two steps.
        for (int i = first; i < first + n; ++i)
            introduce(*deck(id), i, now - 100);
    }

    // Returns just the lines that status_lines reports as filled, so comparing the vector checks
    // their number as well as their text.
    std::vector<std::string> lines()
    {
        StatusLines buffers {};
        const int count = registry.status_lines(buffers);
        std::vector<std::string> filled;
        // Each buffer is read as a C string, up to its terminating zero.
        for (int i = 0; i < count; ++i)
            filled.emplace_back(buffers[static_cast<size_t>(i)].data());
        return filled;
    }

    // Members are destroyed in reverse order: the folder is declared first and outlives the decks
    // and the book.
    PlayerFolder folder;
    // Declared before the book, so the decks are still alive when the book that points to them is
    // destroyed.
    std::vector<std::unique_ptr<Deck>> decks;
    StudyRecordBook book;
    StoryStudyRegistry& registry;
};

// The ids of a source list's members.
std::vector<std::string> member_ids(QuestionSource* source)
{
    std::vector<std::string> ids;
    // The cast gives null for a null source and for one that is not a list. Both then return no
    // ids, just as an empty list does.
    auto* list = dynamic_cast<QuestionSourceList*>(source);
    for (int i = 0; list && i < list->count(); ++i)
        ids.emplace_back(list->member(i)->item_index().deck_id());
    return ids;
}

// A null deck gives "-", so a failed comparison prints text instead of crashing.
std::string id_of(const Deck* deck) { return deck ? deck->item_index().deck_id() : "-"; }

}

// Each case runs in a Session of its own: it learns the given counts, then compares the level and
// the full set of status lines.
TEST(StudyRegistry, LevelsAndStatusLinesFollowTheLearnedCounts)
{
    // How many items of one deck to learn, taken from its start.
    struct Learned {
        const char* deck;
        int basic;
        int voiced = 0; // kana decks: learned voiced kana after the 48 basic ones
    };
    struct Case {
        const GameSetUp* set_up;
        std::vector<Learned> learned;
        long level;
        std::vector<std::string> lines;
    };
    // The level depends on the registry as well as the counts: one learned kanji gives level 1 in
    // easy_no_kana, while in standard_no_kana four give 0 and five give 1. Voiced kana appear
    // behind a plus sign, which is left out when there are none, and 48 katakana give level 5 with
    // or without 3 voiced ones. The order of lines is part of the check: easy_kanji_first goes
    // through groups A, C and B. In best_guess the readings deck supplies the "Kanji" line.
    const Case cases[] = {
        { &easy_no_kana, {}, 0, { "   Kanji: 0", "Regular Reading Words: 0", "Special Reading Words: 0" } },
        { &easy_no_kana, { { "kanjikey", 1 } }, 1,
            { "   Kanji: 1", "Regular Reading Words: 0", "Special Reading Words: 0" } },
        { &easy_no_kana, { { "kanjikey", 10 }, { "compmean", 3 }, { "specmean", 4 } }, 2,
            { "   Kanji: 10", "Regular Reading Words: 3", "Special Reading Words: 4" } },
        { &easy_no_kana, { { "kanjikey", 50 } }, 6,
            { "   Kanji: 50", "Regular Reading Words: 0", "Special Reading Words: 0" } },
        { &easy_no_kana, { { "kanjikey", 75 } }, 7,
            { "   Kanji: 75", "Regular Reading Words: 0", "Special Reading Words: 0" } },
        { &easy_no_kana, { { "kanjikey", 206 } }, 12,
            { "   Kanji: 206", "Regular Reading Words: 0", "Special Reading Words: 0" } },
        { &easy_no_kana, { { "kanjikey", 1972 } }, 50,
            { "   Kanji: 1972", "Regular Reading Words: 0", "Special Reading Words: 0" } },
        { &standard_with_kana, { { "kataroma", 48, 3 } }, 5,
            { " Katakana: 48 + 3", " Hiragana: 0", "    Kanji: 0", " Readings: 0", "    Words: 0",
                "Compounds: 0" } },
        { &standard_with_kana, { { "kataroma", 48 } }, 5,
            { " Katakana: 48", " Hiragana: 0", "    Kanji: 0", " Readings: 0", "    Words: 0",
                "Compounds: 0" } },
        { &standard_with_kana,
            { { "kataroma", 48, 26 }, { "hiraroma", 48, 25 }, { "kanjikey", 100 }, { "readings", 80 },
                { "nhspecrd", 30 }, { "nhcomprd", 120 } },
            20,
            { " Katakana: 48 + 26", " Hiragana: 48 + 25", "    Kanji: 100", " Readings: 80", "    Words: 30",
                "Compounds: 120" } },
        { &easy_kana_first, { { "hiraroma", 20, 1 }, { "kanjikey", 25 } }, 2,
            { "Katakana: 0", "Hiragana: 20 + 1", "   Kanji: 25", "Regular Reading Words: 0",
                "Special Reading Words: 0" } },
        { &easy_kanji_first, { { "kataroma", 2 }, { "specmean", 9 } }, 0,
            { "   Kanji: 0", "Katakana: 2", "Regular Reading Words: 0", "Hiragana: 0",
                "Special Reading Words: 9" } },
        { &standard_no_kana, { { "kanjikey", 4 } }, 0,
            { "    Kanji: 4", " Readings: 0", "    Words: 0", "Compounds: 0" } },
        { &standard_no_kana, { { "kanjikey", 5 } }, 1,
            { "    Kanji: 5", " Readings: 0", "    Words: 0", "Compounds: 0" } },
        { &standard_no_kana, { { "kanjikey", 1850 }, { "nhspecrd", 76 } }, 41 + 3,
            { "    Kanji: 1850", " Readings: 0", "    Words: 76", "Compounds: 0" } },
        { &original_easy, { { "simphira", 20 }, { "verbform", 2 }, { "gramform", 7 } }, 3,
            { "        Words: 20", "   Verb Forms: 2", "Grammar Forms: 7" } },
        { &best_guess, { { "readings", 26 } }, 3, { "   Kanji: 26" } },
    };
    for (const Case& c : cases) {
        // A fresh Session resets the learning environment, so counts do not carry over from the
        // case before.
        Session session(*c.set_up);
        // The cases have no names, so the trace spells them out, as in "registry 5 kataroma 48+3".
        std::string trace = "registry " + std::to_string(c.set_up->registry);
        for (const Learned& learned : c.learned) {
            trace += std::string(" ") + learned.deck + " " + std::to_string(learned.basic) + "+"
                + std::to_string(learned.voiced);
            session.learn(learned.deck, learned.basic);
            // Voiced kana follow the basic ones in the deck's item order. For hiraroma with 20 and
            // 1 this learns items 0 to 19 and then item 48, leaving a gap. The condition also
            // keeps kana() from being called for decks that are not kana decks.
            if (learned.voiced > 0)
                session.learn(learned.deck, learned.voiced, session.kana(learned.deck).basic_kana_count());
        }
        SCOPED_TRACE(trace);
        EXPECT_EQ(session.registry.level(), c.level);
        EXPECT_EQ(session.lines(), c.lines);
    }
}

// The registry without a story works from two decks set directly: the question deck serves groups
// A and C as main deck and first source, the second deck is their third source, and groups B and D
// stay empty.
TEST(StudyRegistry, TheStorylessRegistryHasOneGroup)
{
    PlayerFolder folder;
    reset_learning_environment(now);
    FakeDeck question(3);
    FakeDeck second(2);
    StudyRecordBook book;
    book.add(&question);
    book.add(&second);
    study_record_book = &book;
    storyless_registry.set_question_deck(&question);
    storyless_registry.set_second_deck(&second);
    // The checks go through the StudyRegistry interface rather than the concrete object.
    StudyRegistry& registry = storyless_registry;

    EXPECT_EQ(registry.deck_a(), &question);
    EXPECT_EQ(registry.first_a(), &question);
    EXPECT_EQ(registry.second_a(), nullptr);
    EXPECT_EQ(registry.third_a(), &second);
    EXPECT_EQ(registry.deck_c(), &question);
    EXPECT_EQ(registry.first_c(), &question);
    EXPECT_EQ(registry.second_c(), nullptr);
    EXPECT_EQ(registry.third_c(), &second);
    // Groups without a source answer with null here, not with an empty list.
    for (QuestionSource* source : { registry.first_b(), registry.second_b(), registry.third_b(),
             registry.first_d(), registry.second_d(), registry.third_d() })
        EXPECT_EQ(source, nullptr);
    EXPECT_EQ(registry.deck_b(), nullptr);
    EXPECT_EQ(registry.deck_d(), nullptr);
    EXPECT_EQ(registry.book(), &book);
    // The level is 1 although nothing has been learned, and no status lines are written.
    EXPECT_EQ(registry.level(), 1);
    StatusLines lines {};
    EXPECT_EQ(registry.status_lines(lines), 0);

    // Before a battle every deck of the book lets its records go.
    ASSERT_NE(question.choose_any(), nullptr);
    // One item is out after the choice. Without this check, the zero after prepare_battle would
    // prove nothing.
    EXPECT_EQ(question.item_registry().taken_count(), 1);
    registry.prepare_battle();
    EXPECT_EQ(question.item_registry().taken_count(), 0);
    // Both globals let go of the local book and decks before these go out of scope.
    study_record_book = nullptr;
    clear_study_registries();
}

// A group's main deck is the first in its list that still has something to introduce and is not
// held back. The blocks below walk through that rule and its fallbacks.
TEST(StudyRegistry, MainDecksAreChosenByWhatIsIntroduced)
{
    {
        // The block ends this Session before the next one is made; otherwise its destructor would
        // reset the pointers the later one had set.
        Session session(easy_kana_first);
        StoryStudyRegistry& registry = session.registry;
        EXPECT_EQ(id_of(registry.deck_a()), "kataroma");
        introduce_all(*session.deck("kataroma"), now);
        EXPECT_EQ(id_of(registry.deck_a()), "hiraroma");
        // A held-back deck is passed over.
        FakeRangeProvider withholding;
        // Gives a deck that still has items to introduce but may not be used now.
        withholding.withholds = true;
        session.deck("hiraroma")->set_range_provider(&withholding);
        EXPECT_EQ(id_of(registry.deck_a()), "kanjikey");
        // With the provider gone hiraroma would be chosen again, so it is introduced next. The
        // same answer "kanjikey" then comes from the other reason for passing a deck over.
        session.deck("hiraroma")->set_range_provider(nullptr);
        introduce_all(*session.deck("hiraroma"), now);
        EXPECT_EQ(id_of(registry.deck_a()), "kanjikey");
        // All introduced: the last deck not held back, else the last deck.
        introduce_all(*session.deck("kanjikey"), now);
        // Now all three decks are introduced and the last one is held back, so the choice falls on
        // the one before it.
        session.deck("kanjikey")->set_range_provider(&withholding);
        EXPECT_EQ(id_of(registry.deck_a()), "hiraroma");
        for (const char* id : { "kataroma", "hiraroma" })
            session.deck(id)->set_range_provider(&withholding);
        // With all three held back the group still returns a deck: the last in the list, not null.
        EXPECT_EQ(id_of(registry.deck_a()), "kanjikey");
        // The provider is destroyed before the Session, being declared after it, so the decks must
        // drop their pointers to it here.
        for (const char* id : { "kataroma", "hiraroma", "kanjikey" })
            session.deck(id)->set_range_provider(nullptr);
    }
    {
        Session session(easy_kanji_first);
        StoryStudyRegistry& registry = session.registry;
        // Groups B and C each advance through their own list: introducing hiraroma moves B to
        // specmean.
        EXPECT_EQ(id_of(registry.deck_b()), "hiraroma");
        EXPECT_EQ(id_of(registry.deck_c()), "kataroma");
        introduce_all(*session.deck("hiraroma"), now);
        EXPECT_EQ(id_of(registry.deck_b()), "specmean");
        introduce_all(*session.deck("specmean"), now);
        EXPECT_EQ(id_of(registry.deck_b()), "specmean") << "the last deck once all are introduced";
        // No group D: it is group A.
        EXPECT_EQ(registry.deck_d(), registry.deck_a());
        // The replacement is group A's first source for all three, not A's second and third.
        for (QuestionSource* source : { registry.first_d(), registry.second_d(), registry.third_d() })
            EXPECT_EQ(source, registry.first_a());
        // The first source keeps the whole list of main decks, even though both are introduced by
        // now. Only the choice of deck_b moves.
        EXPECT_EQ(member_ids(registry.first_b()), (std::vector<std::string> { "hiraroma", "specmean" }));
    }
}

// prepare_battle rebuilds the second and third lists from what is introduced at that moment. The
// test calls it three times: with no kana, with katakana, and with both sets introduced.
TEST(StudyRegistry, PrepareBattleRefillsTheSourceListsByTheKanaIntroduced)
{
    Session session(standard_with_kana);
    StoryStudyRegistry& registry = session.registry;
    using Ids = std::vector<std::string>;
    // A question out before the battle is let go.
    ASSERT_NE(session.deck("readings")->choose_any(), nullptr);
    registry.prepare_battle();
    EXPECT_EQ(session.deck("readings")->item_registry().taken_count(), 0);
    EXPECT_EQ(member_ids(registry.second_a()), Ids {});
    // Group B's second list repeats the main decks of group A, while A's own second list is empty.
    EXPECT_EQ(member_ids(registry.second_b()), (Ids { "kataroma", "hiraroma", "kanjikey" }));
    // As long as neither kana deck is introduced, the third lists hold the kana introduction deck.
    EXPECT_EQ(member_ids(registry.third_a()), Ids { "kanaintr" });
    EXPECT_EQ(member_ids(registry.third_b()), Ids { "kanaintr" });
    EXPECT_EQ(member_ids(registry.third_d()), Ids { "kanaintr" });
    EXPECT_EQ(member_ids(registry.first_d()), Ids { "readings" });
    EXPECT_EQ(id_of(registry.deck_d()), "readings");

    introduce_all(*session.deck("kataroma"), now);
    registry.prepare_battle();
    // The lists change only through prepare_battle, so it is called again after the introduction.
    // Katakana alone switches groups A and B to the fill deck, while C still waits for hiragana.
    EXPECT_EQ(member_ids(registry.third_a()), Ids { "katafill" });
    EXPECT_EQ(member_ids(registry.third_b()), Ids { "katafill" });
    EXPECT_EQ(member_ids(registry.third_c()), Ids { "kanaintr" });

    introduce_all(*session.deck("hiraroma"), now);
    registry.prepare_battle();
    // Group A collects both fill decks, while C and D take only the hiragana one.
    EXPECT_EQ(member_ids(registry.third_a()), (Ids { "katafill", "hirafill" }));
    EXPECT_EQ(member_ids(registry.third_c()), Ids { "hirafill" });
    EXPECT_EQ(member_ids(registry.third_d()), Ids { "hirafill" });
    EXPECT_EQ(member_ids(registry.second_b()), (Ids { "kataroma", "hiraroma", "kanjikey" }))
        << "refilled, not added";

    // A set-up run again lists each main deck once; the second lists stay until the next battle.
    registry.clear_lists();
    // The deck was in this list before clear_lists, so a single entry shows that the old list was
    // emptied first.
    registry.add_deck_a(session.deck("kataroma"));
    EXPECT_EQ(member_ids(registry.first_a()), Ids { "kataroma" });
    EXPECT_EQ(registry.main_decks(SourceGroup::b).size(), 0u);
    EXPECT_EQ(member_ids(registry.second_b()), (Ids { "kataroma", "hiraroma", "kanjikey" }));

    // At the end of the session no registry keeps a deck.
    clear_study_registries();
    // clear_study_registries goes further than clear_lists: it also empties the second and third
    // lists, in each story registry and not only the current one.
    for (StoryStudyRegistry* story : story_registries) {
        for (QuestionSource* source :
            { story->first_a(), story->second_a(), story->third_a(), story->second_b(), story->third_b(),
                story->second_c(), story->second_d(), story->third_d() })
            EXPECT_EQ(member_ids(source), Ids {});
        // Without main decks there is no last deck to fall back on, so the answer is null.
        EXPECT_EQ(story->deck_a(), nullptr);
    }
    EXPECT_EQ(storyless_registry.question_deck(), nullptr);
    EXPECT_EQ(storyless_registry.second_deck(), nullptr);
}
