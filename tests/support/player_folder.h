/*
 * Gives a test its own data folder on disk and turns 32-bit words into file bytes and back. The
 * constructor makes the folder and points the program at it, and the destructor removes it, so the
 * object must live as long as the code that uses its files. Paths given to the helpers are
 * relative to the folder's root.
 */
#pragma once

#include "base/seams.h"
#include "tests/support/test_files.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <vector>

// A fresh data folder with an empty "playerdata/" for one test; the data-folder seam points at it.
class PlayerFolder {
public:
    // The folder is made inside `parent`.
    explicit PlayerFolder(const std::string& parent = "/tmp")
    {
        std::string pattern = parent + "/quillmoor-test-XXXXXX";
        // mkdtemp() writes the chosen name over the X's, so it needs a buffer it can change.
        root_ = mkdtemp(pattern.data());
        mkdir((root_ + "/playerdata").c_str(), 0755);
        set_data_folder(root_);
    }
    ~PlayerFolder()
    {
        set_data_folder("");
        const std::string command = "rm -rf '" + root_ + "'";
        if (system(command.c_str()) != 0)
            fprintf(stderr, "could not remove %s\n", root_.c_str());
    }

    const std::string& root() const { return root_; }
    std::string path(const std::string& relative) const { return root_ + "/" + relative; }

    void write(const std::string& relative, const std::vector<uint8_t>& bytes) const
    {
        FILE* file = fopen(path(relative).c_str(), "wb");
        // An empty vector may have no data pointer; the file is still created, with length 0.
        if (!bytes.empty())
            fwrite(bytes.data(), 1, bytes.size(), file);
        fclose(file);
    }
    void write_text(const std::string& relative, const std::string& text) const
    {
        write(relative, std::vector<uint8_t>(text.begin(), text.end()));
    }
    std::vector<uint8_t> read(const std::string& relative) const { return read_whole_file(path(relative)); }
    bool exists(const std::string& relative) const
    {
        struct stat info;
        // True for folders as well as files.
        return stat(path(relative).c_str(), &info) == 0;
    }
    // The names in a folder, sorted, without "." and "..".
    std::vector<std::string> names(const std::string& relative) const
    {
        std::vector<std::string> found;
        if (DIR* directory = opendir(path(relative).c_str())) {
            while (const dirent* entry = readdir(directory))
                if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
                    found.push_back(entry->d_name);
            closedir(directory);
        }
        // readdir() gives names in no fixed order, so tests can compare only a sorted list.
        std::sort(found.begin(), found.end());
        return found;
    }

private:
    std::string root_;
};

// 32-bit little-endian words as a file's bytes.
inline std::vector<uint8_t> word_bytes(const std::vector<int32_t>& words)
{
    std::vector<uint8_t> bytes;
    // The low byte goes first: 0x01020304 becomes 04 03 02 01.
    for (int32_t word : words)
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(word) >> shift));
    return bytes;
}

// The index counts words, not bytes: index 2 reads bytes 8 to 11, which must exist.
inline int32_t word_at(const std::vector<uint8_t>& bytes, size_t index)
{
    const uint8_t* b = bytes.data() + index * 4;
    // The top byte is widened as unsigned because shifting it by 24 can reach the sign bit of an
    // int.
    return static_cast<int32_t>(b[0] | b[1] << 8 | b[2] << 16 | static_cast<uint32_t>(b[3]) << 24);
}
