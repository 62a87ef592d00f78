#pragma once

#include "learning/question_source_list.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <vector>

class Deck;
class KanaRecognitionDeck;
class QuestionSource;
class StudyRecordBook;

// The hero's status window receives up to eight count lines of 64 bytes.
constexpr int status_line_count = 8;
constexpr size_t status_line_size = 64;
using StatusLines = std::array<std::array<char, status_line_size>, status_line_count>;

// What the running game type offers the world and the battles: four source groups (A to D),
// each a main deck and three question sources that one battle receives; prepare_battle, run
// before each battle; the hero's level from the learned counts of the game type's decks; and
// the count lines of the status window. A source is a deck or a list of decks; any result
// may be null. The registries are built before main and outlive every session.
class StudyRegistry {
public:
    virtual ~StudyRegistry() = default;

    virtual Deck* deck_a() = 0;
    virtual QuestionSource* first_a() { return nullptr; }
    virtual QuestionSource* second_a() { return nullptr; }
    virtual QuestionSource* third_a() { return nullptr; }
    virtual Deck* deck_b() { return nullptr; }
    virtual QuestionSource* first_b() { return nullptr; }
    virtual QuestionSource* second_b() { return nullptr; }
    virtual QuestionSource* third_b() { return nullptr; }
    virtual Deck* deck_d() { return nullptr; }
    virtual QuestionSource* first_d() { return nullptr; }
    virtual QuestionSource* second_d() { return nullptr; }
    virtual QuestionSource* third_d() { return nullptr; }
    // Group C is group A unless a registry has one of its own.
    virtual Deck* deck_c() { return deck_a(); }
    virtual QuestionSource* first_c() { return first_a(); }
    virtual QuestionSource* second_c() { return second_a(); }
    virtual QuestionSource* third_c() { return third_a(); }
    virtual StudyRecordBook* book() = 0;
    // Resets the session state of every deck of the book (partners, taken records, batches).
    virtual void prepare_battle();
    virtual long level() { return 1; }
    // Fills the first lines and returns how many (at most 6).
    virtual int status_lines(StatusLines& lines)
    {
        (void)lines;
        return 0;
    }
};

// The registry of the storyless-pattern set-ups: group A is the question deck, with the
// second deck as its third source; group C is group A; groups B and D are empty.
class StorylessStudyRegistry final : public StudyRegistry {
public:
    Deck* deck_a() override { return question; }
    QuestionSource* first_a() override;
    QuestionSource* third_a() override;
    StudyRecordBook* book() override;

    Deck* question_deck() const { return question; }
    Deck* second_deck() const { return second; }
    void set_question_deck(Deck* deck) { question = deck; }
    void set_second_deck(Deck* deck) { second = deck; }

private:
    Deck* question = nullptr;
    Deck* second = nullptr;
};

enum class SourceGroup : int { a = 0, b = 1, c = 2, d = 3 };
constexpr int source_group_count = 4;

// The registry form of the story-pattern set-ups: per group a list of main decks and three
// source lists. A group's first source list holds its main decks too. The set-up clears the
// lists and adds its main decks; prepare_battle of each game type's class refills the second
// and third lists it uses. The registry owns its lists, never the decks.
class StoryStudyRegistry : public StudyRegistry {
public:
    StoryStudyRegistry();

    // The first main deck of A that is neither wholly introduced nor held back; else, from
    // the last one backwards, the first that is not held back; else the last. Null for an
    // empty list.
    Deck* deck_a() override;
    QuestionSource* first_a() override { return &first_lists[index(SourceGroup::a)]; }
    QuestionSource* second_a() override { return &second_lists[index(SourceGroup::a)]; }
    QuestionSource* third_a() override { return &third_lists[index(SourceGroup::a)]; }
    // The first main deck of B that is not wholly introduced, else the last; null when B has none.
    Deck* deck_b() override;
    QuestionSource* first_b() override { return &first_lists[index(SourceGroup::b)]; }
    QuestionSource* second_b() override { return &second_lists[index(SourceGroup::b)]; }
    QuestionSource* third_b() override { return &third_lists[index(SourceGroup::b)]; }
    // C and D choose like B, and are group A while they have no main deck.
    Deck* deck_d() override { return group_deck_or_a(SourceGroup::d); }
    QuestionSource* first_d() override { return group_source_or_a(SourceGroup::d, first_lists); }
    QuestionSource* second_d() override { return group_source_or_a(SourceGroup::d, second_lists); }
    QuestionSource* third_d() override { return group_source_or_a(SourceGroup::d, third_lists); }
    Deck* deck_c() override { return group_deck_or_a(SourceGroup::c); }
    QuestionSource* first_c() override { return group_source_or_a(SourceGroup::c, first_lists); }
    QuestionSource* second_c() override { return group_source_or_a(SourceGroup::c, second_lists); }
    QuestionSource* third_c() override { return group_source_or_a(SourceGroup::c, third_lists); }
    StudyRecordBook* book() override;

