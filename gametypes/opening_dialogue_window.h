#pragma once

#include "shell/windows/long_text_window.h"

// What the hero's mother says when a new story game begins, four pages turned with SPACE.
class OpeningDialogueWindow final : public LongTextWindow {
public:
    void refill() override;
};
