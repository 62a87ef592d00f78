/*
 * Computes where a short text stands and how it glides there. The resting place comes from the
 * host, the anchor or the base position, the target corrects it, and x() and y() blend from the
 * start point to that target by step. Targets are worked out afresh on each call, so a moving
 * anchor carries the item along.
 */
#include "shell/windows/eased_text_item.h"

#include <cmath>
#include <cstdint>

namespace {

// Null counts as empty. A high byte right before the terminator ends the scan, so the two-byte
// advance cannot jump past the end. At 24 and 6, two characters and a space give 54.
int measure(const char* text, int per_character, int per_space)
{
    int length = 0;
    for (const char* p = text; p && *p != 0;) {
        if (static_cast<uint8_t>(*p) >= 0x80 && p[1] != 0) {
            length += per_character;
            p += 2;
        } else if (*p == ' ') {
            length += per_space;
            ++p;
        } else {
            break;
        }
    }
    return length;
}

// The fraction of a quarter turn that a move has made by its step.
constexpr double pi = 3.14159265358979323846;

double move_angle(int step, int step_count) { return static_cast<double>(step) / step_count * pi * 0.5; }

} // namespace

int eased_text_length(const char* text) { return measure(text, 24, 6); }

int caption_text_length(const char* text) { return measure(text, 48, 12); }

int EasedTextItem::x() const
{
    const int target = target_x();
    if (!is_moving())
        return target;
    // At step 1 of 10 the angle is 9 degrees: from 0 to 100, x has reached 2 while y is already at
    // 15.
    return target - static_cast<int>(std::cos(move_angle(step, step_count())) * (target - start_x));
}

int EasedTextItem::y() const
{
    const int target = target_y();
    if (!is_moving())
        return target;
    return start_y + static_cast<int>((target - start_y) * std::sin(move_angle(step, step_count())));
}

void EasedTextItem::attach_to_host(ScreenWidget* new_host)
{
    host = new_host;
    anchor = nullptr;
}

void EasedTextItem::start_move()
{
    // Both coordinates are read before step and host change, because x() and y() depend on them. A
    // move cut short thus continues from its current point.
    start_x = x();
    start_y = y();
    step = 1;
    host = nullptr;
}

void EasedTextItem::anchor_to(ScreenWidget* widget)
{
    // Has to come first: it reads the present position through the old anchor and offsets.
    start_move();
    anchor = widget;
    offset_x = default_offset_x();
    offset_y = default_offset_y();
}

void EasedTextItem::place_at(int new_x, int new_y)
{
    start_move();
    base_x = new_x;
    base_y = new_y;
    anchor = nullptr;
    offset_x = place_offset_x();
    offset_y = place_offset_y();
}

void EasedTextItem::set_offset(int dx, int dy)
{
    offset_x = dx;
    offset_y = dy;
}

int EasedTextItem::resting_x() const
{
    if (host)
        return host->x();
    return (anchor ? anchor->x() : base_x) + offset_x - width() / 2;
}

int EasedTextItem::resting_y() const
{
    if (host)
        return host->y();
    return (anchor ? anchor->y() : base_y) + offset_y;
}

int EasedTextItem::target_x() const
{
    const int rest = resting_x();
    if (!anchor || anchor->left() >= rest + width() / 2)
        return rest;
    // With width 48, anchor left 100 and rest 90, the right edge would be 114, so x becomes 52.
    return anchor->left() - width();
}

int EasedTextItem::target_y() const
{
    // An item that would stand above the frame rests with its top at the frame's top edge.
    const int rest = resting_y();
    return rest - height() < 0 ? height() : rest;
}

bool EasedTextItem::is_moving() const { return !host && step < step_count(); }

void EasedTextItem::draw() { draw_at(x(), y()); }

void EasedTextItem::advance()
{
    if (is_moving())
        ++step;
}

void EasedTextItem::set_text(const char* new_text) { text = new_text; }
