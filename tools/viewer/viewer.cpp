/*
 * Prepares video, data files and pictures for the viewers, and turns the draw target into BMP
 * files. start_viewer has to succeed before anything is drawn, and stop_viewer closes what it
 * opened. A frame passes from shoot through present_and_write_frame and write_frame to write_bmp,
 * whose result is handed back up to the caller.
 */
#include "tools/viewer/viewer.h"

#include "base/seams.h"
#include "render/assets/data_files.h"
#include "render/draw_target.h"
#include "render/interface_pictures.h"
#include "render/world_graphics.h"
#include "shell/screens/run_state.h"
#include "shell/screens/screen.h"
#include "shell/video/display.h"
#include "shell/windows/frame_style.h"

#include <iconv.h>

#include <cstdio>
#include <cstring>

std::string frame_folder = ".";

bool start_viewer(WorldData world)
{
    set_data_folder(QM_BUILD_DIR);
    // The tests run in this order and stop at the first failure, so the interface file is not
    // tried without video.
    if (!init_sdl() || !load_interface_wad()) {
        std::fprintf(stderr, "needs video and the built qmd.wad\n");
        return false;
    }
    build_interface_resources();
    publish_frame_styles();
    if (world == WorldData::required && (!load_world_wad() || !load_world_graphics())) {
        std::fprintf(stderr, "jad.wad could not be loaded\n");
        return false;
    }
    return true;
}

void stop_viewer()
{
    close_world_wad();
    close_interface_wad();
    video_quit();
}

bool write_bmp(SDL_Surface* surface, const std::string& path)
{
    if (SDL_SaveBMP(surface, path.c_str()) != 0) {
        std::fprintf(stderr, "could not write %s\n", path.c_str());
        return false;
    }
    std::printf("%s\n", path.c_str());
    return true;
}

bool write_frame(const std::string& name)
{
    return write_bmp(draw_target, frame_folder + "/" + name + ".bmp");
}

bool present_and_write_frame(const std::string& name)
{
    present_frame();
    return write_frame(name);
}

bool shoot(const std::string& name)
{
    draw_screen_tree(current_screen);
    return present_and_write_frame(name);
}

void run_ticks(int count)
{
    // current_screen is read afresh before each tick, so the loop ends early if a tick leaves no
    // screen.
    for (int i = 0; i < count && current_screen; ++i)
        current_screen->update_tree();
}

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
    // iconv lowers out_left by the bytes it writes, so the difference is the length of the result.
    out.resize(out.size() - out_left);
    return out;
}
