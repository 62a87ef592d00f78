#pragma once

class Screen;

// Top of the screen stack; null while a session or the program is ending.
extern Screen* current_screen;
// The screen the last frame showed; a different current screen is drawn at once.
extern Screen* last_drawn_screen;
// Set when the running session ends; nested frame loops stop on it.
extern int session_ended;
// Set when the program quits; every frame loop stops on it.
extern int quit_requested;

// Writes the settings file and ends the running session; returns the write's result.
bool end_session();
// end_session, then the program quits.
bool quit_game();
