/*
 * Tracks held direction keys for a screen and stacks modal screens over one another. Key events
 * set and clear the shared direction buttons; each update clears them again, reads the keyboard
 * through held_direction and counts the ticks a direction stays held. A modal screen links to the
 * one below on opening and hands current_screen back to it on closing.
 */
#include "shell/screens/modal_screen.h"

#include "shell/screens/keyboard.h"

#include <algorithm>
#include <iterator>

DirectionKeyScreen::DirectionKeyScreen()
{
    std::fill(std::begin(direction_buttons), std::end(direction_buttons), 0);
}

void DirectionKeyScreen::on_key_down(int key, int)
{
    const Direction direction = direction_of_key(key);
    if (is_direction(direction)) {
        direction_repeat_count = 0;
        direction_buttons[direction_number(direction)] = 1;
    }
}

void DirectionKeyScreen::on_key_up(int key)
{
    const Direction direction = direction_of_key(key);
    if (is_direction(direction))
        direction_buttons[direction_number(direction)] = 0;
}

void DirectionKeyScreen::update()
{
    std::fill(std::begin(direction_buttons), std::end(direction_buttons), 0);
    // With the buttons cleared this reads the keyboard state alone.
    const Direction direction = held_direction(uses_alternate_keys());
    if (is_direction(direction))
        ++direction_repeat_count;
    else
        direction_repeat_count = 0;
    // The first repeat comes at count 31, then at 47, 63 and so on: at 120 ticks a second, after
    // about 258 ms and then every 133 ms.
    if (is_direction(direction) && direction_repeat_count > 16 && direction_repeat_count % 16 == 15)
        on_direction_repeat(direction);
}

void DirectionKeyScreen::enter()
{
    std::fill(std::begin(direction_buttons), std::end(direction_buttons), 0);
    Screen::enter();
}

bool DirectionKeyScreen::uses_alternate_keys() const { return false; }

Direction DirectionKeyScreen::direction_of_key(int key) const
{
    return uses_alternate_keys() ? direction_of_key_left_only(key) : ::direction_of_key(key);
}

void DirectionKeyScreen::on_direction_repeat(Direction) { }

void ModalScreen::open_over(Screen* below)
{
    parent = below;
    callback = nullptr;
    current_screen = this;
    enter();
}

void ModalScreen::close()
{
    if (current_screen != this)
        return;
    // The parent is current before resume runs, so a screen that the callback opens stays on top.
    current_screen = parent;
    if (callback)
        callback->resume(this);
    // A callback set during resume is dropped with the old one.
    callback = nullptr;
}
