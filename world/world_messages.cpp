/*
 * Keeps one message box per distinct text, compared by content, and opens it on request.
 */
#include "world/world_messages.h"

#include "shell/screens/run_state.h"
#include "shell/windows/message_box.h"

#include <cstring>
#include <memory>
#include <vector>

MessageBox& world_message_box(const char* text)
{
    // Boxes are held by pointer, so references already handed out stay valid when the vector
    // grows.
    static std::vector<std::unique_ptr<MessageBox>> boxes;
    for (const auto& box : boxes)
        if (std::strcmp(box->text, text) == 0)
            return *box;
    boxes.push_back(std::make_unique<MessageBox>(text));
    return *boxes.back();
}

void show_world_message(const char* text) { world_message_box(text).open_over(current_screen); }
