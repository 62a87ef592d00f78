/*
 * Turns SDL key events into calls on a screen and runs the global keys for help, screenshots,
 * window size, full screen, scanlines and quitting. A KeyEventScope has to be open around the
 * handlers: the first one to call handle_key_down stores in the shared press record whether the
 * press is plain or a hotkey, and later ones read that instead of deciding again. Plain presses
 * reach the screen as a key and as a translated character. The direction functions work apart from
 * events, from the settings, the key state and direction_buttons.
 */
#include "shell/screens/keyboard.h"

#include "base/seams.h"
#include "shell/screens/run_state.h"
#include "shell/screens/screen.h"
#include "shell/video/display.h"
#include "shell/video/screenshot.h"
#include "state/settings.h"

#include <cstring>

int held_key = 0;
uint32_t tick_counter = 0;
uint32_t last_repeat_tick = 0;
// Indexed by direction number 1 to 4; nonzero counts as held in held_direction.
int direction_buttons[5] = {};
int direction_repeat_count = 0;

namespace {

bool dvorak_layout() { return settings.dvorak_layout(); }
bool punctuation_as_apostrophe() { return settings.apostrophe_switch(); }
bool left_hand_esdf() { return settings.esdf_keys(); }
bool right_hand_hjkl() { return settings.hjkl_keys(); }

// Keys of directions 1..4 (left, down, up, right); entry 0 unused.
constexpr int wasd_keys[5] = { 0, 'a', 's', 'w', 'd' };
constexpr int esdf_keys[5] = { 0, 's', 'd', 'e', 'f' };
constexpr int ijkl_keys[5] = { 0, 'j', 'k', 'i', 'l' };
constexpr int hjkl_keys[5] = { 0, 'h', 'j', 'k', 'l' };
constexpr int arrow_keys[5] = { 0, SDLK_LEFT, SDLK_DOWN, SDLK_UP, SDLK_RIGHT };

const int* left_hand_keys() { return left_hand_esdf() ? esdf_keys : wasd_keys; }
const int* right_hand_keys() { return right_hand_hjkl() ? hjkl_keys : ijkl_keys; }

// Starts at 1, so a key of 0 never matches the unused entry.
Direction direction_in(const int* keys, int key)
{
    for (int number = 1; number <= 4; ++number)
        if (keys[number] == key)
            return direction_from_number(number);
    return Direction::none;
}

// How the press being handled was classified by its first handler.
struct PressState {
    const void* event = nullptr;
    bool classified = false;
    bool plain = false;
};
PressState press;

bool has_ctrl(int modifiers) { return (modifiers & KMOD_CTRL) != 0; }

void run_window_size_key(int size)
{
    // In full screen the size number may match already, yet the mode change is still made.
    if (!is_fullscreen() && window_size_index == size)
        return;
    if (!set_window_size(size))
        quit_game();
}

// From the largest window the next step up is full screen, and from full screen the key leads to
// the largest window size. changed stays true when there is no step to take, so only a failed mode
// change quits.
void run_larger_window_key()
{
    const int largest = largest_window_size();
    bool changed = true;
    if (is_fullscreen()) {
        changed = set_window_size(largest);
    } else if (window_size_index < largest) {
        const int next = next_window_size(window_size_index);
        if (next != window_size_index)
            changed = set_window_size(next);
    } else {
        changed = toggle_fullscreen();
    }
    if (!changed)
        quit_game();
}

void run_smaller_window_key()
{
    bool changed = true;
    if (is_fullscreen()) {
        changed = set_window_size(largest_window_size());
    } else {
        const int previous = previous_window_size(window_size_index);
        if (previous != window_size_index)
            changed = set_window_size(previous);
    }
    if (!changed)
        quit_game();
}

// At most one action runs. Keys 1 to 8 give the size number directly, '6' - '0' = 6, and 0 is a
// second key for size 4. Ctrl+Q needs no hotkey modifier.
void run_hotkeys(const Screen& screen, int key, int modifiers)
{
    const auto modifier = [&] { return screen.hotkey_modifier_held(modifiers); };
    if (modifier() && key == SDLK_RETURN) {
        if (!toggle_fullscreen())
            quit_game();
    } else if (modifier() && key >= '1' && key <= '8') {
        run_window_size_key(key - '0');
    } else if (modifier() && key == '0') {
        run_window_size_key(4);
    } else if (modifier() && key == '9') {
        scanlines_enabled = scanlines_enabled == 0 ? 1 : 0;
    } else if (modifier() && key == '=') {
        run_larger_window_key();
    } else if (modifier() && key == '-') {
        run_smaller_window_key();
    } else if (modifier() && key == SDLK_F4) {
        quit_game();
    } else if (has_ctrl(modifiers) && key == 'q') {
        quit_game();
    }
}

}

LayoutTables::LayoutTables()
{
    // Paired by position, so both strings need the same length: the key s gives o. Keys not listed
    // keep 0, which translate_key_char takes as unmapped.
    const char* qwerty = "qwertyuiop[]\\asdfghjkl;'zxcvbnm,./";
    const char* dvorak = "',.pyfgcrl/=\\aoeuidhtns-;qjkxbmwvz";
    for (size_t i = 0; qwerty[i]; ++i)
        dvorak_map[static_cast<unsigned char>(qwerty[i])] = static_cast<unsigned char>(dvorak[i]);
    for (int i = 0; i < 128; ++i)
        apostrophe_map[i] = static_cast<unsigned char>(i);
    // Hyphen, underscore and the apostrophe itself are not listed and stay as they are.
    for (const char* c = "`~!@#$%^&*()=+[{]}\\|;:\",<.>/?"; *c; ++c)
        apostrophe_map[static_cast<unsigned char>(*c)] = '\'';
}

