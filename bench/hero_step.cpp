// Time of one hero step with 256 objects on the map: people standing and wandering, chests,
// doors, blockers and step-on spots spread over the village, the hero walking up and down a
// street among them while SPACE is asked for every tick. Prints the hero's own step (his
// collision tests against every object), the whole world step (the hero, every object's update
// and the action's search) and the start of a step alone. No drawing, so no display is needed.

#include "shell/screens/keyboard.h"
#include "state/hero_state.h"
#include "world/map_content.h"
#include "world/map_object_kinds.h"
#include "world/script_action.h"
#include "world/world_screen.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int village = 2;
constexpr int object_total = 256;

class QuietAction : public ScriptAction {
public:
    void run(WorldScreen&) override { ++runs; }
    int runs = 0;
};

QuietAction quiet;
int32_t door_flag = 0;

// 256 objects on the village's tiles, a few kinds of each, none on the hero's street (row 13).
class CrowdedVillage : public MapContent {
public:
    void create_objects(const Map& map, std::vector<std::unique_ptr<MapObject>>& objects) override
    {
        if (map.number != village)
            return;
        for (int i = 0; objects.size() < object_total; ++i) {
            const int64_t column = 1 + (i * 7) % 63;
            const int64_t row = 1 + (i * 3) % 25;
            if (row == 13)
                continue;
            switch (i % 6) {
            case 0:
                objects.push_back(std::make_unique<NpcObject>(column, row, Direction::down, nullptr, &quiet));
                break;
            case 1:
                objects.push_back(std::make_unique<WanderingNpc>(
                    column, row, Direction::up, nullptr, &quiet, column - 2, row - 2, column + 2, row + 2));
                break;
            case 2:
                objects.push_back(std::make_unique<PropObject>(column, row, nullptr, nullptr, &quiet));
                break;
            case 3:
                objects.push_back(std::make_unique<DoorObject>(column, row, nullptr, &door_flag, &quiet));
                break;
            case 4:
                objects.push_back(std::make_unique<BlockerObject>(column, row));
                break;
            default:
                objects.push_back(std::make_unique<TileTrigger>(column, row, &quiet));
                break;
            }
        }
    }
};

double microseconds(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

void report(const char* what, std::vector<double>& times)
{
    std::sort(times.begin(), times.end());
    double mean = 0;
    for (const double t : times)
        mean += t;
    mean /= static_cast<double>(times.size());
    std::printf("%s: mean %.2f us, median %.2f us, 99th percentile %.2f us over %zu steps\n", what, mean,
        times[times.size() / 2], times[times.size() * 99 / 100], times.size());
}

} // namespace

int main()
{
    CrowdedVillage content;
    map_content = &content;
    new_hero_state();
    std::vector<double> hero_steps;
    std::vector<double> world_steps;
    std::vector<double> step_starts;
    {
        WorldScreen world;
        current_screen = &world;
        if (!world.enter_map({ village, 10, 13 }))
            return 1;
        std::printf("objects on the map: %d (with the hero)\n", world.object_count());
        Direction way = Direction::right;
        for (int tick = 0; tick < 200000; ++tick) {
            // Walk the street between columns 10 and 50; SPACE every tick.
            if (!world.hero.walking) {
                if (world.hero.column >= 50)
                    way = Direction::left;
                else if (world.hero.column <= 10)
                    way = Direction::right;
                direction_buttons[direction_number(way)] = 1;
            }
            const bool starting = !world.hero.walking;
            const Clock::time_point hero_start = Clock::now();
            world.hero.step(world);
            const Clock::duration hero_time = Clock::now() - hero_start;
            // The rest of the tick, timed with the hero's part as one world step.
            world.hero.pause = 1; // the hero has had his step this tick
            world.action_requested = 1;
            const Clock::time_point rest_start = Clock::now();
            world.step();
            const Clock::duration rest_time = Clock::now() - rest_start;
            if (tick < 20000)
                continue; // warming up
            hero_steps.push_back(microseconds(hero_time));
            world_steps.push_back(microseconds(hero_time + rest_time));
            if (starting)
                step_starts.push_back(microseconds(hero_time));
        }
        std::printf("the hero walked to column %lld; the action ran %d scripts\n",
            static_cast<long long>(world.hero.column), quiet.runs);
        current_screen = nullptr;
    }
    map_content = nullptr;
    report("hero step (walking, arriving, collision tests)", hero_steps);
    report("hero step that starts a walk", step_starts);
    report("whole world step (hero, 256 object updates, the action)", world_steps);
    std::printf("goal: one hero step with 256 objects under 20 us\n");
    return 0;
}
