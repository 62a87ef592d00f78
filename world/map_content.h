#pragma once

#include <memory>
#include <vector>

class Map;
class MapObject;

// What stands on the maps. Story content implements it; the world builds a map's objects
// through it every time the hero enters the map and deletes them when he leaves.
class MapContent {
public:
    virtual ~MapContent() = default;
    // Appends the map's objects, newly built, in the fixed order that activation, step-on and
    // drawing follow.
    virtual void create_objects(const Map& map, std::vector<std::unique_ptr<MapObject>>& objects) = 0;
};

// The content of the running game, set before a session builds its world; none leaves every
// map empty.
extern MapContent* map_content;
