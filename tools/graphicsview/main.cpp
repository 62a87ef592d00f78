// graphicsview FOLDER: with the built data files, draws each screen transition half-way, the
// balloons, banners and picture references of the graphics resources, and the world pictures
// with the monster sprite sets, and writes the frames into FOLDER (default: the working
// directory) as <name>.bmp. Run it under a real display (Xvfb) to see the frames as the
// window shows them.

#include "render/draw_target.h"
#include "render/graphics_resources.h"
#include "render/interface_pictures.h"
#include "render/text_font.h"
#include "render/world_graphics.h"
#include "shell/screens/blank_screen.h"
#include "shell/screens/transition_screen.h"
#include "tools/viewer/viewer.h"

#include <cstdio>
#include <string>

namespace {

void label(int x, int y, const char* text) { draw_outlined_text(text_font, x, y, text, 0xFFFFFFFF); }

// The loading screen's title picture with a line of text: the screen being left.
class TitleScreen : public Screen {
public:
    void draw() override
    {
        title_picture.draw(0, 0);
        label(240, 520, "the screen being left");
    }
};

// A patch of map tiles with walkers, props and battle figures: the screen being entered.
class FieldScreen : public Screen {
public:
    void draw() override
    {
        for (int row = 0; row < 15; ++row)
            for (int column = 0; column < 20; ++column)
                tile_pictures[(row * 7 + column * 3) % 100].draw(40 * column, 40 * row);
        for (int k = 0; k < 8; ++k)
            walking_set_pictures[2 + k * 7][2 * (k % 4)].draw(80 + 80 * k, 120);
        for (int k = 0; k < 4; ++k)
            two_frame_set_pictures[3 + k][k % 2].draw(120 + 120 * k, 200);
        for (int k = 0; k < 5; ++k)
            figure_pictures[3 + 9 * k]->draw(40 + 150 * k, 300);
        label(240, 520, "the screen being entered");
    }
};

// The transition drawn at a tick, written as a frame.
void shoot_at(TransitionScreen& transition, int32_t tick, const char* name)
{
    transition.tick = tick;
    transition.draw();
    present_and_write_frame(name);
}

void write_transitions()
{
    TitleScreen title;
    FieldScreen field;

    WipeTransition wipe(60);
    wipe.present_transition_pair(&title, &field, nullptr);
    shoot_at(wipe, 30, "transition_wipe");

    SweepTransition sweep;
    sweep.present_transition_pair(&title, &field, nullptr);
    shoot_at(sweep, 20, "transition_sweep_in");
    shoot_at(sweep, 65, "transition_sweep_out");

    BlendTransition blend(120);
    blend.present_transition_pair(&title, &field, nullptr);
    shoot_at(blend, 60, "transition_cross_fade");

    BlendTransition to_black(120);
    to_black.present_transition_pair(&field, &title, &blank_screen);
    shoot_at(to_black, 60, "transition_fade_to_black");

    ColourFadeTransition through_white(0xFFFFFF, 60);
    through_white.present_transition_pair(&title, &field, nullptr);
    shoot_at(through_white, 30, "transition_colour_fade_first_half");
    shoot_at(through_white, 90, "transition_colour_fade_second_half");

    FadeInTransition fade_in(0x000000, 60);
    fade_in.open_over(&field, nullptr);
    shoot_at(fade_in, 30, "transition_fade_in");
}

void write_balloons()
{
    const GraphicsResources& skin = *graphics_resources;

    // Banners at several widths: one character, a word, a word with a space.
    fill_rect_colour(0x203040);
    const CaptionBanner* banners[]
        = { &skin.caption_banner_12, &skin.caption_banner_31, &skin.caption_banner_10 };
    const char* banner_names[] = { "banner 12", "banner 31", "banner 10" };
    const std::string banner_texts[] = { euc("水"), euc("日本語"), euc("カタ カナ") };
    for (int row = 0; row < 3; ++row) {
        const int y = 150 + 170 * row;
        label(16, y - 130, banner_names[row]);
        banners[row]->draw(100, y, banner_texts[0].c_str());
        banners[row]->draw(330, y, banner_texts[1].c_str());
        banners[row]->draw(620, y, banner_texts[(row + 2) % 3 == 0 ? 1 : 2].c_str());
    }
    present_and_write_frame("caption_banners");

    // Word balloons and strips, reading balloons and the two tall balloons.
    fill_rect_colour(0x203040);
    const std::string words[] = { euc("山"), euc("ゲーム"), euc("学校へ"), euc("はし ご"), euc("「本」") };
    const BalloonRenderer* balloons[]
        = { &skin.balloon_25, &skin.balloon_26, &skin.balloon_13, &skin.balloon_20, &skin.balloon_23 };
    label(16, 16, "balloons 25 26 13 20 23");
    for (int k = 0; k < 5; ++k)
        balloons[k]->draw(40 + 60 * k, 250, words[k].c_str());

    const BalloonRenderer* strips[] = { &skin.strip_27, &skin.strip_34, &skin.strip_33 };
    const std::string strip_words[] = { euc("火"), euc("木と金"), euc("ラーメン") };
    label(360, 16, "strips 27 34 33");
    for (int k = 0; k < 3; ++k)
        strips[k]->draw(380 + 80 * k, 250, strip_words[k].c_str());

    label(620, 16, "tall 22 32");
    skin.tall_balloon_22.draw(650, 250, euc("行きます").c_str());
    skin.tall_balloon_32.draw(740, 250, euc("ない").c_str());

    label(16, 300, "reading balloons 19 24 21 28");
    skin.reading_balloon_19.draw_with_reading(70, 580, euc("漢字").c_str(), euc("かんじ").c_str());
    skin.reading_balloon_24.draw_with_reading(
        190, 580, euc("勉強中").c_str(), euc("べんきょう ちゅう").c_str());
    skin.reading_balloon_21.draw_with_reading(310, 580, euc("雨").c_str(), euc("あめ").c_str());
    skin.reading_balloon_28.draw_with_reading(420, 580, euc("食べる").c_str(), euc("たべる").c_str());
    label(500, 300, "no text, one space");
    skin.balloon_23.draw(560, 580, "");
    skin.reading_balloon_19.draw(660, 580, " ");
    present_and_write_frame("balloons");

    fill_rect_colour(0x203040);
    skin.picture_14.draw(40, 60);
    skin.picture_17.draw(260, 60);
    skin.picture_30.draw(420, 60);
    skin.picture_18.draw(640, 200);
    SDL_Rect cross[] = { { 630, 200, 21, 1 }, { 640, 190, 1, 21 } };
    for (SDL_Rect& line : cross)
        SDL_FillRect(draw_target, &line, 0xFF4040);
    label(16, 16, "pictures 14, 17, 30; 18 centred on the cross");
    const Picture* sheets[] = { skin.sheet_29, skin.sheet_11, skin.sheet_16, skin.sheet_15 };
    label(16, 280, "sheets 29 11 16 15");
    for (int k = 0; k < 4; ++k)
        sheets[k]->draw(40 + 180 * k, 320);
    present_and_write_frame("picture_references");
}

void write_world()
{
    fill_rect_colour(0x303030);
    // Pose rows 0 to 3 are kinds 1 to 4 in state 0; rows 4 and 5 kinds 1 and 3 in state 4.
    for (int set = 0; set < SpriteSetBank::set_count; ++set)
        for (int j = 0; j < 6; ++j) {
            const int state = set < 4 ? 0 : 4;
            const int kind = set < 4 ? set + 1 : 2 * set - 7;
            sprite_set_bank.frame_view(state, 2 * j, kind).draw(j * 128, set * 88 - 24);
        }
    for (int k = 0; k < SpriteSetBank::frame_count; ++k)
        sprite_set_bank.half_frame(k).alternate()->draw(k * 60, 536);
    present_and_write_frame("sprite_sets");

    fill_rect_colour(0x303030);
    battle_scenery_pictures[2].four_times().draw(0, 0);
    for (int k = 0; k < 6; ++k)
        battle_figure_pictures[k * 17].mirrored().draw(10 + 130 * k, 300);
    hero_battle_figure_pictures[0].draw(10, 440);
    figure_layer_pictures[20].draw(300, 150);
    present_and_write_frame("battle_pictures");
}

}

int main(int argc, char** argv)
{
    if (argc > 1)
        frame_folder = argv[1];
    if (!start_viewer(WorldData::required))
        return 1;
    const GraphicsResourcesScope skin;
    write_transitions();
    write_balloons();
    write_world();
    stop_viewer();
    return 0;
}
