// Answer-box figures: one key press in a kana answer box, that is the romaji-to-kana
// conversion of the whole text and the redraw of the box, for a short answer, for the
// longest answer the tables allow and for a box filled to the last byte it holds.

#include "base/seams.h"
#include "gametypes/trainers/kana_answer_box.h"
#include "learning/study_item.h"
#include "learning/study_table_sizes.h"
#include "render/assets/data_files.h"
#include "render/draw_target.h"
#include "render/interface_pictures.h"
#include "render/surface.h"
#include "state/settings.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

class Trainer : public AnswerBoxOwner {
public:
    bool is_closed() override { return false; }
    bool show_details() override { return false; }
    void answer_right() override { }
    void answer_wrong() override { }
    void answer_retyped() override { }
    void tick_children() override { }
};

class Item : public StudyItem {
public:
    const char* answer() const override { return "\xA5\xAB"; }
    const char* name() const override { return "bench"; }
    const char* deck_id() const override { return "bench"; }
};

struct KeyFigures {
    double mean_us;
    double slowest_us;
};

// Microseconds per key press (the key, then the box drawn as the next frame draws it) while
// the romaji is typed letter by letter into a fresh box: per letter the median over many
// rounds, then the mean over the letters and the slowest letter.
KeyFigures time_keys(KanaAnswerBox& box, Item& item, const std::string& romaji)
{
    constexpr int rounds = 201;
    std::vector<std::vector<double>> per_letter(romaji.size());
    for (int round = 0; round < rounds; ++round) {
        box.expect(nullptr, &item);
        for (size_t i = 0; i < romaji.size(); ++i) {
            const Clock::time_point start = Clock::now();
            box.on_char(static_cast<unsigned char>(romaji[i]));
            box.draw();
            per_letter[i].push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        }
    }
    KeyFigures figures { 0.0, 0.0 };
    for (std::vector<double>& times : per_letter) {
        std::sort(times.begin(), times.end());
        const double median = times[times.size() / 2];
        figures.mean_us += median / static_cast<double>(romaji.size());
        figures.slowest_us = std::max(figures.slowest_us, median);
    }
    return figures;
}

} // namespace

int main()
{
    set_data_folder(QM_BUILD_DIR);
    if (!load_interface_wad()) {
        std::printf("needs the built qmd.wad\n");
        return 1;
    }
    SurfaceHandle back_buffer = make_surface(800, 600, false);
    set_draw_target(back_buffer.get());
    build_interface_resources();
    settings.set_kana_input_mode(false);

    Trainer trainer;
    Item item;
    KanaAnswerBox box(trainer);
    // "gakkou" (6 letters, 4 kana); the longest romaji the tables allow; a full box.
    std::string longest;
    while (static_cast<int>(longest.size()) + 3 <= romaji_answer_limit)
        longest += "kya";
    std::string full;
    while (static_cast<int>(full.size()) + 2 <= answer_text_bytes - 1)
        full += "ka";
    const struct {
        const char* what;
        std::string romaji;
    } cases[] = {
        { "short answer (gakkou)", "gakkou" },
        { "longest table answer", longest },
        { "full box", full },
    };
    std::printf("One key press in a kana answer box (conversion and redraw), goal under 50 us:\n");
    for (const auto& c : cases) {
        const KeyFigures figures = time_keys(box, item, c.romaji);
        std::printf("  %-24s %3zu letters  %7.2f us per key on average, %7.2f us for the slowest\n", c.what,
            c.romaji.size(), figures.mean_us, figures.slowest_us);
    }
    set_draw_target(nullptr);
    return 0;
}
