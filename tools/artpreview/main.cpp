// Draws three review pictures through the game's own render code and writes them
// as BMP files: the loading screen with a start menu over it (at the menu's
// place and size), a village of map tiles and people with a talk window and a
// long text window over it, and a forest battle with slimes and the hero. Not part of the game; run it from a
// folder that holds qmd.wad and jad.wad, under a display (Xvfb will do).
//
//   artpreview OUTPUT_FOLDER

#include "render/assets/data_files.h"
#include "render/draw_target.h"
#include "render/interface_pictures.h"
#include "render/picture.h"
#include "render/sprite_sheet.h"
#include "render/surface.h"
#include "render/text_font.h"
#include "shell/video/display.h"
#include "shell/windows/frame_style.h"
#include "shell/windows/framed_text.h"
#include "shell/windows/loading_screen.h"
#include "tools/viewer/viewer.h"

#include <SDL/SDL.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// A few rows of a village by the sea, as tile numbers.
const char* const village[] = {
    "11111111111111111111",
    "11100000000000004111",
    "1100bbbbb00000000011",
    "100aaaaaaa0007770001",
    "100cecdcec0007xx779w",
    "10000055555555577c9w",
    "10000050040000077999",
    "11000050000000007799",
    "11110055555555557799",
    "11111111111111199999",
    "11111111111111199999",
    "11111111111111199999",
    "11111111111111199999",
    "11111111111111199999",
    "11111111111111199999",
};

int tile_of(char c)
{
    switch (c) {
    case '0':
        return 0;
    case '1':
        return 1;
    case '4':
        return 4;
    case '5':
        return 5;
    case '7':
        return 7;
    case '9':
        return 9;
    case 'a':
        return 50;
    case 'b':
        return 49;
    case 'c':
        return 56;
    case 'd':
        return 23;
    case 'e':
        return 58;
    case 'x':
        return 43;
    case 'w':
        return 18;
    default:
        return 0;
    }
}

}

