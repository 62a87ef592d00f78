/*
 * Maps the roles that question drawing asks for to the numbered pieces of graphics_resources. Each
 * lookup answers null while the resources are not there, and the picture lookups also when the
 * picture has no surface, so callers need just one null test. Balloons, banners and the pointer
 * are addresses inside the resources object and hold only as long as it does.
 */
#include "gametypes/trainers/question_art.h"

#include "render/graphics_resources.h"

namespace {

// A whole sheet picture, or null without a surface.
const Picture* sheet_picture(const Picture* sheet) { return sheet && sheet->surface() ? sheet : nullptr; }

} // namespace

const CaptionBanner* horizontal_strip(int number)
{
    if (!graphics_resources)
        return nullptr;
    switch (number) {
    case 1:
        return &graphics_resources->caption_banner_12;
    case 2:
        return &graphics_resources->caption_banner_31;
    case 3:
        return &graphics_resources->caption_banner_10;
    default:
        return nullptr;
    }
}

const ReadingBalloonRenderer* reading_balloon(int number)
{
    if (!graphics_resources)
        return nullptr;
    switch (number) {
    case 1:
        return &graphics_resources->reading_balloon_19;
    case 2:
        return &graphics_resources->reading_balloon_24;
    default:
        return nullptr;
    }
}

const BalloonRenderer* word_balloon(int number)
{
    if (!graphics_resources)
        return nullptr;
    switch (number) {
    case 1:
        return &graphics_resources->balloon_20;
    case 2:
        return &graphics_resources->strip_34;
    case 3:
        return &graphics_resources->strip_27;
    case 4:
        return &graphics_resources->balloon_25;
    case 5:
        return &graphics_resources->balloon_26;
    default:
        return nullptr;
    }
}

const BalloonRenderer* word_balloon_metrics(int number)
{
    // Balloons that share metrics get the same height for the same text. Numbers other than 2 and
    // 3, even those word_balloon() does not know, are measured with balloon 5.
    return word_balloon(number == 2 || number == 3 ? 3 : 5);
}

const BalloonRenderer* verb_balloon()
{
    // Balloons are handed out without the surface test that pictures get.
    return graphics_resources ? &graphics_resources->balloon_23 : nullptr;
}

const Picture* verb_piece()
{
    return graphics_resources ? sheet_picture(graphics_resources->sheet_16) : nullptr;
}

const Picture* kanji_panel()
{
    return graphics_resources ? sheet_picture(graphics_resources->picture_17.picture) : nullptr;
}

const Picture* kana_key_panel()
{
    return graphics_resources ? sheet_picture(graphics_resources->picture_14.picture) : nullptr;
}

const CentredPictureRef* romaji_pointer()
{
    // The surface is tested on the picture inside, but the reference itself is returned, because
    // the caller draws through it.
    return graphics_resources && sheet_picture(graphics_resources->picture_18.picture)
        ? &graphics_resources->picture_18
        : nullptr;
}

const Picture* grammar_picture()
{
    return graphics_resources ? sheet_picture(graphics_resources->sheet_29) : nullptr;
}

const Picture* verb_form_arrow()
{
    return graphics_resources ? sheet_picture(graphics_resources->sheet_11) : nullptr;
}

const Picture* grammar_marker()
{
    return graphics_resources ? sheet_picture(graphics_resources->sheet_15) : nullptr;
}
