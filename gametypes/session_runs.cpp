#include "gametypes/session_runs.h"

// The sessions are not built yet: each run returns at once.

void play_story_session(const StoryGameType&, const SaveSlotRecord&) { }

void play_storyless_session(const StorylessGameType&, const SaveSlotRecord&) { }

void start_storyless_session(const StorylessGameType&) { }
