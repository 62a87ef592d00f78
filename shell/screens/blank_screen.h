#pragma once

#include "shell/screens/screen.h"

// A screen that draws black. Never made current: it is drawn into the snapshot of a
// transition as the cover of a fade to black.
class BlankScreen : public Screen {
public:
    void draw() override;
};

extern BlankScreen blank_screen;
