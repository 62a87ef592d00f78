#pragma once

#include "learning/item_record.h"
#include "state/settings.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The free, introduced records of one window of an item registry, rated once
// at one second of the record clock under one tuning, in the order in which a
// walk of the window prefers them: the higher rating first and, among equal
// ratings, the earlier record. While nothing but taking changes the records,
// the best free record of the window is the first free one of this order, so
// the choices of a batch cost one rating of the window instead of one each.
//
// The ranking knows nothing of the eligibility filters: they may read other
// decks, so the registry asks them at every choice.
class PriorityRanking {
public:
    // What the ranking knows of a window at a second and tuning.
    enum class Knowledge { nothing, walked, ranked };

    // Room for rankings of up to this many records, so that choosing never allocates.
    void reserve(size_t record_count) { heap.reserve(record_count); }

    Knowledge knowledge(int first, int end, uint32_t now, const TrainerTuning& tuning) const;
    // The registry walked the records from `first` to `end` - 1 for a choice.
    void note_walk(int first, int end, uint32_t now, const TrainerTuning& tuning);
    // Rates the free, introduced records from `first` to `end` - 1.
    void build(const std::vector<ItemRecord>& records, int first, int end, uint32_t now,
        const TrainerTuning& tuning);
    void forget() { known = Knowledge::nothing; }

    // The first record of the order that is still free, with its rating; 0 when
    // every ranked record has been taken. A record taken stays taken until its
    // registry forgets the ranking, so it leaves the order for good.
    int first_free(const std::vector<ItemRecord>& records, double* rating);

private:
    struct Entry {
        double rating;
        int index;
    };
    // The heap's order: `a` ranks below `b`.
    struct RanksBelow {
        bool operator()(const Entry& a, const Entry& b) const
        {
            return a.rating < b.rating || (a.rating == b.rating && a.index > b.index);
        }
    };

    // A max-heap by RanksBelow: its front is the first record of the order.
    std::vector<Entry> heap;
    Knowledge known = Knowledge::nothing;
    int window_first = 0;
    int window_end = 0;
    uint32_t rated_at = 0;
    TrainerTuning rated_with {};
};
