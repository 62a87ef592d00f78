#pragma once

#include "shell/screens/screen.h"

// The bottom of the screen stack: made current directly at start-up, with the
// start menu and the write-error window opened over it.
class LoadingScreen : public Screen {
public:
    static constexpr const char* loading_text = "Loading ...";
    static constexpr const char* ready_text = "Ready!";
    static constexpr const char* version_format = "Version: %s";
    static constexpr const char* build_name = "Build 158";
    static constexpr int status_y = 464;
    static constexpr int version_y = 496;

    // Clears loading: the screen shows "Ready!" from then on.
    void update() override;
    void draw() override;

    int loading = 1;
};

// The title picture with the status and version lines.
void draw_loading_screen(const LoadingScreen& screen);
