#include "learning/item_registry.h"

#include "base/name_hash.h"
#include "base/random_range.h"
#include "learning/item_filter.h"
#include "learning/review_scheduler.h"
#include "learning/study_item.h"
#include "learning/study_log_line.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>

namespace {

// A wrong answer flags the items it matches only when it matches this many or fewer.
constexpr int flag_candidate_limit = 2;

// Names are short: a plain loop beats a call to memcmp.
bool same_bytes(const char* a, const char* b, size_t length)
{
    for (size_t i = 0; i < length; ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

// The first slot of a name's probe run: the top 16 bits of its djb2 hash mixed by a
// multiplication (Fibonacci hashing). djb2 alone puts the two-byte names of the 1,972 kanji
// on a few thousand neighbouring values, many of them shared, so their runs grew to hundreds
// of slots; mixed, every run stays a slot or two long.
uint32_t first_slot(uint32_t hash)
{
    static_assert(ItemRegistry::name_slot_count == 65536, "the mix gives 16 bits");
    return (hash * 2654435761u) >> 16;
}

}

ItemRegistry::ItemRegistry()
    : name_index(name_slot_count)
{
    records.reserve(16);
    name_starts.reserve(17);
    ItemRecord placeholder;
    placeholder.random_key = random_range(10000);
    records.push_back(placeholder);
    name_starts.push_back(0);
    name_starts.push_back(0);
}

bool ItemRegistry::accepts(int record_index) const
{
    const StudyItem* item = records[record_index].item;
    for (const ItemFilter* filter : filters) {
        if (!filter->accepts(item))
            return false;
    }
    return true;
}

bool ItemRegistry::any_introduced() const
{
    for (int i = 1; i < count(); ++i) {
        if (records[i].is_introduced())
            return true;
    }
    return false;
}

bool ItemRegistry::all_introduced()
{
    if (all_introduced_cache)
        return true;
    for (int i = 1; i < count(); ++i) {
        if (!records[i].is_introduced())
            return false;
    }
    all_introduced_cache = true;
    return true;
}

void ItemRegistry::add(StudyItem* item)
{
    if (!item)
        return;
    forget_rankings();
    ItemRecord record;
    record.item = item;
    record.random_key = random_range(10000);
    const int index = count();
    records.push_back(record);
    const char* name = item->name();
    if (name)
        name_bytes.insert(name_bytes.end(), name, name + std::strlen(name));
    name_starts.push_back(static_cast<uint32_t>(name_bytes.size()));
    for (PriorityRanking& ranking : rankings)
        ranking.reserve(records.capacity());
    // The index keeps one slot empty so that every probe run ends.
    if (!name || indexed_names >= name_slot_count - 1)
        return;
    const uint32_t hash = name_hash(name);
    uint32_t slot = first_slot(hash);
    while (name_index[slot].record >= 0)
        slot = (slot + 1) % name_slot_count;
    name_index[slot] = { index, hash };
    ++indexed_names;
}

ItemRecord* ItemRegistry::find_by_item(const StudyItem* item)
{
    if (!item)
        return nullptr;
    return find_by_name(item->name());
}

ItemRecord* ItemRegistry::find_by_name(const char* name)
{
    return name ? find_by_name(name, std::strlen(name)) : nullptr;
}

ItemRecord* ItemRegistry::find_by_name(const char* name, size_t length)
{
    return name ? find_by_name(name, length, name_hash(name, length)) : nullptr;
}

void ItemRegistry::prefetch_slot(uint32_t hash) const { __builtin_prefetch(&name_index[first_slot(hash)]); }

void ItemRegistry::prefetch_record(uint32_t hash) const
{
    const NameSlot& entry = name_index[first_slot(hash)];
    if (entry.record < 0 || entry.hash != hash)
        return;
    const size_t record = static_cast<size_t>(entry.record);
    __builtin_prefetch(name_bytes.data() + name_starts[record]);
    // A record spans three cache lines; replaying writes to all of them.
    const char* bytes = reinterpret_cast<const char*>(&records[record]);
    for (size_t offset = 0; offset < sizeof(ItemRecord); offset += 64)
        __builtin_prefetch(bytes + offset, 1);
}

ItemRecord* ItemRegistry::find_by_name(const char* name, size_t length, uint32_t hash)
{
    forget_rankings();
    uint32_t slot = first_slot(hash);
    for (;;) {
        const NameSlot& entry = name_index[slot];
        if (entry.record < 0)
            return nullptr;
        if (entry.hash == hash) {
            const size_t record = static_cast<size_t>(entry.record);
            const uint32_t start = name_starts[record];
            if (name_starts[record + 1] - start == length
                && same_bytes(name_bytes.data() + start, name, length))
                return &records[record];
        }
        slot = (slot + 1) % name_slot_count;
    }
}

bool ItemRegistry::is_flag_candidate(int index, const char* answer) const
{
    const ItemRecord& record = records[index];
    return record.is_introduced() && !record.taken && accepts(index) && record.item->accepts_close(answer);
}

void ItemRegistry::flag_matching(const char* answer)
{
    forget_rankings();
    for (int i = 1; i < count(); ++i) {
        if (is_flag_candidate(i, answer))
            records[i].flagged = 1;
    }
}

int ItemRegistry::count_matching(const char* answer) const
{
    int matches = 0;
    for (int i = 1; i < count(); ++i) {
        if (is_flag_candidate(i, answer))
            ++matches;
    }
    return matches;
}

void ItemRegistry::flag_matching_if_few(const char* answer)
{
    // One pass: the scan stops at the first candidate past the limit.
    int candidates[flag_candidate_limit];
    int found = 0;
    for (int i = 1; i < count(); ++i) {
        if (!is_flag_candidate(i, answer))
            continue;
        if (found == flag_candidate_limit)
            return;
        candidates[found++] = i;
    }
    for (int k = 0; k < found; ++k)
        records[candidates[k]].flagged = 1;
}

void ItemRegistry::replay_event(ItemRecord& record, int kind, uint32_t time, AnswerGrade grade, bool counted)
{
    switch (kind) {
    case log_kind_introduction:
        record.set_introduced(time);
        break;
    case log_kind_test:
        record.record_test(time);
        break;
    case log_kind_training:
        if (is_right_grade(grade))
            record.record_right(time, counted);
        else if (is_miss_grade(grade))
            record.record_miss(time, counted);
        break;
    default:
        break;
    }
}

void ItemRegistry::replay_line(const StudyLogLine& line)
{
    forget_rankings();
    ItemRecord* record = find_by_name(line.item_name.c_str());
    if (!record)
        return;
    replay_event(*record, line.kind, static_cast<uint32_t>(line.time), line.grade, line.counted);
    if (line.kind == log_kind_training && is_miss_grade(line.grade) && record->item->accepts_romaji())
        flag_matching_if_few(line.answer.c_str());
}

void ItemRegistry::release_all()
{
    forget_rankings();
    for (int i = 1; i < count(); ++i)
        records[i].release();
}

int ItemRegistry::taken_count() const
{
    return count_records({ 1, count() }, [](const ItemRecord& record) { return record.taken != 0; });
}

StudyItem* ItemRegistry::taken_item(int rank) const
{
    if (rank < 0)
        return nullptr;
    for (int i = 1; i < count(); ++i) {
        if (records[i].taken && rank-- == 0)
            return records[i].item;
    }
    return nullptr;
}

int ItemRegistry::range_end(int lo, int hi) const
{
    (void)lo;
    return std::min(std::max(hi, 0), count() - 1) + 1;
}

int ItemRegistry::records_end(int n) const { return n != 0 ? count() : 1; }

int ItemRegistry::records_last(int n) const { return records_end(n) - 1; }

ItemRegistry::RecordSpan ItemRegistry::clipped(int first, int last) const
{
    if (last < first)
        return { 1, 1 };
    return { first, last + 1 };
}

ItemRegistry::RecordSpan ItemRegistry::window_span(int lo, int hi) const
{
    if (hi <= lo || hi <= 0)
        return { 1, 1 };
    const int first = std::max(lo, 0) + 1;
    const int end = range_end(lo, hi);
    if (end <= first)
        return { 1, 1 };
    return { first, end };
}

ItemRegistry::RecordSpan ItemRegistry::whole_deck_span(int n) const { return { 1, records_end(n) }; }

// Both ends are clipped before adding 1, so no int bound overflows.
ItemRegistry::RecordSpan ItemRegistry::pair_span(int a, int b) const
{
    if (a >= count())
        return { 1, 1 };
    return clipped(std::max(a, 0) + 1, std::min(b, count() - 2) + 1);
}

ItemRegistry::RecordSpan ItemRegistry::open_pair_span(int a, int b) const
{
    if (a >= count())
        return { 1, 1 };
    return clipped(std::max(a, 0) + 1, std::min(b, count() - 1));
}

StudyItem* ItemRegistry::take_record(int index, uint32_t kind)
{
    records[index].take(kind);
    return records[index].item;
}

template <typename Eligible>
StudyItem* ItemRegistry::take_random(RecordSpan span, uint32_t kind, Eligible eligible)
{
    uint32_t candidates = 0;
    for (int i = span.first; i < span.end; ++i) {
        if (eligible(i))
            ++candidates;
    }
    if (candidates == 0)
        return nullptr;
    uint32_t rank = random_range(candidates);
    for (int i = span.first; i < span.end; ++i) {
        if (eligible(i) && --rank == 0)
            return take_record(i, kind);
    }
    return nullptr;
}

StudyItem* ItemRegistry::first_new(int a, int b)
{
    const RecordSpan span = open_pair_span(a, b);
    for (int i = span.first; i < span.end; ++i) {
        const ItemRecord& record = records[i];
        if (!record.taken && !record.is_introduced() && accepts(i))
            return take_record(i, 0);
    }
    return nullptr;
}

StudyItem* ItemRegistry::random_new(int n)
{
    return take_random(whole_deck_span(n), 0,
        [this](int i) { return !records[i].taken && !records[i].is_introduced() && accepts(i); });
}

int ItemRegistry::count_learned(int a, int b) const
{
    const uint32_t now = record_now();
    return count_records(pair_span(a, b), [now](const ItemRecord& record) {
        return record.is_introduced() && record.has_counted_right()
            && now - record.introduced_time >= now - record.last_right_time;
    });
}

int ItemRegistry::count_answered_right(int a, int b) const
{
    return count_records(
        pair_span(a, b), [](const ItemRecord& record) { return record.has_counted_right(); });
}

int ItemRegistry::count_tested_over(int a, int b, int tests) const
{
    return count_records(pair_span(a, b),
        [tests](const ItemRecord& record) { return static_cast<int64_t>(record.tests) > tests; });
}

int ItemRegistry::count_free_tested_up_to(int a, int b, int tests) const
{
    return count_records(pair_span(a, b), [tests](const ItemRecord& record) {
        return !record.taken && static_cast<int64_t>(record.tests) <= tests;
    });
}

StudyItem* ItemRegistry::random_in_range(int a, int b, bool as_test, bool untested_only)
{
    return take_random(pair_span(a, b), as_test ? log_kind_test : 0, [this, untested_only](int i) {
        return !records[i].taken && (!untested_only || records[i].tests == 0);
    });
}

StudyItem* ItemRegistry::random_in_deck(int n, bool as_test, bool untested_only)
{
    return random_in_range(0, records_end(n) - 2, as_test, untested_only);
}

StudyItem* ItemRegistry::random_eligible(int lo, int hi)
{
    return take_random(window_span(lo, hi), 0,
        [this](int i) { return !records[i].taken && records[i].is_introduced() && accepts(i); });
}

StudyItem* ItemRegistry::first_flagged(int n)
{
    const RecordSpan span = whole_deck_span(n);
    for (int i = span.first; i < span.end; ++i) {
        const ItemRecord& record = records[i];
        if (record.is_introduced() && !record.taken && record.flagged && accepts(i))
            return take_record(i, 0);
    }
    return nullptr;
}

// The first record of the window with the highest rating among the eligible
// ones (later records replace it only with a strictly higher rating), or 0.
int ItemRegistry::best_in_window(int lo, int hi, double* best_rating) const
{
    const uint32_t now = record_now();
    const TrainerTuning tuning = trainer_tuning();
    const RecordSpan span = window_span(lo, hi);
    if (keeps_rankings) {
        const int best = ranked_best(span, now, tuning, best_rating);
        if (best >= 0)
            return best;
    }
    return walk_best(span, now, tuning, best_rating);
}

// Each record is rated only against the best so far, and the filters are asked
// only about a record that would replace it.
int ItemRegistry::walk_best(
    RecordSpan span, uint32_t now, const TrainerTuning& tuning, double* best_rating) const
{
    const ReviewScheduler scheduler(tuning);
    const ItemRecord* const all = records.data();
    const bool filtered = !filters.empty();
    int best = 0;
    // Lower than every rating, so the first eligible record is kept.
    double best_so_far = -std::numeric_limits<double>::infinity();
    for (int i = span.first; i < span.end; ++i) {
        const ItemRecord& record = all[i];
        if (record.taken || !record.seen_and_introduced())
            continue;
        const double rating = scheduler.max_rating(record, now, best_so_far);
        if (rating > best_so_far && (!filtered || accepts(i))) {
            best = i;
            best_so_far = rating;
        }
    }
    *best_rating = best == 0 ? rating_none_eligible : best_so_far;
    return best;
}

// The walk's answer from the window's ranking; -1 leaves the answer to the
// walk. A window is ranked at its second choice in one state, so that a lone
// choice between two changes costs one walk, as without rankings; and a
// filter that refuses the first free record of the ranking leaves the answer
// to the walk, which asks the filters as it goes.
int ItemRegistry::ranked_best(
    RecordSpan span, uint32_t now, const TrainerTuning& tuning, double* best_rating) const
{
    using Knowledge = PriorityRanking::Knowledge;
    const int slots = static_cast<int>(rankings.size());
    int slot = 0;
    Knowledge known = Knowledge::nothing;
    for (int k = 0; k < slots && known != Knowledge::ranked; ++k) {
        const Knowledge of_slot = rankings[k].knowledge(span.first, span.end, now, tuning);
        if (of_slot != Knowledge::nothing) {
            slot = k;
            known = of_slot;
        }
    }
    if (known == Knowledge::nothing) {
        // The other range's ranking stays.
        latest_ranking = (latest_ranking + 1) % slots;
        rankings[latest_ranking].note_walk(span.first, span.end, now, tuning);
        return -1;
    }
    latest_ranking = slot;
    if (known == Knowledge::walked)
        rankings[slot].build(records, span.first, span.end, now, tuning);
    double rating = rating_none_eligible;
    const int best = rankings[slot].first_free(records, &rating);
    if (best != 0 && !accepts(best))
        return -1;
    *best_rating = rating;
    return best;
}

StudyItem* ItemRegistry::pick_best(int lo, int hi)
{
    double rating = rating_none_eligible;
    const int best = best_in_window(lo, hi, &rating);
    if (best == 0 || rating < 0.0)
        return nullptr;
    return take_record(best, 0);
}

double ItemRegistry::best_priority(int lo, int hi) const
{
    double rating = rating_none_eligible;
    if (best_in_window(lo, hi, &rating) == 0)
        return rating_none_eligible;
    return rating;
}

void ItemRegistry::set_keeps_rankings(bool keeps)
{
    forget_rankings();
    keeps_rankings = keeps;
}

void ItemRegistry::status_dump() const
{
    std::printf("starting status dump\n");
    const uint32_t now = record_now();
    const ReviewScheduler scheduler(trainer_tuning());
    for (int i = 1; i < count(); ++i) {
        const ItemRecord& record = records[i];
        if (!record.is_introduced())
            continue;
        const char* name = record.item->name();
        std::printf("%d %d %g %s\n", i, static_cast<int>(record.counted_answers), scheduler.rate(record, now),
            name ? name : "");
    }
}

void ItemRegistry::reset_session()
{
    forget_rankings();
    for (int i = 1; i < count(); ++i)
        records[i].reset_session_part();
}
