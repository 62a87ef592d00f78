// Frame times of a scripted storyless game at 800x600: the scripted player starts a new game
// of "Storyless: Katakana" from the start menu and plays ten minutes of game time in the
// forest, its battles included, at the game's own pace (two ticks and one draw a frame). Each
// frame step's real time (ticks and draw) is measured; the goals are a 99th percentile under
// 4 ms and no frame over 16 ms. The resident memory at its peak is reported against 200 MB.
// Runs on SDL's dummy video driver.

#include "gametypes/game_type_registry.h"
#include "tests/app/player/scripted_player.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr uint32_t play_ms = 10 * 60 * 1000;
constexpr double percentile_goal_ms = 4.0;
constexpr double longest_goal_ms = 16.0;
constexpr double memory_goal_mb = 200.0;

// The peak resident set of this process, in megabytes.
double peak_resident_mb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

}

int main()
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    GameTypeRegistry registry;
    registry.build_index();
    const GameType* game_type = registry.find("Dunmarrow Wild kataroma");
    if (!game_type)
        return 1;
    ScriptedPlayer player(*game_type, "Bench", { { SessionStart::new_game, 0, play_ms } });
    if (!player.started()) {
        std::fprintf(stderr, "video did not start\n");
        return 1;
    }
    player.set_wrong_rate(10, 7);
    player.extra_ms_per_frame = 15;
    player.record_frame_times = true;
    player.play(20240601, play_ms + 60 * 1000);

    std::vector<uint32_t> times = player.frame_times_us;
    if (times.empty())
        return 1;
    std::sort(times.begin(), times.end());
    const double p50 = times[times.size() / 2] / 1000.0;
    const double p99 = times[std::min(times.size() - 1, times.size() * 99 / 100)] / 1000.0;
    const double longest = times.back() / 1000.0;
    const double memory = peak_resident_mb();
    std::printf(
        "frames: %zu over %.1f minutes of game time, %d hero steps, %d battles (%d won), %zu answers\n",
        times.size(), player.elapsed() / 60000.0, player.log.steps.empty() ? 0 : player.log.steps[0],
        player.log.battles, player.log.victories, player.log.answers.size());
    std::printf("frame time: median %.3f ms, 99th percentile %.3f ms (goal < %.0f ms), longest %.3f ms "
                "(goal <= %.0f ms)\n",
        p50, p99, percentile_goal_ms, longest, longest_goal_ms);
    std::printf("peak resident memory: %.1f MB (goal < %.0f MB)\n", memory, memory_goal_mb);
    const bool met = p99 < percentile_goal_ms && longest <= longest_goal_ms && memory < memory_goal_mb;
    std::printf("%s\n", met ? "goals met" : "goals NOT met");
    return 0;
}
