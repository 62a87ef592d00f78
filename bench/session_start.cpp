// Times a session start of the largest set-up, "Standard (with kana)" (ten decks): from the
// menu's call of the game type to the first frame that shows the world, with an all-games
// study log of 1,000,000 lines, against its goal of 1.5 s; and the set-up alone without a log,
// against its goal of 150 ms. Runs on SDL's dummy video driver.

#include "base/random_range.h"
#include "base/seams.h"
#include "bench/study_set_up.h"
#include "bench/timing.h"
#include "gametypes/deck_set_up.h"
#include "gametypes/game_type_registry.h"
#include "gametypes/game_type_set_ups.h"
#include "learning/deck.h"
#include "render/interface_pictures.h"
#include "shell/screens/run_state.h"
#include "shell/screens/screen.h"
#include "shell/screens/transition_screen.h"
#include "shell/video/display.h"
#include "state/game_clock.h"
#include "state/save_slot_record.h"
#include "state/settings.h"

#include <SDL/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int line_count = 1000000;
constexpr uint64_t first_time = 1250000000;
constexpr int rounds = 5;
constexpr const char* largest_title = "Standard (with kana)";

// Lines over random items of the game type's decks, as years of play leave them.
std::string make_log()
{
    static const std::vector<AnswerGrade> grades = { AnswerGrade::perfect, AnswerGrade::perfect,
        AnswerGrade::close, AnswerGrade::list_a, AnswerGrade::incorrect, AnswerGrade::unacceptable };
    std::vector<const Deck*> decks;
    for (int kind = 0; kind < deck_kind_count; ++kind)
        if (const Deck* deck = current_decks.at(static_cast<DeckKind>(kind)))
            decks.push_back(deck);
    return make_study_log(decks, grades, line_count, first_time);
}

// The clock of the session: the real one, which also watches for the first frame drawn with
// the world on screen (the fade's first frame shows its snapshot of the world) and then ends
// the session.
Clock::time_point first_frame_time;
bool first_frame_seen = false;

uint32_t watching_clock()
{
    if (!first_frame_seen && current_screen && dynamic_cast<FadeInTransition*>(current_screen)
        && last_drawn_screen == current_screen) {
        first_frame_seen = true;
        first_frame_time = Clock::now();
        session_ended = 1;
    }
    return SDL_GetTicks();
}

}

int main()
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    char pattern[] = "/tmp/quillmoor-bench-XXXXXX";
    const std::string root = mkdtemp(pattern);
    mkdir((root + "/playerdata").c_str(), 0755);
    for (const char* name : { "qmd.wad", "jad.wad" }) {
        const std::string target = std::string(QM_BUILD_DIR) + "/" + name;
        if (symlink(target.c_str(), (root + "/" + name).c_str()) != 0)
            return 1;
    }
    set_data_folder(root);
    clear_settings();
    validate_tuning_settings();
    seed_random(12345);
    // As the game starts SDL: the timer that wakes the frame pump every millisecond.
    if (SDL_Init(SDL_INIT_TIMER) != 0 || !video_init() || !SDL_AddTimer(1, wake_timer_callback, nullptr)) {
        fprintf(stderr, "no video\n");
        return 1;
    }
    build_interface_resources();

    GameTypeRegistry registry;
    const StoryGameType* game_type = nullptr;
    for (int i = 0; i < registry.count(); ++i)
        if (std::string(registry.at(i)->title()) == largest_title)
            game_type = dynamic_cast<const StoryGameType*>(registry.at(i));
    if (!game_type)
        return 1;

    // The set-up alone, without any log.
    std::vector<double> bare_set_up;
    for (int round = 0; round < rounds; ++round) {
        const auto start = Clock::now();
        if (!game_type->set_up_decks(1))
            return 1;
        bare_set_up.push_back(ms_since(start));
        if (round < rounds - 1)
            tear_down_decks();
    }

    const auto log_start = Clock::now();
    const std::string log = make_log();
    tear_down_decks();
    FILE* out = fopen((root + "/playerdata/record_all.txt").c_str(), "wb");
    fwrite(log.data(), 1, log.size(), out);
    fclose(out);
    printf(
        "wrote a log of %d lines (%.1f MB) in %.0f ms\n", line_count, log.size() / 1e6, ms_since(log_start));
    stand_clock_after_log(first_time, line_count);

    // The set-up with the log.
    std::vector<double> logged_set_up;
    for (int round = 0; round < rounds; ++round) {
        const auto start = Clock::now();
        if (!game_type->set_up_decks(1))
            return 1;
        logged_set_up.push_back(ms_since(start));
        tear_down_decks();
    }

    // The whole start, as the menu makes it: play (save 1, a new game), to the first frame.
    SaveSlotRecord record;
    record.set_position(1);
    record.set_identifier(game_type->identifier());
    record.set_number(1);
    millisecond_clock = watching_clock;
    std::vector<double> to_first_frame;
    for (int round = 0; round < rounds; ++round) {
        first_frame_seen = false;
        session_ended = 0;
        const auto start = Clock::now();
        game_type->play(record);
        if (!first_frame_seen) {
            fprintf(stderr, "the session showed no world\n");
            return 1;
        }
        to_first_frame.push_back(std::chrono::duration<double, std::milli>(first_frame_time - start).count());
        // The session appends nothing without answers; the log stays as it was.
    }

    const Timing bare = best_and_median(bare_set_up);
    const Timing logged = best_and_median(logged_set_up);
    const Timing first_frame = best_and_median(to_first_frame);
    printf("set-up of \"%s\" without a log: median %.1f ms, best %.1f ms (goal under 150 ms)\n",
        largest_title, bare.median, bare.best);
    printf("set-up with the %d-line all-games log: median %.0f ms, best %.0f ms\n", line_count, logged.median,
        logged.best);
    printf("choosing the game to its first world frame: median %.0f ms, best %.0f ms (goal under 1500 ms)\n",
        first_frame.median, first_frame.best);

    close_interface_wad();
    video_quit();
    SDL_Quit();
    const std::string command = "rm -rf '" + root + "'";
    return system(command.c_str()) == 0 ? 0 : 1;
}
