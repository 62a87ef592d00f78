/*
 * Handles the camp prompt's yes and the keys that close the save-error box.
 */
#include "world/rest_windows.h"

SaveQuitPrompt::SaveQuitPrompt()
    : YesNoPrompt("Game saved.  Quit?")
{
}

void SaveQuitPrompt::on_yes()
{
    // The farewell opens over the parent, so the prompt is not the screen beneath it.
    if (current_screen == this)
        farewell.open_over(parent);
}

void SaveErrorBox::on_char(int character)
{
    if (character == ' ' || character == 27)
        close();
}
