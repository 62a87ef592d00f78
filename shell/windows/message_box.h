#pragma once

#include "shell/screens/window.h"

// Cells of the widest box that fits the 800-pixel frame with its border.
constexpr int max_message_cells = 48;

// The x of the frame of a box of that many cells centred on x 400; never left of the
// frame.
int centred_box_x(int cells);

// One line of text in a box centred on the screen; SPACE or ESC closes it. The box
// does not own its text and shows whatever the text holds when it is drawn.
class MessageBox : public Window {
public:
    explicit MessageBox(const char* text = nullptr);

    void on_char(int character) override;
    void draw_window() override;

    const char* text;
};

// A message box that hands over to a follow-up screen instead of returning: closing it
// opens the follow-up over the box's parent (the box's callback is not run).
class ChainedMessageBox : public MessageBox {
public:
    explicit ChainedMessageBox(const char* text = nullptr);

    void close() override;

    ModalScreen* follow_up = nullptr;
};
