/*
 * Binds the progress readers to the hero-state functions, initially and on reset.
 */
#include "battle/story_progress.h"

#include "state/hero_state.h"
#include "state/inventory.h"

StoryProgress story_progress = { story_stage, cave_stage, item_count };

void reset_story_progress() { story_progress = { story_stage, cave_stage, item_count }; }
