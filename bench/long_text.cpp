// Long text window figures: word-wrapping a text of 2,000 characters of mixed kana, kanji
// and ASCII into the window's lines, and drawing one page of it.

#include "base/seams.h"
#include "bench/timing.h"
#include "render/assets/data_files.h"
#include "render/draw_target.h"
#include "render/interface_pictures.h"
#include "shell/video/display.h"
#include "shell/windows/frame_style.h"
#include "shell/windows/help_text_window.h"
#include "shell/windows/long_text_window.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iconv.h>
#include <string>
#include <vector>

namespace {

// Texts are written here in UTF-8; the program's texts are EUC-JP.
std::string euc(const char* utf8)
{
    iconv_t converter = iconv_open("EUC-JP", "UTF-8");
    std::string out(std::strlen(utf8) * 2 + 1, '\0');
    char* in = const_cast<char*>(utf8);
    size_t in_left = std::strlen(utf8);
    char* o = out.data();
    size_t out_left = out.size();
    iconv(converter, &in, &in_left, &o, &out_left);
    iconv_close(converter);
    out.resize(out.size() - out_left);
    return out;
}

// 2,000 characters: sentences of English, kana and kanji, with spaces, hyphens and runs
// of Japanese longer than a line.
std::string mixed_text()
{
    const std::string sentence = euc("The kanji 日 (ニチ) means sun or day; a well-known mnemonic helps. "
                                     "ひらがなとカタカナのれんしゅうをしましょう。 Words: 日本語, 漢字. ");
    std::string text;
    int characters = 0;
    for (size_t i = 0; characters < 2000; i = (i + 1) % sentence.size(), ++characters) {
        const size_t size = static_cast<unsigned char>(sentence[i]) >= 0x80 ? 2 : 1;
        text.append(sentence, i, size);
        i += size - 1;
    }
    return text;
}

struct Figures {
    double layout_ms;
    double draw_ms;
    uint32_t lines;
};

Figures time_window(LongTextWindow& window, const std::string& text)
{
    std::vector<double> layouts;
    for (int run = 0; run < 9; ++run) {
        const int rounds = 200;
        const Clock::time_point start = Clock::now();
        for (int round = 0; round < rounds; ++round) {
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
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    set_data_folder(QM_BUILD_DIR);
    if (!init_sdl() || !load_interface_wad()) {
        std::fprintf(stderr, "needs video and the built qmd.wad\n");
        return 1;
    }
    build_interface_resources();
    publish_frame_styles();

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
    close_interface_wad();
    video_quit();
    return 0;
}
