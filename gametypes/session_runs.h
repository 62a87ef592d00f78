#pragma once

class StoryGameType;
class StorylessGameType;
struct SaveSlotRecord;

// The three ways a session runs. Each runs the whole session inside the call and returns when
// it has ended; the main loop then builds a new start menu.

// The story of a story game type, with the hero state of the record's save number.
void play_story_session(const StoryGameType& game_type, const SaveSlotRecord& record);
// The storyless forest for a saved game: a fresh hero, the record's study log.
void play_storyless_session(const StorylessGameType& game_type, const SaveSlotRecord& record);
// The storyless forest without a saved game (no save number, no study log).
void start_storyless_session(const StorylessGameType& game_type);
