/*
 * Cuts the interface's banners, balloons and picture references from their sheets in one
 * constructor, so the sheets must be loaded first. The numbers after a balloon's sheet are width,
 * sheet height, top, bottom and middle heights, then top and bottom caps: sheet 22 has a 72-pixel
 * bottom piece holding one glyph cell.
 */
#include "render/graphics_resources.h"

#include "render/interface_pictures.h"

GraphicsResources* graphics_resources = nullptr;

namespace {

// The pointer leads into a global array, so it stays valid when the sheets are reloaded.
Picture* sheet(int entry) { return interface_sheet(entry); }

} // namespace

// Fields are built in declaration order; each sheet serves exactly one field.
GraphicsResources::GraphicsResources()
    : caption_banner_12(sheet(12))
    , caption_banner_31(sheet(31))
    , caption_banner_10(sheet(10))
    , strip_27(sheet(27), 64, 64, 24, 24, 12, 0, 0)
    , strip_34(sheet(34), 64, 64, 24, 24, 12, 0, 0)
    , strip_33(sheet(33), 64, 64, 24, 24, 12, 0, 0)
    , balloon_25(sheet(25), 48, 72, 24, 24, 24, 0, 0)
    , balloon_26(sheet(26), 48, 72, 24, 24, 24, 0, 0)
    , balloon_13(sheet(13), 48, 72, 24, 24, 24, 0, 0)
    , balloon_20(sheet(20), 48, 72, 24, 24, 24, 0, 0)
    , balloon_23(sheet(23), 48, 72, 24, 24, 24, 0, 0)
    , picture_17(sheet(17), 96, 96)
    , picture_30(sheet(30), 80, 80)
    , reading_balloon_19(sheet(19), 96, 96, 36, 36, 24, 0, 0)
    , reading_balloon_24(sheet(24), 96, 96, 36, 36, 24, 0, 0)
    , reading_balloon_21(sheet(21), 96, 96, 36, 36, 24, 0, 0)
    , reading_balloon_28(sheet(28), 72, 108, 37, 37, 24, 0, 0)
    , tall_balloon_22(sheet(22), 64, 128, 24, 72, 24, 0, 1)
    , tall_balloon_32(sheet(32), 64, 128, 72, 24, 24, 1, 0)
    , sheet_29(sheet(29))
    , sheet_11(sheet(11))
    , sheet_16(sheet(16))
    , sheet_15(sheet(15))
    , picture_14(sheet(14), 100, 160)
    , picture_18(sheet(18))
{
}
