#pragma once

#include "shell/windows/long_text_window.h"

// A story conversation that hands over to a follow-up (a menu or a prompt) once it is
// read: on closing, the follow-up opens over the conversation's parent and takes its
// place. The conversation makes its text at every opening (refill). ESC does nothing.
class ConversationWindow : public LongTextWindow {
public:
    // SPACE as in every text window; the SPACE that closes the window opens the follow-up.
    void on_char(int character) override;
    void close() override;
    void first_page() override;
    // Opens the follow-up over the parent.
    void extra() override;

    ModalScreen* follow_up = nullptr;
    // Set by closing; cleared at every opening.
    int closed = 0;
};

// A story question: as soon as its last page is revealed the follow-up opens over it,
// and when the follow-up has closed the question closes itself. Without a follow-up it
// waits for SPACE on its last page like any text window.
class QuestionTextWindow : public LongTextWindow {
public:
    void update() override;
    void first_page() override;
    // Opens the follow-up over this window.
    void extra() override;

    ModalScreen* follow_up = nullptr;
    // Set when the follow-up opened; cleared at every opening.
    int closed = 0;
};
