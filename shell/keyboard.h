#pragma once

#include <SDL/SDL.h>

class Screen;
class ModalScreen;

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

// Set by every change of window size or full screen; cleared by the next
// key-down of that modifier key. A stale modifier is no hotkey modifier.
extern int alt_modifier_stale;
extern int meta_modifier_stale;

// Alt (unless stale), else Meta (unless stale).
bool hotkey_modifier_active(int modifiers);

// Directions: 1 left, 2 down, 3 up, 4 right; 0 none.
int direction_of_key(int key);
int direction_of_key_left_only(int key);
bool key_is_down(int key);
bool direction_key_down(int direction);
bool direction_key_down_left_only(int direction);
// The first of left, right, down, up whose button is set or whose key is down;
// screen may be null (all key sets count then).
int held_direction(const ModalScreen* screen);

int opposite_direction(int direction);
int turn_left(int direction);
int turn_right(int direction);
bool is_horizontal(int direction);
bool is_vertical(int direction);
int direction_dx(int direction, int distance);
int direction_dy(int direction, int distance);

// Writes the frame of draw_target as "screenshot.bmp"; true when written.
bool write_screenshot();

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
