#pragma once

#include "battle/scene/battle_stage.h"
#include "shell/screens/modal_screen.h"
#include "shell/screens/transition_screen.h"

#include <cstdint>

// The black screen after the closing scene: any typed character ends the session.
class ClosingBlackScreen : public ModalScreen {
public:
    void draw() override;
    void on_char(int character) override;
};

// The closing scene after the story's last rest: the hero stands on the plain while a picture
// falls in over 120 ticks; then he takes his stance, and a typed character fades to black.
class BattleSceneScreen : public SceneScreen {
public:
    static constexpr int32_t transition_ticks = 30 * ticks_per_30th;

    // The one closing scene becomes the shell's battle_scene_screen.
    BattleSceneScreen();
    ~BattleSceneScreen() override;

    // Becomes current over the screen below with the scene begun anew, then cross-fades in
    // from the screen below.
    void open_over(Screen* below) override;
    // The layout and actors reset, the counter at 0 and the hero on his place in the look
    // of the hero state.
    void restart_scene() override;
    void update() override;
    void draw() override;
    // Ignored while the picture falls; afterwards it fades to the black screen.
    void on_char(int character) override;

    EndingStage& stage() { return stage_; }
    int32_t counter() { return stage_.ending_layout().counter(); }
    ClosingBlackScreen& black_screen() { return black_; }

private:
    EndingStage stage_;
    BlendTransition opening_ { transition_ticks };
    ClosingBlackScreen black_;
    BlendTransition closing_ { transition_ticks };
};

// The closing scene; it exists for the whole run of the program.
extern BattleSceneScreen ending_screen;
