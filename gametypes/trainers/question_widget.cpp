/*
 * Gives the pieces of a question their size, resting place and drawing. A QuestionWidget rests at
 * its free position, over a battle actor or where EasedTextItem puts it, and the derived widgets
 * supply the width and height this needs. Their draw_at() takes x as the centre and y as the lower
 * edge. Art is looked up at each use, so sizes and positions can still be worked out when a piece
 * is null.
 */
#include "gametypes/trainers/question_widget.h"

#include "battle/scene/battle_actor.h"
#include "gametypes/trainers/question_art.h"
#include "render/balloon_renderer.h"
#include "render/caption_banner.h"
#include "render/glyph_font.h"
#include "render/picture_refs.h"
#include "render/text_walk.h"

#include <algorithm>

namespace {

constexpr int frame_width = 800;

// A column of 48-pixel glyphs turned for vertical writing, from (x, y) down.
void draw_glyph_column(int x, int y, const char* text)
{
    // Both callbacks advance the same y: 48 for a glyph and 12 for a space.
    walk_text(
        text,
        [&](const char* character) {
            glyph_font.draw_glyph(x, y, character, 0, 1, nullptr);
            y += 48;
        },
        [&] { y += 12; });
}

} // namespace

int measured_balloon_height(const BalloonRenderer* renderer, const char* text)
{
    // Without a renderer the height is estimated from the text, so layout still works while no
    // skin is built.
    return renderer ? renderer->measure(text) : 48 + balloon_text_height(text);
}

QuestionWidget::QuestionWidget()
{
    // An unanchored widget rests at its free position, so it starts there.
    base_x = free_x;
    base_y = free_y;
}

void QuestionWidget::set_anchor(const BattleActor* actor)
{
    // An actor replaces a widget as the thing followed, so the old anchor, host and offsets are
    // cleared. With a null actor the widget rests at its free position.
    actor_ = actor;
    anchor = nullptr;
    host = nullptr;
    offset_x = 0;
    offset_y = 0;
    step = step_count();
}

void QuestionWidget::move_toward(ScreenWidget* target)
{
    anchor_to(target);
    // While an actor is set it decides the resting place; dropping it lets EasedTextItem's anchor
    // take over.
    actor_ = nullptr;
}

void QuestionWidget::set_texts(const char* first, const char* second)
{
    text = first;
    second_text = second;
}

int QuestionWidget::resting_x() const
{
    if (!actor_ && !anchor)
        return free_x;
    if (!actor_)
        return EasedTextItem::resting_x();
    // Centred on the actor, kept inside the frame.
    const int half = width() / 2;
    const int x = actor_->current_point().x;
    // A width of 100 keeps x between 50 and 750. For a width of 900 the upper bound would be 350,
    // below the lower bound of 450; std::max raises it, since std::clamp requires the bounds in
    // order.
    return std::clamp(x, half, std::max(half, frame_width - (width() - half)));
}

int QuestionWidget::resting_y() const
{
    if (!actor_ && !anchor)
        return free_y;
    if (!actor_)
        return EasedTextItem::resting_y();
    const GroundPoint point = actor_->current_point();
    // The lower edge is put above the actor's ground point by its spread height.
    return ground_screen_y(point.z, point.height) - actor_->spread_height();
}

StripWidget::StripWidget(int strip_number, bool with_pointer)
    : strip_number(strip_number)
    , with_pointer(with_pointer)
{
}

int StripWidget::width() const { return 48 + banner_text_width(text); }

void StripWidget::draw_at(int x, int y)
{
    // A text that takes no room draws no strip: the pointer alone stays.
    if (banner_text_width(text) > 0) {
        if (const CaptionBanner* strip = horizontal_strip(strip_number))
            strip->draw(x, y, text);
    }
    // The pointer does not depend on the text or on the strip having been found.
    if (with_pointer) {
        if (const CentredPictureRef* pointer = romaji_pointer())
            pointer->draw(x, y - 96);
    }
}

PanelWidget::PanelWidget(Kind kind)
    : kind(kind)
{
}

int PanelWidget::width() const { return kind == Kind::kanji ? kanji_panel_size : kana_key_panel_width; }

int PanelWidget::height() const { return kind == Kind::kanji ? kanji_panel_size : kana_key_panel_height; }

