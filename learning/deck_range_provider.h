#pragma once

class DeckBase;

// The source of a deck's two item ranges and of whether the deck is held back
// from the study-record book: the session's encounter builder. Each operation
// is asked about one deck. Any value may come back: the deck clips the bounds
// to its own items.
class DeckRangeProvider {
public:
    virtual ~DeckRangeProvider() = default;
    virtual bool withholds_deck(const DeckBase& deck) = 0;
    virtual bool has_range_a(const DeckBase& deck) = 0;
    virtual bool has_range_b(const DeckBase& deck) = 0;
    virtual int range_a_start(const DeckBase& deck) = 0;
    virtual int range_a_end(const DeckBase& deck) = 0;
    virtual int range_b_start(const DeckBase& deck) = 0;
    virtual int range_b_end(const DeckBase& deck) = 0;
};
