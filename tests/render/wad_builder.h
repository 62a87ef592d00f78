/*
 * Builds a data file in memory and writes it in one go. add_entry encodes an entry and appends it
 * to the shared byte vector in call order, and write saves what has gathered so far, so each entry
 * must be added before the write.
 */
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Writes data files in the container format with literal-only blocks: symbols 0-255 all
// have 8-bit codes, which makes each byte's code its complement.
class WadBuilder {
public:
    void add_entry(const std::vector<uint8_t>& contents)
    {
        std::vector<uint8_t> blocks;
        uint32_t block_count = 0;
        // A block covers at most 102400 bytes: 250000 bytes make blocks of 102400, 102400 and
        // 45200, and empty contents make none.
        for (size_t start = 0; start < contents.size(); start += 102400) {
            const size_t end = std::min(contents.size(), start + 102400);
            for (int group = 0; group < 40; ++group) {
                blocks.push_back(0);
                // Groups 0 to 31 give 256 symbols the length 8; the last eight groups give 64
                // symbols the length 0.
                for (int k = 0; k < 8; ++k)
                    blocks.push_back(group < 32 ? 8 : 0);
            }
            put_u32(blocks, static_cast<uint32_t>(8 * (end - start)));
            for (size_t i = start; i < end; ++i)
                blocks.push_back(static_cast<uint8_t>(~contents[i]));
            ++block_count;
        }
        put_u32(file_, static_cast<uint32_t>(blocks.size()));
        put_u32(file_, static_cast<uint32_t>(contents.size()));
        put_u32(file_, block_count);
        file_.insert(file_.end(), blocks.begin(), blocks.end());
    }

    bool write(const std::string& path) const
    {
        FILE* file = std::fopen(path.c_str(), "wb");
        if (!file)
            return false;
        const bool written = std::fwrite(file_.data(), 1, file_.size(), file) == file_.size();
        return std::fclose(file) == 0 && written;
    }

private:
    static void put_u32(std::vector<uint8_t>& bytes, uint32_t value)
    {
        // Low byte first: 0x0102 becomes 02 01 00 00.
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<uint8_t>(value >> shift));
    }
    std::vector<uint8_t> file_;
};
