#pragma once

#include "shell/windows/eased_text_item.h"

class BattleActor;
class BalloonRenderer;
class CaptionBanner;
class ReadingBalloonRenderer;

// The widget that shows a trainer screen's question. It stands by the actor of the slime that
// asks (centred on it, its bottom where texts rise above it) and follows it while it walks;
// after a wrong answer it leaves the actor and glides to its place by the retype box: its
// right edge 112 pixels left of the box and its bottom 150 pixels below the box's line.
// Its x is its horizontal centre and its y its bottom edge.
class QuestionWidget : public EasedTextItem {
public:
    // Where a widget with neither actor nor target rests (no battle: the viewers and tests).
    static constexpr int free_x = 240;
    static constexpr int free_y = 330;

    QuestionWidget();

    // Stands by the actor from now on, without a move; none rests at the free place.
    virtual void set_anchor(const BattleActor* actor);
    // Leaves the actor and eases from where it is drawn now to its place by the target.
    virtual void move_toward(ScreenWidget* target);
    // One step of the move; the owner's boxes call it once per update.
    void tick() { advance(); }
    virtual void set_texts(const char* first, const char* second);

    int resting_x() const override;
    int resting_y() const override;

    const BattleActor* actor_anchor() const { return actor_; }

private:
    const BattleActor* actor_ = nullptr;
};

// A horizontal strip of 48-pixel glyphs: strips 1 to 3, the first also with the romaji pointer
// above it in the two romaji screens.
class StripWidget : public QuestionWidget {
public:
    StripWidget(int strip_number, bool with_pointer);
    int width() const override;
    int height() const override { return 96; }
    void draw_at(int x, int y) override;

    const int strip_number;
    const bool with_pointer;
};

// A panel with a column of 48-pixel glyphs: the kanji panel, or the kana-key panel of the
// touch-typing screen.
class PanelWidget : public QuestionWidget {
public:
    enum class Kind { kanji, kana_key };
    explicit PanelWidget(Kind kind);
    int width() const override;
    int height() const override;
    void draw_at(int x, int y) override;

    const Kind kind;
};

// A word written top to bottom in one of the five word balloons.
class WordBalloonWidget : public QuestionWidget {
public:
    explicit WordBalloonWidget(int balloon_number);
    int width() const override { return 48; }
    int height() const override;
    void draw_at(int x, int y) override;

    const int balloon_number;
};

// A word with its reading beside it, in reading balloon 1 or 2.
class ReadingBalloonWidget : public QuestionWidget {
public:
    explicit ReadingBalloonWidget(int balloon_number);
    int width() const override { return 96; }
    int height() const override;
    void draw_at(int x, int y) override;

    const int balloon_number;
};

// The verb form's two texts in verb balloons either side of the verb piece.
class VerbWidget : public QuestionWidget {
public:
    int width() const override;
    int height() const override;
    void draw_at(int x, int y) override;

private:
    int balloon_height(const char* balloon_text) const;
};

// The grammar picture alone, centred on x with its bottom on y.
class GrammarPictureWidget : public QuestionWidget {
public:
    int width() const override;
    int height() const override;
    void draw_at(int x, int y) override;
};

// A balloon's height for a text: the renderer's measure, or its top and bottom of 24 around
// the text without a renderer.
int measured_balloon_height(const BalloonRenderer* renderer, const char* text);
