#pragma once

#include "learning/deck_base.h"
#include "learning/deck_batch.h"
#include "learning/deck_item_index.h"
#include "learning/item_registry.h"
#include "learning/question_entry.h"

#include <array>
#include <cstdint>

class DeckRangeProvider;

// One learning material of the running game: its items (the DeckItemIndex
// part of the final class), one learning record per item, and the choosing of
// questions by priority, by flag, as new items or at random within the ranges
// its provider sets.
//
// Items are numbered from 0; item i has record i + 1. "Items a through b"
// includes both ends; bounds past the last item take only existing items.
// Choosers take the record of what they hand out, and only reset_session
// releases records. A chooser takes nothing when the queue or batch it would
// fill has no room, so a refused question never stays taken.
class Deck : public DeckBase {
public:
    static constexpr int queue_capacity = 1000;

    ~Deck() override = default;

    // QuestionSource
    [[nodiscard]] QuestionEntry* take_flagged_item() override;
    [[nodiscard]] QuestionEntry* choose_next() override;
    double best_priority() override;
    [[nodiscard]] QuestionEntry* pick_review_item() override;
    // The full chooser: by priority in range A, then B, a new item, then any
    // item of range A or B (which may be one never introduced).
    [[nodiscard]] QuestionEntry* choose_any() override;
    // Forgets the partner, releases every record, empties the batches and the queue.
    void reset_session() override;

    // DeckBase
    DeckBatch* set_partner(QuestionSource* source) override;
    DeckBatch* spare_a() override { return nullptr; }
    DeckBatch* spare_b() override { return nullptr; }
    [[nodiscard]] QuestionEntry* choose_next_of_better(QuestionSource* other) override;
    double better_priority(QuestionSource* other) override;
    ItemRegistry& item_registry() override { return registry; }
    const ItemRegistry& item_registry() const override { return registry; }
    bool provider_holds_back() const override;
    bool all_introduced() override { return registry.all_introduced(); }

    // The number of items the ranges reach: every item of the material.
    virtual int active_count() const { return item_index().count(); }
    // The first item of part a when the deck is cut into b parts.
    virtual int split_point(int a, int b) const;
    // One past the last item of level a: the active count for a > 0, else 0.
    virtual int level_end(int a) const { return a > 0 ? active_count() : 0; }
    bool has_range_a() const;
    bool has_range_b() const;
    // Range bounds as item positions, clipped to the active items.
    int range_a_low() const;
    int range_a_high() const;
    int range_b_low() const;
    int range_b_high() const;
    // A never-introduced, free, accepted item, taken; not presented.
    [[nodiscard]] virtual StudyItem* take_new_item();
    void clear_queue() { queue_count = 0; }
    // Appends the item to the question queue with the tag; null when the queue
    // is full or there is no item.
    [[nodiscard]] QuestionEntry* present(StudyItem* item, int32_t tag);
    // A random free item of the whole deck (or of items a through b), tag 0.
    [[nodiscard]] QuestionEntry* present_random();
    [[nodiscard]] QuestionEntry* present_random_between(int a, int b);

    int count_learned(int a, int b) const { return registry.count_learned(a, b); }
    bool all_learned_between(int a, int b) const;
    int count_learned_all() const;
    bool all_learned() const { return count_learned_all() == item_index().count(); }
    // Items a through b tested more than c times.
    int count_tested_between(int a, int b, int c) const { return registry.count_tested_over(a, b, c); }
    bool all_tested_between(int a, int b, int c) const;
    int count_tested_all() const;
    bool all_tested() const { return count_tested_all() == item_index().count(); }
    bool any_introduced() const { return registry.any_introduced(); }

    // Question sets of 5 to 8 questions added to the batch (never emptied
    // first). build_batch asks new items first, build_review_batch known ones
    // (null when the batch stays empty), build_mixed_batch both.
    DeckBatch* build_batch(QuestionSource* other, DeckBatch& batch);
    DeckBatch* build_review_batch(QuestionSource* other, DeckBatch& batch);
    virtual DeckBatch* build_mixed_batch(QuestionSource* other, DeckBatch& batch);
    DeckBatch* fill_own_batch() { return build_mixed_batch(partner_source, own); }

