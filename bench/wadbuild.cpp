// The data-file builder's run time: it runs in every build (the sanitizer
// build included), so both data files must be made in well under 5 seconds.
// Times the built program making qmd.wad and jad.wad into a scratch folder.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

int main()
{
    const std::string program = std::string(QM_BUILD_DIR) + "/tools/wadbuild/wadbuild";
    const std::string art = std::string(QM_SOURCE_DIR) + "/tools/wadbuild/art";
    char folder[] = "/tmp/qm_wadbuild_XXXXXX";
    if (!mkdtemp(folder)) {
        std::printf("no scratch folder\n");
        return 1;
    }
    std::vector<std::string> words = { program, folder, "/usr/share/fonts/X11/misc/shnmk16.pcf.gz",
        "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf", art };
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(&w[0]);
    argv.push_back(nullptr);
    std::vector<double> runs;
    for (int run = 0; run < 5; ++run) {
        const auto start = std::chrono::steady_clock::now();
        pid_t child = 0;
        int status = 0;
        if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0
            || waitpid(child, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::printf("wadbuild did not run (%s)\n", program.c_str());
            return 1;
        }
        runs.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(runs.begin(), runs.end());
    for (const char* name : { "qmd.wad", "jad.wad", "qmd.manifest", "jad.manifest" })
        std::remove((std::string(folder) + "/" + name).c_str());
    rmdir(folder);
    std::printf("data-file builder, both files: best %.2f s, median %.2f s (goal < 5 s)\n", runs[0], runs[2]);
    return 0;
}
