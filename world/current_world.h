#pragma once

class WorldScreen;

// The world screen of the running session; null between sessions. Only the session runs
// write it.
extern WorldScreen* current_world;
