#pragma once

#include "battle/scene/battle_figure.h"

#include <cstdint>

// The figures of one frame, linked through the figures themselves. Figures push themselves on
// the front; the sorted list is drawn far to near.
class DrawList {
public:
    // Empties the list and starts a new frame.
    void clear();
    // Puts the figure on the front of the list; a figure already pushed in this frame stays
    // where it is, so it is drawn once.
    void push(BattleFigure& figure);
    // Depth descending, then y ascending, then x ascending; figures with equal keys keep their
    // list order.
    void sort();
    // Draws every figure from the head to the end.
    void draw() const;

    BattleFigure* head() const { return head_; }
    static BattleFigure* next(const BattleFigure& figure) { return figure.next_; }
    int count() const;

private:
    static BattleFigure* sorted(BattleFigure* first);
    static BattleFigure* merged(BattleFigure* a, BattleFigure* b);

    BattleFigure* head_ = nullptr;
    uint32_t frame_ = 0;
};
