// Text drawing figures: building the glyph tables and fonts, drawing one talk-window page,
// and the time from process start to the first presented frame of the loading screen.

#include "app/start_up.h"
#include "base/seams.h"
#include "bench/timing.h"
#include "render/assets/data_files.h"
#include "render/glyph_font.h"
#include "render/interface_pictures.h"
#include "render/text_font.h"
#include "shell/screens/screen.h"
#include "shell/video/display.h"
#include "shell/windows/framed_text.h"
#include "shell/windows/loading_screen.h"
#include "state/settings.h"

#include <SDL/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Measures table building and page drawing inside this process, and start-up time by running the
// same executable again as a child. The in-process figures use generated entries, so they need no
// data file; a further build from the real file runs only if that file loads. The child is told
// apart by its argument and signals its first frame through a pipe on its standard output. Builds
// and start-ups are reported as medians, the page as a mean over many pages.
extern char** environ;

namespace {

// Entry bytes shaped like the real ones: every JIS X 0208 character count of records.
struct SyntheticEntries {
    std::vector<uint8_t> glyph48, glyph16, ascii, prop;
    SyntheticEntries()
    {
        // A fixed seed gives the same bytes in every run, so timings can be compared. The byte
        // comes from bits 16 to 23 because the low bits of such a generator repeat quickly.
        uint32_t seed = 12345;
        auto next = [&seed] {
            seed = seed * 1103515245 + 12345;
            return static_cast<uint8_t>(seed >> 16);
        };
        int made = 0;
        // A row holds 94 second bytes, so 6,879 = 73 × 94 + 17 ends at the 17th character of the
        // 74th row, 0xEA 0xB1. Both conditions test the count, to leave both loops.
        for (int first = 0xA1; first <= 0xF4 && made < 6879; ++first)
            for (int second = 0xA1; second <= 0xFE && made < 6879; ++second, ++made) {
                for (auto* table : { &glyph48, &glyph16 }) {
                    table->push_back(static_cast<uint8_t>(first));
                    table->push_back(static_cast<uint8_t>(second));
                    // Each record is its two-byte code and then the bitmap: 290 bytes in glyph48
                    // and 34 in glyph16.
                    const int size = table == &glyph48 ? 288 : 32;
                    for (int i = 0; i < size; ++i)
                        table->push_back(next());
                }
            }
        for (int i = 0; i < 4096; ++i)
            ascii.push_back(next());
        for (int c = 0; c < 128; ++c) {
            // Widths run from 6 to 15. With its four-byte head and 64 bytes of data, each record
            // takes 68 bytes.
            const uint8_t width[4] = { static_cast<uint8_t>(6 + c % 10), 0, 0, 0 };
            prop.insert(prop.end(), width, width + 4);
            for (int i = 0; i < 64; ++i)
                prop.push_back(next());
        }
    }
};

void open_on(WadEntryStream& stream, const std::vector<uint8_t>& bytes)
{
    stream.init(bytes.data(), static_cast<uint32_t>(bytes.size()));
}

// The build steps of build_glyph_tables over entries already unpacked.
double time_table_build(const SyntheticEntries& entries)
{
    // Fresh fonts for every call, allocated before the clock starts, so no run finds tables left
    // by an earlier one.
    auto glyphs = std::make_unique<GlyphFont>();
    auto font = std::make_unique<TextFont>();
    WadEntryStream stream;
    const Clock::time_point start = Clock::now();
    open_on(stream, entries.glyph48);
    glyphs->load_glyph48_table(stream);
    open_on(stream, entries.glyph16);
    glyphs->load_glyph16_table(stream);
    open_on(stream, entries.ascii);
    font->load_ascii_font(stream);
    // Takes the glyph font as input, so both glyph tables are loaded before it.
    font->build_cells(*glyphs);
    font->build_ascii_pictures();
    open_on(stream, entries.prop);
    font->load_prop_font(stream);
    return ms_since(start);
}

// Fills the global fonts, since draw_cell_row is given none, and draws to the current draw target,
// which the caller must have set. Returns the mean milliseconds per page.
double time_talk_page(const SyntheticEntries& entries)
{
    WadEntryStream stream;
    open_on(stream, entries.glyph16);
    glyph_font.load_glyph16_table(stream);
    open_on(stream, entries.ascii);
    text_font.load_ascii_font(stream);
    text_font.build_ascii_pictures();
    // Five lines of fifteen two-byte characters (30 bytes), each in a 29-cell row.
    std::string lines[5];
    for (int line = 0; line < 5; ++line)
        for (int k = 0; k < 15; ++k) {
            lines[line] += static_cast<char>(0xA4);
            // The second byte runs from 0xA2 to 0xA2 + 28 + 4 = 0xC2, so every character is among
            // the generated glyphs.
            lines[line] += static_cast<char>(0xA2 + 2 * k + line);
        }
    const int pages = 2000;
    const Clock::time_point start = Clock::now();
    for (int page = 0; page < pages; ++page)
        for (int line = 0; line < 5; ++line)
            draw_cell_row(32, 472 + 16 * line, lines[line].c_str(), 29);
    return ms_since(start) / pages;
}

// The child: the real start-up, up to its first presented loading-screen frame.
// It leaves at once from inside the frame loop, so nothing is written.
void report_first_frame()
{
    std::fputs("presented\n", stdout);
    // _exit does not flush stdio, and output to a pipe is buffered, so without this the parent
    // would read nothing.
    std::fflush(stdout);
    _exit(0);
}

// The callback never returns, so start_up can only come back here if no frame was reported.
int first_frame_child() { return start_up(report_first_frame) ? 0 : 1; }

// Returns milliseconds from just before the spawn to the child's first output, or -1 if the pipe,
// the spawn or the read gives nothing.
double time_first_frame(const char* self)
{
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
    // Set before the spawn, because the child receives this process's environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    char first_frame[] = "--first-frame";
    char* arguments[] = { const_cast<char*>(self), first_frame, nullptr };
    pid_t child = 0;
    const Clock::time_point start = Clock::now();
    // posix_spawn does not search PATH, so self must work as a path from the current folder.
    const int spawned = posix_spawn(&child, self, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held a write end, read would never see end of file and would hang if the
    // child quit without output.
    close(pipe_ends[1]);
    double elapsed = -1;
    if (spawned == 0) {
        char buffer[16];
        if (read(pipe_ends[0], buffer, sizeof buffer) > 0)
            elapsed = ms_since(start);
        int status = 0;
        // Reaps the child, and keeps successive runs from overlapping.
        waitpid(child, &status, 0);
    }
    close(pipe_ends[0]);
    return elapsed;
}

} // namespace

int main(int argc, char** argv)
{
    // Checked before anything else, so that the child neither runs the benchmarks nor spawns
    // children of its own.
    if (argc == 2 && std::strcmp(argv[1], "--first-frame") == 0) {
        set_data_folder(QM_BUILD_DIR);
        return first_frame_child();
    }

    const SyntheticEntries entries;
    std::vector<double> builds;
    for (int run = 0; run < 9; ++run)
        builds.push_back(time_table_build(entries));

    // With the built data file: unpacking its entries 0 to 3 included.
    double real_build = -1;
    set_data_folder(QM_BUILD_DIR);
    if (load_interface_wad()) {
        const Clock::time_point start = Clock::now();
        build_glyph_tables();
        real_build = ms_since(start);
    }

    SurfaceHandle back_buffer = make_surface(800, 600, false);
    set_draw_target(back_buffer.get());
    const double page = time_talk_page(entries);
    // Cleared while back_buffer still exists, so the target never points to a freed surface.
    set_draw_target(nullptr);

    std::vector<double> frames;
    for (int run = 0; run < 5; ++run)
        frames.push_back(time_first_frame(argv[0]));

    std::printf("glyph tables and fonts build (6,879 glyphs): %.2f ms (goal < 50 ms)\n", median(builds));
    if (real_build >= 0)
        std::printf("the same from qmd.wad, unpacking included:   %.2f ms (goal < 50 ms)\n", real_build);
    std::printf("talk-window page (5 lines of 30 bytes):     %.4f ms (goal < 0.2 ms)\n", page);
    // Failed runs count as -1, so three failures out of five make the median negative.
    if (median(frames) < 0)
        std::printf("first loading-screen frame: not measured (no %s/qmd.wad)\n", QM_BUILD_DIR);
    else
        std::printf("process start to first loading-screen frame: %.1f ms (goal < 300 ms)\n", median(frames));
    return 0;
}
