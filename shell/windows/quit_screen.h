#pragma once

#include "shell/screens/transition_screen.h"
#include "shell/windows/message_box.h"

// A message on a black screen that ends the session. It is reached through a fade to black of
// 120 ticks from the screen it is opened over; then SPACE or ESC writes the settings file and
// leaves the game (end_session).
class QuitScreen : public MessageBox {
public:
    static constexpr int32_t fade_ticks = 120;

    explicit QuitScreen(const char* message);

    // Made current over the screen, then covered by the fade from that screen to black.
    void open_over(Screen* below) override;
    void close() override;
    // Black instead of the parent, then the message box.
    void draw() override;

    BlendTransition fade { fade_ticks };
};
