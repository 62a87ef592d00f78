#pragma once

class MessageBox;

// The world's one-line messages: one box per text, built on first use and reused.
MessageBox& world_message_box(const char* text);
// Opens the message of that text over the current screen.
void show_world_message(const char* text);