    // Level tests, over the parts that split_point cuts: every item of parts
    // a to a + c - 1 of b has more than d tests.
    bool levels_tested(int a, int b, int c, int d) const;
    bool lower_levels_tested(int a, int b, int level_count, int d) const;
    // A random item from level_end(a - 1) through level_end(a), taken as a
    // test and put into the level batch with tag 3.
    [[nodiscard]] QuestionEntry* add_level_question(int a);
    // A random item of parts a to a + c - 1 of b (only never-tested ones when
    // d is set), taken as a test into the level batch with tag 3.
    [[nodiscard]] QuestionEntry* add_level_test(int a, int b, int c, int d);

    void set_range_provider(DeckRangeProvider* provider) { range_provider = provider; }
    DeckRangeProvider* provider() const { return range_provider; }
    QuestionSource* partner() const { return partner_source; }
    DeckBatch& own_batch() { return own; }
    DeckBatch& second_batch() { return second; }
    DeckBatch& third_batch() { return third; }
    DeckBatch& level_batch() { return level; }
    int queued() const { return queue_count; }
    const QuestionEntry& queue_entry(int index) const { return queue[index]; }
    bool queue_full() const { return queue_count >= queue_capacity; }

protected:
    Deck(EntryClass entry_class, EntryClass level_entry_class);
    explicit Deck(EntryClass entry_class)
        : Deck(entry_class, entry_class)
    {
    }

    // One record per item, in item order; run by the final class once its
    // items exist.
    void register_items();
    // n for a question set: 5 to 8.
    static int question_set_size();
    // The steps of the question-set builders; each lowers n per question found
    // and stops at the first step that finds nothing or when the batch is full.
    void add_by_priority(QuestionSource* other, DeckBatch& batch, int& n);
    void add_new_items(DeckBatch& batch, int& n);
    // Puts an item drawn as a test into the level batch with tag 3.
    QuestionEntry* add_to_level_batch(StudyItem* item);
    bool ranges_equal() const;
    ItemRecord& record_of(int position) { return registry.record(position + 1); }
    const ItemRecord& record_of(int position) const { return registry.record(position + 1); }

private:
    DeckRangeProvider* range_provider = nullptr;
    ItemRegistry registry;
    QuestionSource* partner_source = nullptr;
    DeckBatch own;
    DeckBatch second;
    DeckBatch third;
    DeckBatch level;
    std::array<QuestionEntry, queue_capacity> queue;
    int32_t queue_count = 0;
};

// Introduces new items in random order.
class RandomIntroDeck : public Deck {
public:
    [[nodiscard]] StudyItem* take_new_item() override;

protected:
    using Deck::Deck;
};

// Drills: any question is a random item of the whole deck.
class RandomDrillDeck : public RandomIntroDeck {
public:
    [[nodiscard]] QuestionEntry* choose_any() override { return present_random(); }
    bool is_held_back() const override { return true; }

protected:
    using RandomIntroDeck::RandomIntroDeck;
};

// A deck class over the items of one material: the template level (Deck,
// RandomIntroDeck or RandomDrillDeck) with its item array.
template <typename Level, typename Item> class MaterialDeck : public Level, public ItemArray<Item> {
public:
    DeckItemIndex& item_index() override { return *this; }
    const DeckItemIndex& item_index() const override { return *this; }

protected:
    MaterialDeck(int item_count, EntryClass entry_class, EntryClass level_entry_class,
        bool with_character_index = false)
        : Level(entry_class, level_entry_class)
        , ItemArray<Item>(item_count, with_character_index)
    {
    }
    MaterialDeck(int item_count, EntryClass entry_class, bool with_character_index = false)
        : MaterialDeck(item_count, entry_class, entry_class, with_character_index)
    {
    }

    // Makes the items and their records; the final class's constructor runs it.
    void build()
    {
        this->build_items();
        this->register_items();
    }
};
