#pragma once

#include "learning/item_record.h"
#include "learning/priority_ranking.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class AnswerGrade : int;
class ItemFilter;
class StudyItem;
struct StudyLogLine;

// The learning records of one deck: record 0 is a placeholder, record i belongs
// to the deck's item at position i - 1. Finds records by item name and answers
// the range queries of the deck's question choosers.
//
// Ranges, with item positions p from 0 (item p has record p + 1):
//   window (lo, hi)  items lo .. hi - 1, clipped to the records that exist;
//   whole deck n     every record when n != 0, none when n = 0;
//   pair (a, b)      records a + 1 .. b + 1;
//   open pair (a, b) records a + 1 .. b.
//
// pick_best and best_priority keep the ranking of the windows they walk and
// serve the next choices from it until the clock second, the tuning or a
// record changes. Taking a record is the one change a ranking follows; every
// other change goes through an operation here or through a record handed out
// by record, find_by_name or find_by_item, each of which forgets the rankings.
// So a handed-out record is changed at once, never kept and changed after a
// later choice.
class ItemRegistry {
public:
    static constexpr int name_slot_count = 65536;

    ItemRegistry();
    virtual ~ItemRegistry() = default;
    ItemRegistry(const ItemRegistry&) = delete;
    ItemRegistry& operator=(const ItemRegistry&) = delete;

    virtual bool accepts(int record_index) const;
    virtual bool any_introduced() const;
    virtual bool all_introduced();
    virtual void add(StudyItem* item);
    virtual ItemRecord* find_by_item(const StudyItem* item);
    virtual ItemRecord* find_by_name(const char* name);
    // The same for the first `length` bytes of a text (a field inside a log line).
    ItemRecord* find_by_name(const char* name, size_t length);
    // Looking up many names in turn (the study logs at a game start), the memory a lookup
    // reads can be fetched ahead by the name's hash (name_hash): first the slot where its
    // probe run starts, then, once that has arrived, the record the slot names.
    void prefetch_slot(uint32_t hash) const;
    void prefetch_record(uint32_t hash) const;
    ItemRecord* find_by_name(const char* name, size_t length, uint32_t hash);
    // Flags every accepted, introduced, free record whose item would take the answer.
    virtual void flag_matching(const char* answer);
    virtual int count_matching(const char* answer) const;
    // Replays one study-log line into its item's record; a miss of an item that
    // takes romaji also flags the few introduced items the answer matches.
    virtual void replay_line(const StudyLogLine& line);
    // What a line of the kind, grade and counted flag does to a record. The
    // study-record book replays the logs at a game start with this alone:
    // flags are session state, which it clears after reading.
    static void replay_event(ItemRecord& record, int kind, uint32_t time, AnswerGrade grade, bool counted);
    virtual void release_all();
    virtual int taken_count() const;
    virtual StudyItem* taken_item(int rank) const;
    virtual int range_end(int lo, int hi) const;
    virtual int records_end(int n) const;
    virtual int records_last(int n) const;
    virtual StudyItem* first_new(int a, int b);
    virtual StudyItem* random_new(int n);
    virtual int count_learned(int a, int b) const;
    virtual int count_answered_right(int a, int b) const;
    virtual int count_tested_over(int a, int b, int tests) const;
    virtual int count_free_tested_up_to(int a, int b, int tests) const;
    virtual StudyItem* random_in_range(int a, int b, bool as_test, bool untested_only);
    virtual StudyItem* random_in_deck(int n, bool as_test, bool untested_only);
    virtual StudyItem* random_eligible(int lo, int hi);
    virtual StudyItem* first_flagged(int n);
    // The introduced, free, accepted record of the window with the highest
    // rating, taken; null when none rates 0 or more.
    virtual StudyItem* pick_best(int lo, int hi);
    virtual double best_priority(int lo, int hi) const;
    // Prints every introduced record with its rating on standard output.
    virtual void status_dump() const;
    virtual void reset_session();

    // The deck's eligibility filters; not owned, never removed.
    void add_filter(const ItemFilter* filter)
    {
        forget_rankings();
        filters.push_back(filter);
    }
    int filter_count() const { return static_cast<int>(filters.size()); }
    int count() const { return static_cast<int>(records.size()); }
    ItemRecord& record(int index)
    {
        forget_rankings();
        return records[index];
    }
    const ItemRecord& record(int index) const { return records[index]; }
    // Without rankings every pick_best and best_priority walks its window: the
    // plain walk, which the rankings must always agree with.
    void set_keeps_rankings(bool keeps);

private:
    // A half-open run of record indexes [first, end).
    struct RecordSpan {
        int first;
        int end;
    };
    RecordSpan window_span(int lo, int hi) const;
    RecordSpan whole_deck_span(int n) const;
    RecordSpan pair_span(int a, int b) const;
    RecordSpan open_pair_span(int a, int b) const;
    RecordSpan clipped(int first, int last) const;

    template <typename Eligible> StudyItem* take_random(RecordSpan span, uint32_t kind, Eligible eligible);
    // How many records of the span the predicate (on a record) holds for.
    template <typename Counts> int count_records(RecordSpan span, Counts counts) const
    {
        int count = 0;
        for (int i = span.first; i < span.end; ++i)
            count += counts(records[i]) ? 1 : 0;
        return count;
    }
    StudyItem* take_record(int index, uint32_t kind);
    int best_in_window(int lo, int hi, double* best_rating) const;
    int walk_best(RecordSpan span, uint32_t now, const TrainerTuning& tuning, double* best_rating) const;
    int ranked_best(RecordSpan span, uint32_t now, const TrainerTuning& tuning, double* best_rating) const;
    void forget_rankings()
    {
        for (PriorityRanking& ranking : rankings)
            ranking.forget();
    }
    bool is_flag_candidate(int index, const char* answer) const;
    // Flags the items a missed answer is close to when there are at most two of them.
    void flag_matching_if_few(const char* answer);

    std::vector<ItemRecord> records;
    std::vector<const ItemFilter*> filters;
    // Each record's copy of its item's name, one after the other: record i's name is the
    // bytes name_starts[i] to name_starts[i + 1] of name_bytes; record 0 has an empty one.
    std::vector<char> name_bytes;
    std::vector<uint32_t> name_starts;
    // Per slot the record index (-1 when the slot is empty) and the full hash of its name,
    // so that a probe passes other names without reading them.
    struct NameSlot {
        int32_t record = -1;
        uint32_t hash = 0;
    };
    std::vector<NameSlot> name_index;
    int indexed_names = 0;
    bool all_introduced_cache = false;
    // A deck chooses from two ranges; one ranking for each.
    mutable std::array<PriorityRanking, 2> rankings;
    mutable int latest_ranking = 0;
    bool keeps_rankings = true;
};
