#pragma once

#include "battle/scene/timed_effect.h"

#include <cstdint>
#include <vector>

// Timed effects started at fixed ticks after the timeline starts; it finishes when every
// member has run. Primary members draw the owner; while none of them runs, the owner is drawn
// in its plain figures so that it does not vanish between them.
class EffectTimeline : public TimedEffect {
public:
    struct Entry {
        TimedEffect* member = nullptr;
        int64_t start_tick = -1;
        bool primary = false;
    };

    // The entry array is made here, with room for 16; it grows only while members are added.
    EffectTimeline();

    void start() override;
    void advance() override;
    void collect(DrawList& list) override;
    // Starts each member that is idle or cancelled and due.
    void start_due();
    void add_primary(TimedEffect& effect, int64_t start_tick);
    void add_secondary(TimedEffect& effect, int64_t start_tick);
    void reset_members();
    // Every member has started and finished; an empty timeline is done at once.
    bool all_done() const;
    void collect_fallback(DrawList& list);

    void set_owner(BattleActor* owner) { set_subject(owner); }
    BattleActor* owner() const { return subject(); }
    int member_count() const { return static_cast<int>(entries_.size()); }
    int running_member_count() const;

private:
    std::vector<Entry> entries_;
};
