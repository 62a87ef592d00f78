/*
 * Clears the flag before each event, so takes_input reports on the latest event alone.
 */
#include "gametypes/answer_box.h"

bool AnswerBox::takes_input() const { return input_taken != 0; }

void AnswerBox::handle_event(const SDL_Event* event)
{
    input_taken = 0;
    Screen::handle_event(event);
}

void AnswerBox::mark_input_taken() { input_taken = 1; }
