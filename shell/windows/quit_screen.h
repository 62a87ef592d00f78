#pragma once

#include "shell/windows/message_box.h"

// A message on a black screen that ends the session: SPACE or ESC writes the settings file
// and leaves the game (end_session).
class QuitScreen : public MessageBox {
public:
    explicit QuitScreen(const char* message);

    void close() override;
    // Black instead of the parent, then the message box.
    void draw() override;
};