int LayoutTables::translate_key_char(int key, int unicode) const
{
    // Ignores unicode, so a key-down and its key-up give the same character. The result passes
    // through apostrophe_map whatever the switch says: w becomes a comma and then an apostrophe.
    if (dvorak_layout()) {
        // Works on key symbols: shifted letters stay lower case.
        if (key >= 0 && key < 128 && dvorak_map[key] != 0)
            return apostrophe_map[dvorak_map[key]];
        return key;
    }
    // Space, control characters and the 0 of a key-up fall through to the key symbol.
    if (unicode >= 33 && unicode <= 126)
        return punctuation_as_apostrophe() ? apostrophe_map[unicode] : unicode;
    if (key >= 33 && key <= 126)
        return apostrophe_map[key];
    return key;
}

const LayoutTables layout_tables;

int translate_key_char(int key, int unicode) { return layout_tables.translate_key_char(key, unicode); }

bool hotkey_modifier_active(int modifiers)
{
    if (alt_modifier_stale == 0 && (modifiers & KMOD_ALT) != 0)
        return true;
    if (meta_modifier_stale != 0)
        return false;
    return (modifiers & KMOD_META) != 0;
}

Direction direction_of_key(int key)
{
    // The left-hand set is tried first, then the right-hand set, then the arrows. The settings
    // decide the meaning: j is left with IJKL and down with HJKL.
    if (const Direction direction = direction_in(left_hand_keys(), key); is_direction(direction))
        return direction;
    if (const Direction direction = direction_in(right_hand_keys(), key); is_direction(direction))
        return direction;
    return direction_in(arrow_keys, key);
}

Direction direction_of_key_left_only(int key)
{
    if (const Direction direction = direction_in(left_hand_keys(), key); is_direction(direction))
        return direction;
    return direction_in(arrow_keys, key);
}

bool key_is_down(int key)
{
    int count = 0;
    const uint8_t* state = key_state_reader(&count);
    return state && key >= 0 && key < count && state[key] != 0;
}

bool direction_key_down(Direction direction)
{
    if (!is_direction(direction))
        return false;
    return direction_key_down_left_only(direction)
        || key_is_down(right_hand_keys()[direction_number(direction)]);
}

bool direction_key_down_left_only(Direction direction)
{
    if (!is_direction(direction))
        return false;
    const int number = direction_number(direction);
    return key_is_down(arrow_keys[number]) || key_is_down(left_hand_keys()[number]);
}

Direction held_direction(bool left_only)
{
    // Button and keys of one direction are tested together, so a held left key wins over a set
    // button for right.
    for (const Direction direction : { Direction::left, Direction::right, Direction::down, Direction::up }) {
        if (direction_buttons[direction_number(direction)] != 0)
            return direction;
        if (left_only ? direction_key_down_left_only(direction) : direction_key_down(direction))
            return direction;
    }
    return Direction::none;
}

void (*help_opener)() = nullptr;

KeyEventScope::KeyEventScope(const SDL_Event* event)
{
    // An earlier scope already owns this event, so this one leaves press alone and its destructor
    // does nothing.
    if (press.event == event)
        return;
    owner_ = true;
    saved_event_ = press.event;
    saved_classified_ = press.classified;
    saved_plain_ = press.plain;
    press = PressState {};
    press.event = event;
}

// Scopes have to end in reverse order, as local objects do, for the saved state to fit.
KeyEventScope::~KeyEventScope()
{
    if (!owner_)
        return;
    press.event = saved_event_;
    press.classified = saved_classified_;
    press.plain = saved_plain_;
}

void handle_key_down(Screen& screen, const SDL_KeyboardEvent& event)
{
    const int key = event.keysym.sym;
    const int modifiers = event.keysym.mod;
    // The first handler of a press runs its global keys; handlers further out
    // (the parents of a child that passed the key on) only deliver it.
    const bool first = !press.classified;

    if (key == SDLK_F1 && first && help_opener)
        help_opener();

    if (key == SDLK_LALT || key == SDLK_RALT)
        alt_modifier_stale = 0;
    if (key == SDLK_LMETA || key == SDLK_RMETA)
        meta_modifier_stale = 0;

    // Kept for the whole press because a hotkey can change the window, which makes the modifiers
    // stale; a second test could then take the same press for a plain one.
    if (first) {
        press.classified = true;
        press.plain = !has_ctrl(modifiers) && !screen.hotkey_modifier_held(modifiers);
    }

    if (press.plain) {
        if (key == SDLK_F2) {
            if (first)
                (void)write_screenshot(); // a failed screenshot changes nothing else
            held_key = 0;
            return;
        }
        // Only the two Shift bits are passed on.
        screen.on_key_down(key, modifiers & 3);
        screen.on_char(translate_key_char(key, event.keysym.unicode));
        return;
    }

    // A hotkey reaches no screen and does not repeat.
    held_key = 0;
    // Run again by a parent, a toggle such as full screen would undo itself.
    if (first)
        run_hotkeys(screen, key, modifiers);
}

void handle_key_up(Screen& screen, const SDL_KeyboardEvent& event)
{
    const int modifiers = event.keysym.mod;
    // Judged by the modifiers held at release, not by how the press was classified.
    if (has_ctrl(modifiers) || screen.hotkey_modifier_held(modifiers))
        return;
    screen.on_key_up(event.keysym.sym);
    screen.on_char_up(translate_key_char(event.keysym.sym, 0));
}
