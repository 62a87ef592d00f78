#include "battle/scene/draw_list.h"

void DrawList::clear()
{
    head_ = nullptr;
    // Frame 0 is what every figure starts with, so it is never a frame's number.
    if (++frame_ == 0)
        frame_ = 1;
}

void DrawList::push(BattleFigure& figure)
{
    if (frame_ == 0)
        clear();
    if (figure.listed_in_ == frame_)
        return;
    figure.listed_in_ = frame_;
    figure.next_ = head_;
    head_ = &figure;
}

void DrawList::sort() { head_ = sorted(head_); }

void DrawList::draw() const
{
    for (const BattleFigure* figure = head_; figure != nullptr; figure = figure->next_)
        figure->draw();
}

int DrawList::count() const
{
    int count = 0;
    for (const BattleFigure* figure = head_; figure != nullptr; figure = figure->next_)
        ++count;
    return count;
}

// Top-down merge sort: split at the middle, sort both halves, merge. The recursion is as deep
// as log2 of the count.
BattleFigure* DrawList::sorted(BattleFigure* first)
{
    if (first == nullptr || first->next_ == nullptr)
        return first;
    BattleFigure* slow = first;
    BattleFigure* fast = first->next_;
    while (fast != nullptr && fast->next_ != nullptr) {
        slow = slow->next_;
        fast = fast->next_->next_;
    }
    BattleFigure* second = slow->next_;
    slow->next_ = nullptr;
    return merged(sorted(first), sorted(second));
}

namespace {

// Whether a figure of the first half goes before one of the second: farther back first,
// then higher on the screen, then further left; on equal keys the first half's stays first.
bool goes_first(const BattleFigure& a, const BattleFigure& b)
{
    if (a.depth != b.depth)
        return a.depth > b.depth;
    if (a.y != b.y)
        return a.y < b.y;
    return a.x <= b.x;
}

} // namespace

BattleFigure* DrawList::merged(BattleFigure* a, BattleFigure* b)
{
    BattleFigure* head = nullptr;
    BattleFigure** tail = &head;
    while (a != nullptr && b != nullptr) {
        BattleFigure*& taken = goes_first(*a, *b) ? a : b;
        *tail = taken;
        tail = &taken->next_;
        taken = taken->next_;
    }
    *tail = a != nullptr ? a : b;
    return head;
}