    // Empties the main-deck lists and the first and third source lists; the second source
    // lists keep their content.
    void clear_lists();
    // Appends the deck to the group's main decks and to its first source list.
    void add_deck(SourceGroup group, Deck* deck);
    // Empties every list, the second source lists too: the session's decks are gone.
    void forget_decks();
    const std::vector<Deck*>& main_decks(SourceGroup group) const { return main_deck_lists[index(group)]; }
    QuestionSourceList& first_list(SourceGroup group) { return first_lists[index(group)]; }
    QuestionSourceList& second_list(SourceGroup group) { return second_lists[index(group)]; }
    QuestionSourceList& third_list(SourceGroup group) { return third_lists[index(group)]; }

    // The same operations by group name.
    void add_deck_a(Deck* deck) { add_deck(SourceGroup::a, deck); }
    void add_first_a(Deck* deck) { first_list(SourceGroup::a).add(deck); }
    void clear_first_a() { first_list(SourceGroup::a).clear(); }
    void add_second_a(Deck* deck) { second_list(SourceGroup::a).add(deck); }
    void clear_second_a() { second_list(SourceGroup::a).clear(); }
    void add_third_a(Deck* deck) { third_list(SourceGroup::a).add(deck); }
    void clear_third_a() { third_list(SourceGroup::a).clear(); }
    void add_deck_b(Deck* deck) { add_deck(SourceGroup::b, deck); }
    void add_first_b(Deck* deck) { first_list(SourceGroup::b).add(deck); }
    void clear_first_b() { first_list(SourceGroup::b).clear(); }
    void add_second_b(Deck* deck) { second_list(SourceGroup::b).add(deck); }
    void clear_second_b() { second_list(SourceGroup::b).clear(); }
    void add_third_b(Deck* deck) { third_list(SourceGroup::b).add(deck); }
    void clear_third_b() { third_list(SourceGroup::b).clear(); }
    void add_deck_c(Deck* deck) { add_deck(SourceGroup::c, deck); }
    void add_first_c(Deck* deck) { first_list(SourceGroup::c).add(deck); }
    void clear_first_c() { first_list(SourceGroup::c).clear(); }
    void add_second_c(Deck* deck) { second_list(SourceGroup::c).add(deck); }
    void clear_second_c() { second_list(SourceGroup::c).clear(); }
    void add_third_c(Deck* deck) { third_list(SourceGroup::c).add(deck); }
    void clear_third_c() { third_list(SourceGroup::c).clear(); }
    void add_deck_d(Deck* deck) { add_deck(SourceGroup::d, deck); }
    void add_first_d(Deck* deck) { first_list(SourceGroup::d).add(deck); }
    void clear_first_d() { first_list(SourceGroup::d).clear(); }
    void add_second_d(Deck* deck) { second_list(SourceGroup::d).add(deck); }
    void clear_second_d() { second_list(SourceGroup::d).clear(); }
    void add_third_d(Deck* deck) { third_list(SourceGroup::d).add(deck); }
    void clear_third_d() { third_list(SourceGroup::d).clear(); }

    // The session's deck with the id, found through the book; null when there is none.
    Deck* deck_named(const char* deck_id);
    const KanaRecognitionDeck* kana_deck_named(const char* deck_id);
    // Whether the session's deck with the id has every item introduced (false without it).
    bool all_introduced(const char* deck_id);
    // Empties the list and adds the session's decks of the ids, in order.
    void refill(QuestionSourceList& list, std::initializer_list<const char*> deck_ids);
    // Adds the session's deck with the id, when it has one.
    void add_named(QuestionSourceList& list, const char* deck_id);

private:
    using SourceLists = std::array<QuestionSourceList, source_group_count>;

    static int index(SourceGroup group) { return static_cast<int>(group); }
    Deck* group_deck_or_a(SourceGroup group);
    QuestionSource* group_source_or_a(SourceGroup group, SourceLists& lists);

    std::array<std::vector<Deck*>, source_group_count> main_deck_lists;
    SourceLists first_lists;
    SourceLists second_lists;
    SourceLists third_lists;
};

// The registry of the running game type; null until a set-up succeeded.
extern StudyRegistry* current_study_registry;
// The one registry of the storyless-pattern set-ups.
extern StorylessStudyRegistry storyless_registry;
