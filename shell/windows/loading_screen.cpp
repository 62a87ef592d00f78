/*
 * Draws the start-up screen: the title picture with a status line and a version line below. The
 * status depends on a flag that starts at 1 and that update sets to 0.
 */
#include "shell/windows/loading_screen.h"

#include "base/euc_text.h"
#include "render/interface_pictures.h"
#include "render/text_font.h"
#include "shell/video/display.h"

#include <cstdio>

void LoadingScreen::update() { loading = 0; }

void LoadingScreen::draw() { draw_loading_screen(*this); }

namespace {

// Centred on x 400: a character is 16 pixels wide.
void draw_centred_line(const char* text, int y)
{
    // Half a character is 8 pixels: "Ready!" has 6 characters, so it runs from 400 - 48 = 352 to
    // 448.
    draw_outlined_text(text_font, 400 - 8 * euc_char_count(text), y, text, 0xFFFFFFFF);
}

} // namespace

void draw_loading_screen(const LoadingScreen& screen)
{
    clear_draw_target();
    title_picture.draw(0, 0);
    draw_centred_line(screen.loading == 1 ? LoadingScreen::loading_text : LoadingScreen::ready_text,
        LoadingScreen::status_y);
    char version[64];
    std::snprintf(version, sizeof version, LoadingScreen::version_format, LoadingScreen::build_name);
    draw_centred_line(version, LoadingScreen::version_y);
}
