/*
 * Defines the shared world pointer, null until a session publishes its world.
 */
#include "world/hero_world.h"

HeroWorld* hero_world = nullptr;
