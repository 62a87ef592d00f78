#pragma once

// What the encounter rules read of the story's progress: the story stage (0 to 8), the cave
// stage (0 to 7, the highest spell learned) and how many of an item the hero carries. Each
// starts at the hero state's own rule; a test may point one elsewhere.
struct StoryProgress {
    int (*story_stage)();
    int (*cave_stage)();
    int (*item_count)(int item);

    bool carries(int item) const { return item_count(item) > 0; }
};

extern StoryProgress story_progress;

// Points every reader back at the hero state.
void reset_story_progress();
