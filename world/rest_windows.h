#pragma once

#include "shell/windows/quit_screen.h"
#include "shell/windows/write_error_screen.h"
#include "shell/windows/yes_no_prompt.h"

// "Game saved.  Quit?" after a camp rest: yes says goodbye over the screen below the prompt and
// ends the session; no goes on playing.
class SaveQuitPrompt : public YesNoPrompt {
public:
    SaveQuitPrompt();

    void on_yes() override;

    QuitScreen farewell { "Thanks for playing.  Come back soon!" };
};

// The write-error box shown when a rest could not write its save: SPACE or ESC closes it and play
// goes on (the session does not end, so the hero can rest again).
class SaveErrorBox : public WriteErrorScreen {
public:
    void on_char(int character) override;
};
