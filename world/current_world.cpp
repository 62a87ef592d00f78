/*
 * Defines the shared pointer, which stays null until a session sets it.
 */
#include "world/current_world.h"

WorldScreen* current_world = nullptr;
