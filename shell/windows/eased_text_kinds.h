#pragma once

#include "shell/windows/eased_text_item.h"

class BalloonRenderer;
class Picture;

// A text in a vertical strip balloon: 48 wide, 48 plus the text's length high. Draws
// nothing without a text or without the skin.
class StripTextItem : public EasedTextItem {
public:
    int width() const override { return 48; }
    int height() const override { return 48 + eased_text_length(text); }
    void draw_at(int x, int y) override;
    virtual const BalloonRenderer* renderer() const = 0;
};

class Strip34TextItem : public StripTextItem {
public:
    const BalloonRenderer* renderer() const override;
};

class Strip27TextItem : public StripTextItem {
public:
    const BalloonRenderer* renderer() const override;
};

// A text in a balloon 48 wide, whose height its owner's kind gives.
class BalloonTextItem : public EasedTextItem {
public:
    int width() const override { return 48; }
    void draw_at(int x, int y) override;
    virtual const BalloonRenderer* renderer() const = 0;
};

class Balloon25TextItem : public BalloonTextItem {
public:
    const BalloonRenderer* renderer() const override;
};

class Balloon26TextItem : public BalloonTextItem {
public:
    const BalloonRenderer* renderer() const override;
};

// Two texts in balloons either side of a picture, each balloon centred on the item's height
// when it is the shorter one.
class PairedBalloonItem : public EasedTextItem {
public:
    int width() const override;
    int height() const override;
    void draw_at(int x, int y) override;
    virtual void set_texts(const char* first, const char* second);
    virtual const BalloonRenderer* renderer() const;
    virtual const Picture* picture() const;

private:
    void draw_balloon(int x, int y, const char* balloon_text) const;
};
