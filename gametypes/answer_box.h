#pragma once

#include "shell/screens/screen.h"

// A screen that takes one typed answer, held as a child of the screen that
// asks. Its key handlers call mark_input_taken for the keys they use, so the
// screen holding it does not handle those keys too.
class AnswerBox : public Screen {
public:
    bool takes_input() const override;
    void handle_event(const SDL_Event* event) override;
    virtual void mark_input_taken();

protected:
    int input_taken = 0;
};
