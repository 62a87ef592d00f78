/*
 * Drives the program's real main loop with queued key actions instead of a person. The constructor
 * prepares the data files, the resources and the global hooks, among them a fake clock. When a
 * clock reading falls between two frames, flowing_clock hands control to between_frames, which
 * performs one due action or asks look() for more. The static clock functions find the player
 * through a single file-wide pointer, so one player at a time can be driven. play() may run only
 * between construction and destruction.
 */
#include "tests/app/player/keyboard_player.h"

#include "app/start_up.h"
#include "base/random_range.h"
#include "base/seams.h"
#include "render/graphics_resources.h"
#include "render/interface_pictures.h"
#include "shell/screens/keyboard.h"
#include "shell/screens/run_state.h"
#include "shell/screens/screen.h"
#include "shell/windows/frame_style.h"
#include "shell/windows/help_window.h"
#include "shell/windows/loading_screen.h"
#include "story/story_content.h"
#include "world/current_world.h"
#include "world/map_content.h"
#include "world/world_screen.h"

#include <SDL/SDL.h>

#include <chrono>
#include <cstdio>
#include <unistd.h>
#include <utility>

namespace {

// Set last in the constructor and cleared first in the destructor, so a clock reading during setup
// or teardown cannot call into a partly built player.
KeyboardPlayer* active_player = nullptr;

// The wall clock of a played game: a fixed day, then the fake milliseconds.
constexpr time_t first_wall_second = 1700000000;

// Frame costs are measured on the steady clock, because the fake clock only says how far the game
// has been moved on, and a wall clock may be set back between two readings.
uint64_t real_us()
{
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count());
}

}

KeyboardPlayer::KeyboardPlayer(bool with_world_file)
{
    link_data_file("qmd.wad");
    if (with_world_file)
        link_data_file("jad.wad");
    build_interface_resources();
    // As start-up does: window frames, F1 help, the maps' objects and the speeches of the
    // scripted warps, and the skin of the questions.
    publish_frame_styles();
    help_opener = open_help;
    install_story_content();
    skin_ = std::make_unique<GraphicsResourcesScope>();
    millisecond_clock = flowing_clock;
    wall_clock = flowing_wall_clock;
    active_player = this;
}

KeyboardPlayer::~KeyboardPlayer()
{
    active_player = nullptr;
    // Released by hand: as a member it would otherwise outlive this body, and so the
    // close_interface_wad() call below.
    skin_.reset();
    current_frame_style = nullptr;
    help_opener = nullptr;
    map_content = nullptr;
    rescue_thanks_speech = nullptr;
    strange_dream_speech = nullptr;
    close_interface_wad();
}

void KeyboardPlayer::link_data_file(const char* name) const
{
    // A relative QM_BUILD_DIR would be resolved from the link's own folder. symlink() does not
    // check that the target exists, so a data file that was not built goes unreported here.
    const std::string target = std::string(QM_BUILD_DIR) + "/" + name;
    const std::string link = folder.path(name);
    // symlink() fails when the name is taken, so a link left from earlier goes first; that there
    // may be none is ignored.
    unlink(link.c_str());
    if (symlink(target.c_str(), link.c_str()) != 0)
        fprintf(stderr, "cannot link %s\n", target.c_str());
}

void KeyboardPlayer::play(int64_t seed, uint32_t time_limit_ms)
{
    seed_random(seed);
    start_time_ = VideoDriver::time();
    // With the next action due at the start time, the first gap between frames already lets the
    // player act.
    next_time_ = start_time_;
    time_limit_ms_ = time_limit_ms;
    LoadingScreen loading;
    current_screen = &loading;
    main_loop();
    // The loading screen lives on this stack frame, so the global must not keep pointing to it
    // after the return.
    current_screen = nullptr;
    // No key stays down for the next run.
    for (int key = 0; key < SDLK_LAST; ++key)
        VideoDriver::set_key_down(key, false);
}

void KeyboardPlayer::tap(int key, int modifiers)
{
    // Keys below 128 carry themselves as text, others carry 0: 'a' sends 97, SDLK_UP sends 0.
    // Modifiers do not change the text.
    const int unicode = key == static_cast<int>(SDLK_RETURN) ? '\r' : key < 128 ? key : 0;
    actions_.push_back({ ActionKind::tap, key, modifiers, unicode, 0, nullptr });
}

