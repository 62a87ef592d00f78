#pragma once

#include "shell/screens/modal_screen.h"

// Grass tiles of 40 pixels with a path across, so that frames and text stand out as they do
// over the world.
class GrassScene : public ModalScreen {
public:
    void draw() override;
};
