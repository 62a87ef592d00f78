/*
 * Rebuilds the mother's speech from nothing at each refill, so that repeated calls do not pile up
 * text.
 */
#include "gametypes/opening_dialogue_window.h"

void OpeningDialogueWindow::refill()
{
    clear_lines();
    // The three null entries divide the text into its four pages.
    add_text("So it's agreed?")
        .add_text(nullptr)
        .add_text("You'll go out into the world to sell the potatoes at market, and I'll take care of things "
                  "here.")
        .add_text(nullptr)
        .add_text("Breakfast's on the fire.")
        .add_text("Come back for meals whenever you're hungry.")
        .add_text(nullptr)
        .add_text("Try to get a good price.")
        .add_text("Good luck!");
}
