#pragma once

class WorldScreen;

// Links the session's world screen with the rest of the game: the items, tools and rests ask it
// where the hero stands and place their requests on it, the shell's lists read its map and the
// hero's facing, and its keys open the in-game menu (ESC), select the next tool (TAB) and use
// the selected one (ENTER).
void attach_world_screen(WorldScreen& screen);
// Unlinks it at the end of the session.
void detach_world_screen();

// Continues a saved story game: the rent rule, the hero at the rest place facing down, then the
// waking rules with their messages. False when the save named a map the world lacks (the hero
// then wakes where the world stood him).
bool resume_and_wake(WorldScreen& screen);
