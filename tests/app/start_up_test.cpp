#include "app/start_up.h"
#include "base/file_access.h"
#include "render/graphics_resources.h"
#include "shell/video/display.h"
#include "shell/windows/loading_screen.h"
#include "shell/windows/write_error_screen.h"
#include "tests/shell/screens/driver/screen_driver.h"
#include "tests/support/player_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

TEST(CommandLine, TakesOneOptionAloneAndIgnoresEverythingElse)
{
    struct Case {
        std::vector<const char*> arguments;
        int fullscreen;
        int triple_buffer;
    };
    const Case cases[] = {
        { { "quillmoor" }, 0, 0 },
        { { "quillmoor", "-fullscreen" }, 1, 0 },
        { { "quillmoor", "-triplebuffer" }, 1, 1 },
        { { "quillmoor", "-fullscreen", "-triplebuffer" }, 0, 0 },
        { { "quillmoor", "-window" }, 0, 0 },
        { { "quillmoor", "fullscreen" }, 0, 0 },
    };
    for (const Case& test : cases) {
        fullscreen_option = 0;
        triple_buffer_option = 0;
        read_command_line(static_cast<int>(test.arguments.size()), test.arguments.data());
        EXPECT_EQ(fullscreen_option, test.fullscreen) << test.arguments.size();
        EXPECT_EQ(triple_buffer_option, test.triple_buffer) << test.arguments.size();
    }
    fullscreen_option = 0;
    triple_buffer_option = 0;
}

TEST(StartUp, WithoutASoundInterfaceDataFileTheProgramSaysSoAndExitsWithOne)
{
    PlayerFolder folder;
    const std::string command = "cd '" + folder.root()
        + "' && SDL_VIDEODRIVER=dummy '" QM_BUILD_DIR "/quillmoor' >out.txt 2>err.txt";
    for (const bool present : { false, true }) {
        if (present)
            folder.write("qmd.wad", { 1, 2, 3 });
        const int status = system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1);
        const std::vector<uint8_t> bytes = folder.read("err.txt");
        const std::string error(bytes.begin(), bytes.end());
        if (present)
            EXPECT_EQ(error.rfind("Data file 'qmd.wad' is damaged", 0), 0u) << error;
        else
            EXPECT_EQ(error, "Couldn't open data file 'qmd.wad'\n");
        EXPECT_FALSE(folder.exists("playerdata/settings.qms")) << "nothing is written";
    }
}

TEST(StartUp, WithTheDataFilesTheProgramRunsUntilItsWindowIsClosed)
{
    const std::string built = QM_BUILD_DIR;
    if (!file_exists(built + "/qmd.wad") || !file_exists(built + "/jad.wad"))
        GTEST_SKIP() << "the data files are not built";
    PlayerFolder folder;
    // SIGTERM after two seconds reaches the program as a closed window.
    const std::string command = "cd '" + folder.root() + "' && ln -s '" + built + "/qmd.wad' . && ln -s '"
        + built + "/jad.wad' . && SDL_VIDEODRIVER=dummy timeout --preserve-status 2 '" + built
        + "/quillmoor' >out.txt 2>err.txt";
    const int status = system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(folder.read("err.txt").empty());
    EXPECT_EQ(folder.read("playerdata/settings.qms").size(), 4096u);
}

TEST(StartUp, UnderAFileSizeLimitTheWriteCheckFailsInsteadOfEndingTheProgram)
{
    PlayerFolder folder;
    // 35 empty entries: the smallest interface data file the reader accepts.
    folder.write("qmd.wad", std::vector<uint8_t>(35 * 12, 0));
    // Files of at most 512 bytes; SIGTERM after two seconds reaches the program as a closed
    // window. Dying of SIGXFSZ would end it at once with another status.
    const std::string command = "cd '" + folder.root()
        + "' && ulimit -f 1 && SDL_VIDEODRIVER=dummy timeout --preserve-status 2 '" QM_BUILD_DIR
          "/quillmoor' >out.txt 2>err.txt";
    const int status = system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(folder.read("err.txt").empty());
    // The failed writes left nothing behind.
    EXPECT_EQ(folder.names("playerdata"), std::vector<std::string> {});
}

