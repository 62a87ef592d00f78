#include "gametypes/session_runs.h"

#include "shell/screens/run_state.h"
#include "shell/windows/message_box.h"

namespace {

// Until the sessions exist, starting a game says so and the menu comes back.
void say_game_cannot_start()
{
    static MessageBox cannot_start_box("This game type cannot start yet.");
    cannot_start_box.open_over(current_screen);
}

}

void play_story_session(const StoryGameType&, const SaveSlotRecord&) { say_game_cannot_start(); }

void play_storyless_session(const StorylessGameType&, const SaveSlotRecord&) { say_game_cannot_start(); }

void start_storyless_session(const StorylessGameType&) { say_game_cannot_start(); }
