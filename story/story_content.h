#pragma once

#include "world/map_content.h"

// The story's content of every map, built from the compiled script tables: each object of the
// map whose presence tests hold, in build order, with its script and windows as its own members.
class StoryContent final : public MapContent {
public:
    void create_objects(const Map& map, std::vector<std::unique_ptr<MapObject>>& objects) override;
};

extern StoryContent story_content;

// Hands the story's content and its two global speeches to the world.
void install_story_content();
