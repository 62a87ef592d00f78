/*
 * Packs contents into blocks and appends each finished entry to one byte buffer, which is then
 * written as a whole, so entries keep the order they were added in.
 */
#pragma once

#include "render/assets/block_decoder.h"
#include "tests/render/assets/wad_fixture.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Writes data files in the container format with literal-only blocks.
class WadBuilder {
public:
    void add_entry(const std::vector<uint8_t>& contents)
    {
        std::vector<std::vector<uint8_t>> blocks;
        // Empty contents skip the loop and give an entry of no blocks; one byte over
        // block_output_limit gives a second block of 1 byte.
        for (size_t start = 0; start < contents.size(); start += block_output_limit) {
            const size_t end = std::min<size_t>(contents.size(), start + block_output_limit);
            blocks.push_back(
                literal_block(std::vector<uint8_t>(contents.begin() + start, contents.begin() + end)));
        }
        const std::vector<uint8_t> entry = make_entry(blocks, static_cast<uint32_t>(contents.size()));
        file_.insert(file_.end(), entry.begin(), entry.end());
    }

    bool write(const std::string& path) const
    {
        FILE* file = std::fopen(path.c_str(), "wb");
        if (!file)
            return false;
        const bool written = std::fwrite(file_.data(), 1, file_.size(), file) == file_.size();
        // fclose stands first so the file is closed even after a short write.
        return std::fclose(file) == 0 && written;
    }

private:
    std::vector<uint8_t> file_;
};
