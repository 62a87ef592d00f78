/*
 * Ends a session in stages: a yes at the quit prompt opens the farewell over the prompt's parent,
 * so the fade starts from the screen below the prompt, and closing the farewell ends the session.
 */
#include "world/farewell_window.h"

#include "shell/screens/blank_screen.h"

FarewellWindow::FarewellWindow(const char* message)
    : MessageBox(message)
{
}

void FarewellWindow::open_over(Screen* below)
{
    MessageBox::open_over(below);
    fade.present_transition_pair(below, this, &blank_screen);
}

void FarewellWindow::close()
{
    // A close that comes while the fade is still current is ignored.
    if (current_screen == this)
        (void)end_session();
}

void FarewellWindow::draw()
{
    blank_screen.draw();
    draw_window();
}

SaveQuitPrompt::SaveQuitPrompt()
    : YesNoPrompt("Game saved.  Quit?")
{
}

void SaveQuitPrompt::on_yes()
{
    if (current_screen == this)
        farewell.open_over(parent);
}

void SaveErrorBox::on_char(int character)
{
    if (character == ' ' || character == 27)
        close();
}
