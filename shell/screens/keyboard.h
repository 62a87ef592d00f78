#pragma once

#include "base/direction.h"

#include <SDL/SDL.h>

#include <cstdint>

class Screen;

// Key repeat state, shared by every screen: the key held since its key-down, the ticks
// counted since then and the tick of the last repeat.
extern int held_key;
extern uint32_t tick_counter;
extern uint32_t last_repeat_tick;
// Entry d (1 left, 2 down, 3 up, 4 right) is set from a direction key-down until its key-up
// or the next update of a modal screen; entry 0 is unused.
extern int direction_buttons[5];
extern int direction_repeat_count;

// The qwerty-to-Dvorak letter map and the punctuation-to-apostrophe map,
// 128 entries each, indexed by key symbol or character.
class LayoutTables {
public:
    LayoutTables();
    virtual ~LayoutTables() = default;
    // The character handed to on_char and on_char_up for key symbol key with
    // Unicode value unicode (0 on key-ups).
    virtual int translate_key_char(int key, int unicode) const;

private:
    unsigned char dvorak_map[128] = {};
    unsigned char apostrophe_map[128] = {};
};

extern const LayoutTables layout_tables;
int translate_key_char(int key, int unicode);

// Alt (unless stale), else Meta (unless stale).
bool hotkey_modifier_active(int modifiers);

// The direction of a key under the key sets the settings choose; none for other keys.
Direction direction_of_key(int key);
// The same with the left-hand keys and the arrows only.
Direction direction_of_key_left_only(int key);
bool key_is_down(int key);
bool direction_key_down(Direction direction);
bool direction_key_down_left_only(Direction direction);
// The first of left, right, down, up whose button is set or whose key is down; left_only
// counts the left-hand keys and the arrows only.
Direction held_direction(bool left_only);

// Opens the controls help for F1; set by the program at start (none: F1 does nothing).
extern void (*help_opener)();

// One key event may pass through several nested handlers (a child, then its
// parent). The scope of the first handler of an event owns its classification,
// so that the global keys of one press act once and every handler classifies
// the press alike. Another event handled meanwhile (by a frame loop run inside
// a handler) gets a classification of its own, and the outer one comes back.
class KeyEventScope {
public:
    explicit KeyEventScope(const SDL_Event* event);
    ~KeyEventScope();
    KeyEventScope(const KeyEventScope&) = delete;
    KeyEventScope& operator=(const KeyEventScope&) = delete;

private:
    bool owner_ = false;
    const void* saved_event_ = nullptr;
    bool saved_classified_ = false;
    bool saved_plain_ = false;
};

// The key-down and key-up steps of Screen::handle_event after its children.
void handle_key_down(Screen& screen, const SDL_KeyboardEvent& key);
void handle_key_up(Screen& screen, const SDL_KeyboardEvent& key);
