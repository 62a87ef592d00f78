// Long text window figures: word-wrapping a text of 2,000 characters of mixed kana, kanji
// and ASCII into the window's lines, and drawing one page of it.

#include "bench/timing.h"
#include "render/draw_target.h"
#include "shell/windows/help_text_window.h"
#include "shell/windows/long_text_window.h"
#include "tools/viewer/viewer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// 2,000 characters: sentences of English, kana and kanji, with spaces, hyphens and runs
// of Japanese longer than a line.
std::string mixed_text()
{
    // The closing space keeps the end of one repeat apart from the start of the next.
    const std::string sentence = euc("The kanji 日 (ニチ) means sun or day; a well-known mnemonic helps. "
                                     "ひらがなとカタカナのれんしゅうをしましょう。 Words: 日本語, 漢字. ");
    std::string text;
    int characters = 0;
    // Counts characters, not bytes, so the returned string is longer than 2,000 bytes; the modulo
    // starts the sentence again once its last character is copied.
    for (size_t i = 0; characters < 2000; i = (i + 1) % sentence.size(), ++characters) {
        const size_t size = static_cast<unsigned char>(sentence[i]) >= 0x80 ? 2 : 1;
        text.append(sentence, i, size);
        // The loop header adds the other 1. The kanji at byte 10 takes bytes 10 and 11, so i
        // becomes 11 here and 12 in the header; without this the next pass would start on a
        // trailing byte.
        i += size - 1;
    }
    return text;
}

struct Figures {
    double layout_ms;
    double draw_ms;
    uint32_t lines;
};

// Each figure is the median of nine runs, and each run averages many calls, so one disturbed run
// hardly shows.
Figures time_window(LongTextWindow& window, const std::string& text)
{
    std::vector<double> layouts;
    for (int run = 0; run < 9; ++run) {
        const int rounds = 200;
        const Clock::time_point start = Clock::now();
        for (int round = 0; round < rounds; ++round) {
            // Without clearing, each round would add its lines to those of the round before. The
            // last round's text stays in the window for the drawing below and for the line count.
            window.clear_lines();
            window.add_text(text.c_str());
        }
        layouts.push_back(ms_since(start) / rounds);
    }
    window.page_index = 1;
    window.reveal_page();
    std::vector<double> draws;
    for (int run = 0; run < 9; ++run) {
        const int rounds = 500;
        const Clock::time_point start = Clock::now();
        for (int round = 0; round < rounds; ++round)
            window.draw_window();
        draws.push_back(ms_since(start) / rounds);
    }
    return { median(layouts), median(draws), window.line_count() };
}

} // namespace

int main()
{
    // The final 0 keeps a driver already set in the environment. This has to come before the
    // viewer starts video.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (!start_viewer(WorldData::skipped))
        return 1;

    const std::string text = mixed_text();
    LongTextWindow talk;
    const Figures page = time_window(talk, text);
    HelpTextWindow help;
    const Figures help_page = time_window(help, text);

    std::printf("long text window, 2,000 mixed characters into %u lines of 29 cells: layout %.3f ms (goal < "
                "0.5 ms)\n",
        page.lines, page.layout_ms);
    std::printf("  one page of 5 rows drawn: %.3f ms per frame (goal < 0.3 ms)\n", page.draw_ms);
    std::printf(
        "help window, the same text into %u lines of 40 cells: layout %.3f ms, one page of 7 rows drawn: "
        "%.3f ms per frame\n",
        help_page.lines, help_page.layout_ms, help_page.draw_ms);
    stop_viewer();
    return 0;
}
