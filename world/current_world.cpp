#include "world/current_world.h"

WorldScreen* current_world = nullptr;

namespace {

int current_story_variant = 0;

}

int story_variant() { return current_story_variant; }

void set_story_variant(int variant) { current_story_variant = variant; }
