#pragma once

#include "base/seams.h"
#include "render/interface_pictures.h"
#include "shell/screens/run_state.h"
#include "shell/screens/screen.h"
#include "tests/shell/screens/driver/screen_driver.h"
#include "tests/support/player_folder.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

// Runs whole sessions headless. A session runs its own frame loop, so the test cannot step it:
// instead the clock flows (each reading is one millisecond later and wakes the next frame at
// once), and every 20 milliseconds a script of the test looks at the current screen and may
// type a key, as a player would. The player folder holds links to the built data files.
class SessionDriver {
public:
    // The script: called with the current screen; returns the key to tap (0 for none).
    using Script = std::function<int(Screen* current)>;

    explicit SessionDriver(bool with_world_file = true)
    {
        link_data_file("qmd.wad");
        if (with_world_file)
            link_data_file("jad.wad");
        build_interface_resources();
        millisecond_clock = flowing_clock;
        active() = this;
    }
    ~SessionDriver()
    {
        active() = nullptr;
        close_interface_wad();
    }
    SessionDriver(const SessionDriver&) = delete;
    SessionDriver& operator=(const SessionDriver&) = delete;

    bool started() const { return screens.started(); }
    void link_data_file(const char* name) const
    {
        const std::string target = std::string(QM_BUILD_DIR) + "/" + name;
        const std::string link = folder.path(name);
        unlink(link.c_str());
        if (symlink(target.c_str(), link.c_str()) != 0)
            ADD_FAILURE() << "cannot link " << target;
    }

    // The keys the script asks for, and the names (by `name_of`) of the screens it saw, each
    // new current screen once.
    Script script;
    std::function<std::string(Screen*)> name_of = [](Screen*) { return std::string("?"); };
    std::vector<std::string> screens_seen;
    // Fake milliseconds at which each name was first seen.
    std::vector<uint32_t> times_seen;

    PlayerFolder folder;
    ScreenDriver screens;

private:
    static SessionDriver*& active()
    {
        static SessionDriver* driver = nullptr;
        return driver;
    }

    static uint32_t flowing_clock()
    {
        const bool between_frames = VideoDriver::flow();
        // The player looks at the screen between frames only.
        if (SessionDriver* driver = active(); driver && between_frames)
            driver->watch();
        return VideoDriver::time();
    }

    void watch()
    {
        // A session the script cannot leave must not hang the test.
        if (VideoDriver::time() - start_time > time_limit_ms && !session_ended) {
            ADD_FAILURE() << "the session did not end";
            current_screen = nullptr;
            session_ended = 1;
        }
        if (current_screen != last_screen) {
            last_screen = current_screen;
            if (current_screen) {
                const std::string name = name_of(current_screen);
                if (screens_seen.empty() || screens_seen.back() != name) {
                    screens_seen.push_back(name);
                    times_seen.push_back(VideoDriver::time());
                }
            }
        }
        if (!script || !current_screen || VideoDriver::time() < next_key_time)
            return;
        next_key_time = VideoDriver::time() + 20;
        if (const int key = script(current_screen)) {
            const int unicode = key == SDLK_RETURN ? '\r' : key < 128 ? key : 0;
            VideoDriver::tap(key, 0, unicode);
        }
    }

    static constexpr uint32_t time_limit_ms = 300000;

    Screen* last_screen = nullptr;
    uint32_t next_key_time = 0;
    uint32_t start_time = VideoDriver::time();
};