void PanelWidget::draw_at(int x, int y)
{
    if (kind == Kind::kanji) {
        // The 96-pixel panel is centred on x and stands on y. The column starts 24 below its top,
        // so a single 48-pixel glyph sits in the middle, with 24 pixels free on each side.
        if (const Picture* panel = kanji_panel())
            panel->draw(x - 48, y - 96);
        draw_glyph_column(x - 24, y - 72, text);
        return;
    }
    // Half of the panel's 160 width and its full height of 100; the column starts 16 below the
    // top. The text is drawn even without the panel.
    if (const Picture* panel = kana_key_panel())
        panel->draw(x - 80, y - 100);
    draw_glyph_column(x - 24, y - 84, text);
}

WordBalloonWidget::WordBalloonWidget(int balloon_number)
    : balloon_number(balloon_number)
{
}

int WordBalloonWidget::height() const
{
    // Measured with the shared metrics balloon, which need not be the one drawn.
    return measured_balloon_height(word_balloon_metrics(balloon_number), text);
}

void WordBalloonWidget::draw_at(int x, int y)
{
    const BalloonRenderer* balloon = word_balloon(balloon_number);
    if (!balloon || !text)
        return;
    balloon->draw_frame(x, y, text);
    balloon->draw_text(x, y, text);
}

ReadingBalloonWidget::ReadingBalloonWidget(int balloon_number)
    : balloon_number(balloon_number)
{
}

int ReadingBalloonWidget::height() const
{
    // Only the main text sets the height; the reading beside it is not measured.
    return measured_balloon_height(reading_balloon(balloon_number), text);
}

void ReadingBalloonWidget::draw_at(int x, int y)
{
    const ReadingBalloonRenderer* balloon = reading_balloon(balloon_number);
    if (!balloon || !text || !second_text)
        return;
    balloon->draw_frame(x, y, text);
    balloon->draw_text_with_reading(x, y, text, second_text);
}

int VerbWidget::width() const
{
    const Picture* piece = verb_piece();
    // Leaves 48 pixels on either side of the piece, one share for each balloon.
    return (piece ? piece->width() : 0) + 96;
}

int VerbWidget::balloon_height(const char* balloon_text) const
{
    return measured_balloon_height(verb_balloon(), balloon_text);
}

// The taller balloon sets the height, and draw_at() centres the rest against it.
int VerbWidget::height() const { return std::max(balloon_height(text), balloon_height(second_text)); }

void VerbWidget::draw_at(int x, int y)
{
    const BalloonRenderer* balloon = verb_balloon();
    const Picture* piece = verb_piece();
    const int piece_width = piece ? piece->width() : 0;
    const int widget_height = height();
    // Puts each balloon's centre 24 pixels beyond the edge of the piece: a piece 40 wide gives 44
    // either way from x.
    const int apart = (piece_width + 48) / 2;
    // The shorter balloon stands in the middle of the widget's height.
    const auto draw_balloon = [&](int bx, const char* balloon_text) {
        if (!balloon || !balloon_text)
            return;
        const int own = balloon_height(balloon_text);
        // With a widget 200 high and a balloon of 120, the bottom rises by 40, leaving 40 free
        // above and below.
        const int bottom = own < widget_height ? y - (widget_height - own) / 2 : y;
        balloon->draw_frame(bx, bottom, balloon_text);
        balloon->draw_text(bx, bottom, balloon_text);
    };
    draw_balloon(x - apart, text);
    // Centres the piece on the same height: 60 high in a widget of 200, its top is at y - 130 and
    // its bottom at y - 70.
    if (piece)
        piece->draw(x - piece_width / 2, y - (piece->height() + widget_height) / 2);
    draw_balloon(x + apart, second_text);
}

int GrammarPictureWidget::width() const
{
    const Picture* picture = grammar_picture();
    // Without the picture the widget has no size and draws nothing.
    return picture ? picture->width() : 0;
}

int GrammarPictureWidget::height() const
{
    const Picture* picture = grammar_picture();
    return picture ? picture->height() : 0;
}

void GrammarPictureWidget::draw_at(int x, int y)
{
    if (const Picture* picture = grammar_picture())
        picture->draw(x - picture->width() / 2, y - picture->height());
}
