/*
 * Chooses the decks and question sources for the study groups. StoryStudyRegistry keeps plain deck
 * pointers in lists per group: add_deck fills the main and first lists, while refill and add_named
 * look decks up by id through the record book. The deck getters search the main lists anew at each
 * call, so their answer moves on as decks become introduced. Groups C and D turn to group A while
 * their own main list is empty.
 */
#include "learning/study_registry.h"

#include "learning/deck.h"
#include "learning/kana_recognition_deck.h"
#include "learning/study_record_book.h"

StudyRegistry* current_study_registry = nullptr;
StorylessStudyRegistry storyless_registry;

namespace {

constexpr size_t first_capacity = 16;

}

void StudyRegistry::prepare_battle()
{
    if (StudyRecordBook* session_book = book())
        session_book->reset_session();
}

// Storyless

QuestionSource* StorylessStudyRegistry::first_a() { return deck_a(); }

// Turning a Deck pointer into a QuestionSource pointer needs the full Deck type, which the header
// only forward-declares.
QuestionSource* StorylessStudyRegistry::third_a() { return second; }

StudyRecordBook* StorylessStudyRegistry::book() { return study_record_book; }

// Story

StoryStudyRegistry::StoryStudyRegistry()
{
    for (std::vector<Deck*>& list : main_deck_lists)
        list.reserve(first_capacity);
}

StudyRecordBook* StoryStudyRegistry::book() { return study_record_book; }

Deck* StoryStudyRegistry::deck_a()
{
    const std::vector<Deck*>& decks = main_deck_lists[index(SourceGroup::a)];
    if (decks.empty())
        return nullptr;
    for (Deck* deck : decks) {
        if (!deck->all_introduced() && !deck->is_held_back())
            return deck;
    }
    // Example: with decks introduced, introduced, held back, the first loop finds none and this
    // one skips the third and returns the second.
    for (auto deck = decks.rbegin(); deck != decks.rend(); ++deck) {
        if (!(*deck)->is_held_back())
            return *deck;
    }
    return decks.back();
}

Deck* StoryStudyRegistry::deck_b()
{
    const std::vector<Deck*>& decks = main_deck_lists[index(SourceGroup::b)];
    if (decks.empty())
        return nullptr;
    for (Deck* deck : decks) {
        if (!deck->all_introduced())
            return deck;
    }
    return decks.back();
}

Deck* StoryStudyRegistry::group_deck_or_a(SourceGroup group)
{
    const std::vector<Deck*>& decks = main_deck_lists[index(group)];
    if (decks.empty())
        return deck_a();
    for (Deck* deck : decks) {
        if (!deck->all_introduced())
            return deck;
    }
    return decks.back();
}

QuestionSource* StoryStudyRegistry::group_source_or_a(SourceGroup group, SourceLists& lists)
{
    // The main list decides, not the list asked for: sources added without a main deck stay unused
    // here, and the fallback is A's first source for all three lists.
    if (main_deck_lists[index(group)].empty())
        return first_a();
    return &lists[index(group)];
}

void StoryStudyRegistry::clear_lists()
{
    for (int group = 0; group < source_group_count; ++group) {
        main_deck_lists[group].clear();
        first_lists[group].clear();
        third_lists[group].clear();
    }
}

void StoryStudyRegistry::forget_decks()
{
    clear_lists();
    for (QuestionSourceList& list : second_lists)
        list.clear();
}

void StoryStudyRegistry::add_deck(SourceGroup group, Deck* deck)
{
    if (!deck)
        return;
    main_deck_lists[index(group)].push_back(deck);
    first_lists[index(group)].add(deck);
}

Deck* StoryStudyRegistry::deck_named(const char* deck_id)
{
    StudyRecordBook* session_book = book();
    return session_book ? session_book->find_deck(deck_id) : nullptr;
}

const KanaRecognitionDeck* StoryStudyRegistry::kana_deck_named(const char* deck_id)
{
    // Null both for an unknown id and for a deck of another class.
    return dynamic_cast<const KanaRecognitionDeck*>(deck_named(deck_id));
}

bool StoryStudyRegistry::all_introduced(const char* deck_id)
{
    Deck* deck = deck_named(deck_id);
    return deck && deck->all_introduced();
}

void StoryStudyRegistry::add_named(QuestionSourceList& list, const char* deck_id)
{
    if (Deck* deck = deck_named(deck_id))
        list.add(deck);
}

void StoryStudyRegistry::refill(QuestionSourceList& list, std::initializer_list<const char*> deck_ids)
{
    // Clearing first keeps repeated refills from piling up; ids without a deck are skipped.
    list.clear();
    for (const char* deck_id : deck_ids)
        add_named(list, deck_id);
}