int main(int argument_count, char** arguments)
{
    if (argument_count != 2) {
        fprintf(stderr, "usage: artpreview OUTPUT_FOLDER\n");
        return 2;
    }
    const std::string out = arguments[1];
    if (SDL_Init(SDL_INIT_VIDEO) < 0 || !set_mode() || !allocate_screen()) {
        fprintf(stderr, "artpreview: no video: %s\n", SDL_GetError());
        return 1;
    }
    if (!load_interface_wad() || !load_world_wad()) {
        SDL_Quit();
        return 1;
    }
    build_interface_resources();
    publish_frame_styles();
    SurfaceHandle frame = make_surface(800, 600, false);
    set_draw_target(frame.get());

    // The loading screen, "Ready!", with the start menu's six entries over it.
    LoadingScreen loading;
    loading.loading = 0;
    draw_loading_screen(loading);
    const char* const menu[]
        = { "`Continue Game Last Played", " Select Other Saved Game", " Start a New Game",
              " Remove Saved Game From List", " Recover Removed Save Game", " Exit Quillmoor" };
    draw_framed_text(current_frame_style, menu, 6, 160, 276 - 8 * 5, 29, 6);
    bool ok = write_bmp(frame.get(), out + "/preview-start-menu.bmp");

    // A village: tiles, people, a chest; then a talk window and a long text window.
    // A picture that does not decode stays empty: it is reported and the rest is drawn.
    bool decoded = true;
    auto decode = [&decoded](Picture& picture, int entry, uint32_t frame) {
        WadEntryStream* stream = open_world_entry(static_cast<uint32_t>(entry));
        if (!stream || !decode_sheet_frame(picture, *stream, frame)) {
            fprintf(stderr, "artpreview: jad.wad entry %d frame %u does not decode\n", entry, frame);
            decoded = false;
        }
    };
    std::vector<OpaquePicture> tiles(100);
    for (int t = 0; t < 100; ++t)
        decode(tiles[t], 208 + t, 0);
    for (int row = 0; row < 15; ++row)
        for (int column = 0; column < 20; ++column)
            tiles[tile_of(village[row][column])].draw(column * 40, row * 40);
    const struct {
        int entry, frame, column, row;
    } people[] = { { 310 + 44, 2, 8, 6 }, { 310 + 1, 6, 10, 5 }, { 310 + 4, 2, 4, 5 }, { 310 + 2, 0, 13, 7 },
        { 310 + 55, 0, 18, 7 }, { 377 + 3, 0, 11, 3 } };
    for (const auto& p : people) {
        AlphaPicture picture;
        decode(picture, p.entry, static_cast<uint32_t>(p.frame));
        picture.draw(p.column * 40, p.row * 40);
    }
    const std::string talk[] = { euc("Welcome to Quillmoor!"), euc("Every slime here carries a"),
        euc("question: type its answer."), euc("むらへ ようこそ。 漢字を まなぼう。"),
        euc("Ready? Press SPACE.") };
    const char* talk_lines[5];
    for (int i = 0; i < 5; ++i)
        talk_lines[i] = talk[i].c_str();
    draw_framed_text(current_frame_style, talk_lines, 5, 152, 456, 29, 6);
    const char* const notes[]
        = { "Proportional text reads", "like words: Slimes, Gold 120,", "Health 24/30." };
    draw_cell_frame(current_frame_style, 56, 56, 18, 3);
    draw_text_block(current_frame_style, notes, 3, 72, 72, 18, 3);
    corner_ornament_picture.draw(56 - 34, 56 - 34);
    ok = write_bmp(frame.get(), out + "/preview-village.bmp") && ok && decoded;

    // A forest battle: the background at four times its size, slimes on the places of
    // the 3x3 grid (far rows first), the hero on his place in the standing pose.
    ScaledPicture background;
    decode(background, 2, 0);
    background.four_times().draw(0, 0);
    const struct {
        int entry, column, row;
    } slimes[] = { { 69, 0, 0 }, { 109, 2, 0 }, { 123, 1, 1 }, { 88, 0, 2 }, { 40, 2, 2 } };
    for (const auto& s : slimes) {
        MirroredPicture picture;
        decode(picture, s.entry, 0);
        const int x = 115 + 130 * s.column, foot = 360 + (187 + 135 * s.row) / 2;
        picture.draw(x - picture.width() / 2, foot - picture.height());
    }
    for (const int layer : { 184, 186, 183, 191 }) {
        AlphaPicture picture;
        decode(picture, layer, 0);
        picture.draw(678 - 128 - 144, 610 - 400);
    }
    draw_outlined_text(text_font, 245 - 16, 520 - 150, "12", 0xFFFCE44C);
    ok = write_bmp(frame.get(), out + "/preview-battle.bmp") && ok && decoded;

    // A water battle: the lake, rows of water surface far to near, slimes with their
    // water overlays, and the hero in his boat (back, hero, front) at their depths.
    decode(background, 7, 0);
    background.four_times().draw(0, 0);
    AlphaPicture water, boat_back, boat_front;
    decode(water, 10, 0);
    decode(boat_back, 9, 0);
    decode(boat_front, 11, 0);
    auto foot_centred = [](const Picture& picture, int x, int y) {
        picture.draw(x - picture.width() / 2, y - picture.height());
    };
    auto water_row = [&](int r) {
        for (int column = 0; column < 26; ++column)
            foot_centred(water, 32 * column - (4 * r) % 32, 360 + (75 + 30 * r) / 2 - 32);
    };
    const struct {
        int entry, overlay, column, row;
    } swimmers[] = { { 69, 137, 0, 0 }, { 88, 139, 1, 1 }, { 123, 140, 2, 0 } };
    for (int r = 0; r < 18; ++r) {
        water_row(r);
        for (const auto& s : swimmers)
            if ((187 + 135 * s.row - 75) / 30 == r) {
                MirroredPicture slime, overlay;
                decode(slime, s.entry, 0);
                decode(overlay, s.overlay, 0);
                const int x = 115 + 130 * s.column, foot = 360 + (187 + 135 * s.row) / 2;
                foot_centred(slime, x, foot);
                foot_centred(overlay, x, foot);
            }
        if (r == 14) {
            foot_centred(boat_back, 672, 600);
            for (const int layer : { 184, 186, 183, 191 }) {
                AlphaPicture picture;
                decode(picture, layer, 0);
                picture.draw(678 - 128 - 144, 610 - 400);
            }
            foot_centred(boat_front, 672, 600);
        }
    }
    ok = write_bmp(frame.get(), out + "/preview-water-battle.bmp") && ok && decoded;

    set_draw_target(nullptr);
    close_interface_wad();
    SDL_Quit();
    return ok ? 0 : 1;
}
