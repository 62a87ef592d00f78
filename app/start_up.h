#pragma once

// Takes "-fullscreen" or "-triplebuffer" when it is the only argument.
void read_command_line(int argument_count, const char* const* arguments);

// Starts everything, runs loop, shuts down; false when SDL or the interface
// data file could not be started.
[[nodiscard]] bool start_up(void (*loop)());
// The write check, then start-menu runs until quit.
void main_loop();
// True when the settings file could be written; otherwise shows why and runs
// frames until the user quits.
[[nodiscard]] bool check_writable();
