#pragma once

#include <fstream>
#include <string>

// Writes a test's table file into the build folder and gives its path. Each test uses its
// own name, as the tests run side by side.
inline std::string write_test_file(const std::string& name, const std::string& text)
{
    const std::string path = QM_BUILD_DIR "/convert_" + name;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    return path;
}
