// Start menu figures with 10,000 records in "playerdata/games.list": opening the menu as the
// main loop does (building it, converting nothing, reading the list, choosing the entries) and
// drawing its first frame; and opening and drawing the recover list of every record.

#include "gametypes/start_menu.h"
#include "base/seams.h"
#include "bench/timing.h"
#include "render/assets/data_files.h"
#include "render/draw_target.h"
#include "render/interface_pictures.h"
#include "render/surface.h"
#include "shell/screens/screen.h"
#include "shell/windows/frame_style.h"
#include "shell/windows/loading_screen.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

constexpr int record_count = 10000;

// 16 listed games, the others removed, as a long-played list would hold them.
bool write_games_list()
{
    SaveSlotList slots;
    for (int i = 0; i < record_count; ++i) {
        SaveSlotRecord record;
        record.set_position(i >= record_count - 16 ? record_count - i : 0);
        record.set_identifier(i % 2 ? "QMR R000 Kanji and Readings" : "Dunmarrow Wild compread");
        record.set_number(i);
        record.set_label("A label of about twenty");
        slots.append(record);
    }
    return slots.write();
}

// Opens a start menu over below and draws it once.
double time_open_menu(Screen& below)
{
    const Clock::time_point start = Clock::now();
    {
        StartMenu menu;
        current_screen = &below;
        menu.open_over(&below);
        draw_screen_tree(current_screen);
        current_screen = &below;
    }
    return ms_since(start);
}

// Opens the recover list of every record from a built menu and draws it once.
double time_recover_list(Screen& below, int* entries)
{
    StartMenu menu;
    current_screen = &below;
    menu.open_over(&below);
    const Clock::time_point start = Clock::now();
    menu.recover_list.fill_and_open(&below, menu.registry);
    draw_screen_tree(current_screen);
    const double elapsed = ms_since(start);
    *entries = menu.recover_list.entry_count;
    current_screen = &below;
    return elapsed;
}

} // namespace

int main()
{
    char pattern[] = "/tmp/quillmoor-bench-XXXXXX";
    const std::string root = mkdtemp(pattern);
    mkdir((root + "/playerdata").c_str(), 0755);

    // The interface data file gives the frames and fonts that a real frame draws.
    set_data_folder(QM_BUILD_DIR);
    const bool pictures = load_interface_wad();
    if (pictures) {
        build_interface_resources();
        publish_frame_styles();
    }
    set_data_folder(root);
    if (!write_games_list()) {
        std::printf("could not write the saved-games list\n");
        return 1;
    }

    SurfaceHandle back_buffer = make_surface(800, 600, false);
    set_draw_target(back_buffer.get());
    LoadingScreen below;

    std::vector<double> opens;
    for (int run = 0; run < 21; ++run)
        opens.push_back(time_open_menu(below));
    std::vector<double> recovers;
    int entries = 0;
    for (int run = 0; run < 9; ++run)
        recovers.push_back(time_recover_list(below, &entries));
    set_draw_target(nullptr);
    current_screen = nullptr;

    std::printf("start menu opened and drawn, %d records: %.2f ms (goal < 20 ms)%s\n", record_count,
        median(opens), pictures ? "" : " (without the interface data file)");
    std::printf("recover list of %d entries filled and drawn: %.2f ms\n", entries, median(recovers));

    const std::string command = "rm -rf '" + root + "'";
    return system(command.c_str()) == 0 ? 0 : 1;
}
