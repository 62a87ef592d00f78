#pragma once

#include "base/direction.h"
#include "shell/screens/screen.h"

// Told when a screen it waits on closes.
class CompletionCallback {
public:
    virtual void resume(Screen* source) = 0;

protected:
    ~CompletionCallback() = default;
};

// A screen that reads the direction keys: its key-downs and key-ups set and clear the
// direction buttons, and its update clears them and repeats a held direction. The world
// screen is one; it is made current directly and never opened over another screen.
class DirectionKeyScreen : public Screen {
public:
    DirectionKeyScreen();

    void on_key_down(int key, int shift) override;
    void on_key_up(int key) override;
    void update() override;
    void enter() override;

    // True for screens that read only the left-hand direction keys and the arrows.
    virtual bool uses_alternate_keys() const;
    virtual Direction direction_of_key(int key) const;
    virtual void on_direction_repeat(Direction direction);
};

// A screen opened over another: it remembers the screen below (its parent) and tells a
// callback when it closes.
class ModalScreen : public DirectionKeyScreen {
public:
    // Makes this screen current over below; clears the callback.
    virtual void open_over(Screen* below);
    // Only when this screen is current: makes the parent current, then tells the callback.
    virtual void close();

    Screen* parent = nullptr;
    CompletionCallback* callback = nullptr;
};
