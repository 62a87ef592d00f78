#pragma once

#include "render/balloon_renderer.h"
#include "render/caption_banner.h"
#include "render/picture_refs.h"

// The skin: banners, balloons and picture references cut once from the interface sheets of
// "qmd.wad" entries 10 to 34 (each field is named after its sheet's entry). Needs the sheets
// to hold their surfaces. The cut pieces keep the display format of the time they were cut;
// the references always see the current sheet pictures.
class GraphicsResources {
public:
    GraphicsResources();

    CaptionBanner caption_banner_12;
    CaptionBanner caption_banner_31;
    CaptionBanner caption_banner_10;
    BalloonRenderer strip_27;
    BalloonRenderer strip_34;
    BalloonRenderer strip_33;
    BalloonRenderer balloon_25;
    BalloonRenderer balloon_26;
    BalloonRenderer balloon_13;
    BalloonRenderer balloon_20;
    BalloonRenderer balloon_23;
    SizedPictureRef picture_17;
    SizedPictureRef picture_30;
    ReadingBalloonRenderer reading_balloon_19;
    ReadingBalloonRenderer reading_balloon_24;
    ReadingBalloonRenderer reading_balloon_21;
    ReadingBalloonRenderer reading_balloon_28;
    BalloonRenderer tall_balloon_22;
    BalloonRenderer tall_balloon_32;
    Picture* sheet_29;
    Picture* sheet_11;
    Picture* sheet_16;
    Picture* sheet_15;
    SizedPictureRef picture_14;
    CentredPictureRef picture_18;
};

// The one object, set by start-up while it lives.
extern GraphicsResources* graphics_resources;

// Builds the object and publishes it in graphics_resources for the scope's lifetime.
class GraphicsResourcesScope {
public:
    GraphicsResourcesScope() { graphics_resources = &resources_; }
    ~GraphicsResourcesScope() { graphics_resources = nullptr; }
    GraphicsResourcesScope(const GraphicsResourcesScope&) = delete;
    GraphicsResourcesScope& operator=(const GraphicsResourcesScope&) = delete;

private:
    GraphicsResources resources_;
};
