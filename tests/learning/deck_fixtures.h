#pragma once

#include "learning/deck.h"
#include "learning/deck_range_provider.h"
#include "learning/item_registry.h"
#include "learning/study_item.h"
#include "learning/study_log_line.h"
#include "learning_fixtures.h"

#include <string>
#include <vector>

// A range provider with fixed answers, the same for every deck.
struct FakeRangeProvider : DeckRangeProvider {
    bool withholds = false;
    bool range_a = false;
    bool range_b = false;
    int a_start = 0;
    int a_end = 0;
    int b_start = 0;
    int b_end = 0;

    bool withholds_deck(const DeckBase&) override { return withholds; }
    bool has_range_a(const DeckBase&) override { return range_a; }
    bool has_range_b(const DeckBase&) override { return range_b; }
    int range_a_start(const DeckBase&) override { return a_start; }
    int range_a_end(const DeckBase&) override { return a_end; }
    int range_b_start(const DeckBase&) override { return b_start; }
    int range_b_end(const DeckBase&) override { return b_end; }

    void set_range_a(int start, int end)
    {
        range_a = true;
        a_start = start;
        a_end = end;
    }
    void set_range_b(int start, int end)
    {
        range_b = true;
        b_start = start;
        b_end = end;
    }
};

// A deck of n fake items named "i0" .. "i<n-1>", at any template level.
template <typename Level> class FakeDeckOf final : public MaterialDeck<Level, FakeItem> {
public:
    explicit FakeDeckOf(int n)
        : MaterialDeck<Level, FakeItem>(n, EntryClass::word_reading)
    {
        this->build();
    }
    const char* deck_id() const override { return "fake"; }
    void build_items() override
    {
        for (int i = 0; i < this->count(); ++i)
            this->items.emplace_back(
                "i" + std::to_string(i), std::vector<std::string> { "a" + std::to_string(i) });
        this->build_name_index();
    }
};
using FakeDeck = FakeDeckOf<Deck>;

// The name of an entry's item, or "-" for no entry.
inline std::string entry_name(const QuestionEntry* entry)
{
    return entry && entry->item() ? entry->item()->name() : "-";
}

inline ItemRecord& record_of(DeckBase& deck, const StudyItem* item)
{
    return *deck.item_registry().find_by_item(item);
}

// The position of an item in its deck, or -1.
inline int position_of(DeckBase& deck, const StudyItem* item)
{
    for (int i = 0; i < deck.item_index().count(); ++i) {
        if (deck.item_index().item_at(i) == item)
            return i;
    }
    return -1;
}

// Gives the handed-out item an answer as the study-record book logs it: an
// introduction or test line first when the record calls for one, then the
// answer line, which counts once per handing-out.
inline void answer_item(DeckBase& deck, const StudyItem* item, bool right, uint32_t time)
{
    ItemRegistry& registry = deck.item_registry();
    ItemRecord& record = *registry.find_by_item(item);
    StudyLogLine line;
    line.time = time;
    line.deck_id = deck.item_index().deck_id();
    line.item_name = item->name();
    line.answer = right ? "right" : "wrong";
    line.grade = right ? AnswerGrade::perfect : AnswerGrade::incorrect;
    line.counted = record.log_pending != 0;
    record.log_pending = 0;
    if (record.log_kind == log_kind_introduction || record.log_kind == log_kind_test) {
        line.kind = static_cast<int>(record.log_kind);
        registry.replay_line(line);
    }
    line.kind = log_kind_training;
    registry.replay_line(line);
}

// Introduces item i with one counted right answer at the time.
inline void introduce(DeckBase& deck, int i, uint32_t time)
{
    ItemRecord& record = deck.item_registry().record(i + 1);
    record.set_introduced(time);
    record.record_right(time, true);
}

// Due for review at `now`: introduced with a miss ten days before, nothing this session.
inline void make_due(DeckBase& deck, int i, uint32_t now)
{
    ItemRecord& record = deck.item_registry().record(i + 1);
    record.set_introduced(now - 10 * day_seconds);
    record.record_miss(now - 10 * day_seconds, true);
    record.session_misses = 0;
}

// Missed a minute before `now` in this session: rated far above a due item.
inline void make_urgent(DeckBase& deck, int i, uint32_t now)
{
    ItemRecord& record = deck.item_registry().record(i + 1);
    record.set_introduced(now - 60);
    record.record_miss(now - 60, true);
}

inline void introduce_all(DeckBase& deck, uint32_t time)
{
    for (int i = 0; i < deck.item_index().count(); ++i)
        introduce(deck, i, time);
}
