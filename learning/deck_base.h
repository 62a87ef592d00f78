#pragma once

#include "learning/question_source.h"

class DeckBatch;
class DeckItemIndex;
class ItemRegistry;

// The part of every deck that the study-record book, the registries and the
// battles hold on to.
class DeckBase : public QuestionSource {
public:
    // Keeps the source whose questions may be mixed into this deck's own
    // batch (null allowed) and refills that batch; returns it.
    virtual DeckBatch* set_partner(QuestionSource* source) = 0;
    // Further batches a deck may offer; every deck answers none.
    virtual DeckBatch* spare_a() = 0;
    virtual DeckBatch* spare_b() = 0;
    virtual double spare_value() { return 0.0; }
    // choose_next of this deck, or of the other source when its best priority
    // is strictly higher.
    [[nodiscard]] virtual QuestionEntry* choose_next_of_better(QuestionSource* other)
    {
        (void)other;
        return choose_next();
    }
    virtual double better_priority(QuestionSource* other)
    {
        (void)other;
        return best_priority();
    }
    virtual DeckItemIndex& item_index() = 0;
    virtual const DeckItemIndex& item_index() const = 0;
    virtual ItemRegistry& item_registry() = 0;
    virtual const ItemRegistry& item_registry() const = 0;
    virtual bool provider_holds_back() const = 0;
    // True when the study-record book passes the deck over.
    virtual bool is_held_back() const { return provider_holds_back(); }
    virtual bool all_introduced() { return false; }
};
