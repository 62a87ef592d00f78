#pragma once

#include "shell/screens/transition_screen.h"
#include "shell/windows/message_box.h"
#include "shell/windows/write_error_screen.h"
#include "shell/windows/yes_no_prompt.h"

// The message that ends a session after a rest: the screen below fades to black over 120 ticks,
// then the message shows in its box on black; SPACE or ESC writes the settings file and ends the
// session.
class FarewellWindow : public MessageBox {
public:
    static constexpr int32_t fade_ticks = 120;

    explicit FarewellWindow(const char* message);

    // Current over the screen, entered; then the fade from a snapshot of the screen to black is
    // current, with this window as its target.
    void open_over(Screen* below) override;
    void close() override;
    // Black instead of the parent, then the message box.
    void draw() override;

    BlendTransition fade { fade_ticks };
};

// "Game saved.  Quit?" after a camp rest: yes says goodbye over the screen below the prompt and
// ends the session; no goes on playing.
class SaveQuitPrompt : public YesNoPrompt {
public:
    SaveQuitPrompt();

    void on_yes() override;

    FarewellWindow farewell { "Thanks for playing.  Come back soon!" };
};

// The write-error box shown when a rest could not write its save: SPACE or ESC closes it and play
// goes on (the session does not end, so the hero can rest again).
class SaveErrorBox : public WriteErrorScreen {
public:
    void on_char(int character) override;
};
