#pragma once

#include <string>

// The converters read UTF-8 and write EUC-JP, the game's text encoding.

// UTF-8 to EUC-JP; false (euc untouched) when a character is not printable ASCII or a
// two-byte JIS X 0208 character, the characters the glyph tables hold.
[[nodiscard]] bool utf8_to_euc(const std::string& utf8, std::string& euc);

// EUC-JP back to UTF-8, for messages; the text as it is when it does not convert.
std::string euc_to_utf8(const std::string& euc);