void KeyboardPlayer::type(const std::string& text)
{
    // The cast keeps a byte such as 0xE9 at 233 where char is signed, instead of making it a
    // negative key.
    for (const char c : text)
        tap(c == '\r' ? static_cast<int>(SDLK_RETURN) : static_cast<unsigned char>(c));
}

// The press entry carries the duration, so the release behind it in the queue only comes due ms
// later.
void KeyboardPlayer::hold(int key, uint32_t ms)
{
    actions_.push_back({ ActionKind::press, key, 0, 0, ms, nullptr });
    actions_.push_back({ ActionKind::release, key, 0, 0, 0, nullptr });
}

void KeyboardPlayer::pause(uint32_t ms) { actions_.push_back({ ActionKind::pause, 0, 0, 0, ms, nullptr }); }

void KeyboardPlayer::then(std::function<void()> note)
{
    actions_.push_back({ ActionKind::note, 0, 0, 0, 0, std::move(note) });
}

uint32_t KeyboardPlayer::elapsed() const { return VideoDriver::time() - start_time_; }

// The time is read again at the end, so the caller also sees the milliseconds that between_frames
// added.
uint32_t KeyboardPlayer::flowing_clock()
{
    const bool between_frames = VideoDriver::flow();
    // The player acts between frames only.
    if (active_player && between_frames)
        active_player->between_frames();
    return VideoDriver::time();
}

// Whole seconds only: 2500 fake milliseconds give 1700000002.
time_t KeyboardPlayer::flowing_wall_clock() { return first_wall_second + VideoDriver::time() / 1000; }

// Closes the measurement of the last frame on entry and opens the next one on leaving, so the time
// spent in look() and in notes is not charged to a frame.
void KeyboardPlayer::between_frames()
{
    // Only frames of a running session count: one that began in a menu holds the session's
    // start.
    if (record_frame_times && frame_started_ && frame_in_session_ && current_world)
        frame_times_us.push_back(static_cast<uint32_t>(real_us() - frame_start_us_));
    VideoDriver::advance(extra_ms_per_frame);
    // Happens once; from then on timed_out also keeps the player from pressing anything while the
    // program winds down.
    if (elapsed() > time_limit_ms_ && !timed_out) {
        timed_out = true;
        session_ended = 1;
        quit_requested = 1;
    }
    const uint32_t now = VideoDriver::time();
    // The signed difference still works when the 32-bit clock wraps: now 5 and next_time_
    // 0xFFFFFFF6 give 15, which is due.
    if (!timed_out && current_screen && static_cast<int32_t>(now - next_time_) >= 0) {
        if (actions_.empty())
            look(current_screen);
        // Notes run at once, before the key that follows them.
        while (!actions_.empty() && actions_.front().kind == ActionKind::note) {
            // Taken out of the queue before it runs, since a note may queue keys or call
            // forget_keys(), which would destroy the function while it is running.
            const std::function<void()> note = std::move(actions_.front().note);
            actions_.pop_front();
            note();
        }
        if (actions_.empty()) {
            next_time_ = now + look_interval_ms;
        } else {
            const Action action = actions_.front();
            actions_.pop_front();
            act(action);
            // A press at 1000 with 100 ms makes its release due at 1100, and the action after that
            // at 1160 with the default interval.
            next_time_ = now
                + (action.kind == ActionKind::pause || action.kind == ActionKind::press ? action.ms
                                                                                        : key_interval_ms);
        }
    }
    frame_started_ = true;
    frame_in_session_ = current_world != nullptr;
    frame_start_us_ = real_us();
}

void KeyboardPlayer::act(const Action& action)
{
    switch (action.kind) {
    case ActionKind::tap:
        VideoDriver::tap(action.key, action.modifiers, action.unicode);
        ++keys_pressed;
        break;
    case ActionKind::press:
        VideoDriver::set_key_down(action.key, true);
        VideoDriver::press(action.key, action.modifiers, action.unicode);
        ++keys_pressed;
        break;
    case ActionKind::release:
        VideoDriver::set_key_down(action.key, false);
        VideoDriver::release(action.key, action.modifiers);
        break;
    // between_frames runs notes itself, so none arrives here; a pause acts only through the
    // waiting time set after this call.
    case ActionKind::pause:
    case ActionKind::note:
        break;
    }
}