namespace {

LoadingScreen* seen_loading_screen = nullptr;
bool drawn_before_loop = false;
int banner_height_in_loop = 0;

void inspect_and_quit()
{
    seen_loading_screen = dynamic_cast<LoadingScreen*>(current_screen);
    drawn_before_loop = last_drawn_screen == current_screen && draw_target != nullptr;
    banner_height_in_loop = graphics_resources ? graphics_resources->caption_banner_12.left_cap.height() : 0;
}

// Starts the menu loop with an ESC (closing the start menu, so a new one is
// built) and a Ctrl+Q queued.
void menu_loop_then_quit()
{
    seen_loading_screen = dynamic_cast<LoadingScreen*>(current_screen);
    ScreenDriver::tap(SDLK_ESCAPE, 0, 27);
    ScreenDriver::tap('q', KMOD_LCTRL, 17);
    main_loop();
    EXPECT_EQ(seen_loading_screen->loading, 0) << "the loading screen shows \"Ready!\"";
}

}

TEST(StartUp, DrawsTheLoadingScreenRunsTheLoopAndWritesTheSettingsAtShutDown)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    PlayerFolder folder;
    // 35 empty entries: the smallest interface data file the reader accepts.
    folder.write("qmd.wad", std::vector<uint8_t>(35 * 12, 0));
    // What a write killed part-way by an earlier run (a process now ended) left behind.
    const pid_t ended = fork();
    if (ended == 0)
        _exit(0);
    ASSERT_GT(ended, 0);
    waitpid(ended, nullptr, 0);
    folder.write("playerdata/settings.qms.tmp." + std::to_string(ended) + ".0badf00d", { 1 });
    ASSERT_TRUE(start_up(inspect_and_quit));
    ASSERT_NE(seen_loading_screen, nullptr);
    EXPECT_TRUE(drawn_before_loop);
    // The skin is cut before the loop (from empty sheets here: pieces of their size) and
    // gone after shut-down.
    EXPECT_EQ(banner_height_in_loop, 96);
    EXPECT_EQ(graphics_resources, nullptr);
    EXPECT_EQ(current_screen, nullptr);
    EXPECT_EQ(folder.names("playerdata"), std::vector<std::string> { "settings.qms" });

    quit_requested = 0;
    ASSERT_TRUE(start_up(menu_loop_then_quit));
    EXPECT_EQ(quit_requested, 1);
    quit_requested = 0;
    session_ended = 0;
}

namespace {

// Answers the error window with SPACE when it is drawn over this screen, and
// quits once this screen is drawn as the current one again.
class WatchedLoadingScreen : public LoadingScreen {
public:
    void draw() override
    {
        LoadingScreen::draw();
        if (dynamic_cast<WriteErrorScreen*>(current_screen) && !space_sent) {
            ScreenDriver::tap(SDLK_SPACE, 0, ' ');
            space_sent = true;
        } else if (current_screen == this && space_sent && !quit_sent) {
            ScreenDriver::tap('q', KMOD_LCTRL, 17);
            quit_sent = true;
        }
    }
    bool space_sent = false;
    bool quit_sent = false;
};

}

TEST(StartUp, WhenTheSettingsCannotBeWrittenTheErrorStaysUntilTheUserQuits)
{
    PlayerFolder folder;
    // No "playerdata/" here: nothing can be written.
    set_data_folder(folder.path("unpacked-nowhere"));
    ScreenDriver driver;
    driver.start_wake_timer();
    WatchedLoadingScreen loading;
    current_screen = &loading;
    main_loop();
    EXPECT_TRUE(loading.space_sent) << "the error window was shown";
    EXPECT_TRUE(loading.quit_sent) << "SPACE closed the error and the loading screen stayed";
    EXPECT_EQ(quit_requested, 1);
    EXPECT_EQ(loading.loading, 1) << "no start menu was run";
    set_data_folder(folder.root());
}
