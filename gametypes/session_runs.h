#pragma once

class Screen;
class StoryGameType;
class StorylessGameType;
struct SaveSlotRecord;

// The three ways a session runs. Each runs the whole session inside the call and returns when
// it has ended, with no current screen; the main loop then builds a new start menu. A session
// that cannot run (the world data file is missing or damaged, the set-up failed, the study
// logs cannot be opened) tears down what it built and leaves a one-line message box open over
// the screen that was current when it was called.

// The story of a story game type, with the hero state of the record's save number.
void play_story_session(const StoryGameType& game_type, const SaveSlotRecord& record);
// The storyless forest for a saved game: a fresh hero, the record's study log.
void play_storyless_session(const StorylessGameType& game_type, const SaveSlotRecord& record);
// The storyless forest without a saved game (no save number, no study log).
void start_storyless_session(const StorylessGameType& game_type);

// Set once the key caps of the on-screen kana keyboard are drawn: the first session of a
// program run draws them.
extern bool key_caps_prepared;

// The fade from black that opens every session: 30 thirtieths of a second.
constexpr int session_fade_ticks = 120;
constexpr unsigned session_fade_colour = 0xFF000000;

// The texts of the boxes that refuse a session.
constexpr const char* world_file_refusal = "Error:  Can't read the world file jad.wad.";
constexpr const char* set_up_refusal = "Error:  Can't set up the study material.";
constexpr const char* study_logs_refusal = "Error:  Can't open the study logs.";
