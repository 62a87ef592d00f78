/*
 * Converts a UTF-8 test text to EUC-JP with iconv, recording a test failure if the conversion
 * fails.
 */
#pragma once

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstring>
#include <string>

// Test texts are written in UTF-8; the program's texts are EUC-JP.
inline std::string euc(const char* utf8)
{
    iconv_t converter = iconv_open("EUC-JP", "UTF-8");
    // Twice the input length is ample room; the unused tail is cut off below.
    std::string out(std::strlen(utf8) * 2 + 1, '\0');
    char* in = const_cast<char*>(utf8);
    size_t in_left = std::strlen(utf8);
    char* o = out.data();
    size_t out_left = out.size();
    const size_t result = iconv(converter, &in, &in_left, &o, &out_left);
    iconv_close(converter);
    EXPECT_NE(result, static_cast<size_t>(-1)) << utf8;
    out.resize(out.size() - out_left);
    return out;
}
