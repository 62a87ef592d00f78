#pragma once

class WorldScreen;

// The world screen of the running session; null between sessions. Only the session runs
// write it.
extern WorldScreen* current_world;

// The current story variant: 1 to 5 in a story session, 0 in a storyless one and before the
// first session. Only the session runs set it.
int story_variant();
void set_story_variant(int variant);
