/*
 * Exercises the modal screen stack: opening a screen sets current_screen and its parent link, and
 * closing it returns to the parent and tells the closed screen's callback. Recorder keeps the
 * sources it was told about, while the drawing helpers append their names to drawn. That list is
 * shared, so a test clears it before it draws. Each test builds its ScreenDriver before it opens a
 * screen.
 */
#include "shell/screens/window.h"
#include "tests/shell/screens/driver/screen_driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class PlainScreen : public ModalScreen {
public:
    void draw() override { }
};

class Recorder : public CompletionCallback {
public:
    void resume(Screen* source) override
    {
        told.push_back(source);
        if (on_resume)
            on_resume(source);
    }
    std::vector<Screen*> told;
    std::function<void(Screen*)> on_resume;
};

std::vector<std::string> drawn;

class NamedWindow : public Window {
public:
    explicit NamedWindow(std::string name)
        : name(std::move(name))
    {
    }
    void draw_window() override { drawn.push_back(name); }
    std::string name;
};

class BaseWithChild : public ModalScreen {
public:
    void draw() override { drawn.push_back("base"); }
    int child_count() const override { return 1; }
    Screen* child_at(int) override { return &child; }
    NamedWindow child { "child" };
};

}

TEST(ScreenStack, OpenAndCloseKeepTheStackAndTellTheCallbackOnce)
{
    ScreenDriver driver;
    PlainScreen bottom, middle, top;
    Recorder recorder;
    bottom.open_over(nullptr);
    middle.open_over(&bottom);
    top.open_over(&middle);
    EXPECT_EQ(current_screen, &top);
    EXPECT_EQ(top.parent, &middle);
    top.callback = &recorder;

    // Closing a screen that is not on top changes nothing.
    middle.callback = &recorder;
    middle.close();
    EXPECT_EQ(current_screen, &top);
    EXPECT_EQ(middle.callback, &recorder);
    EXPECT_TRUE(recorder.told.empty());

    top.close();
    EXPECT_EQ(current_screen, &middle);
    EXPECT_EQ(recorder.told, std::vector<Screen*> { &top });
    EXPECT_EQ(top.callback, nullptr);
    // By now top is no longer current and its callback is null, so this second close leaves the
    // count at 1.
    top.close();
    EXPECT_EQ(recorder.told.size(), 1u);

    // Reopening clears the callback.
    top.open_over(&middle);
    EXPECT_EQ(top.callback, nullptr);
}

TEST(ScreenStack, ACallbackMayOpenAnotherScreenButANewCallbackOnTheClosedScreenIsDropped)
{
    ScreenDriver driver;
    PlainScreen bottom, top, next;
    Recorder recorder, late;
    bottom.open_over(nullptr);
    top.open_over(&bottom);
    top.callback = &recorder;
    // The hook runs while top is still closing, with current_screen already back at bottom, which
    // is why next gets bottom as its parent. The callback it sets on top must be null again once
    // close returns.
    recorder.on_resume = [&](Screen*) {
        next.open_over(current_screen);
        top.callback = &late;
    };
    top.close();
    EXPECT_EQ(current_screen, &next);
    EXPECT_EQ(next.parent, &bottom);
    EXPECT_EQ(top.callback, nullptr);
    EXPECT_TRUE(late.told.empty());
}

TEST(ScreenStack, AWindowDrawsItsParentsOwnDrawingFirstAndEscCloses)
{
    ScreenDriver driver;
    drawn.clear();
    BaseWithChild base;
    NamedWindow lower("lower"), upper("upper");
    base.open_over(nullptr);
    lower.open_over(&base);
    upper.open_over(&lower);
    upper.draw();
    // The name "child" must not appear: a window asks base for its own drawing and leaves out
    // base's children.
    EXPECT_EQ(drawn, (std::vector<std::string> { "base", "lower", "upper" }));

    ScreenDriver::tap(SDLK_ESCAPE, 0, 27);
    driver.step();
    EXPECT_EQ(current_screen, &lower);
}
