#pragma once

#include "tools/convert/error_log.h"

#include <functional>
#include <string>
#include <vector>

// The names of the files in `folder` that `wanted` takes, sorted, into names. False, with a
// message naming `folder_name`, when the folder cannot be read.
[[nodiscard]] bool list_folder_files(const std::string& folder, const std::string& folder_name,
    ErrorLog& errors, const std::function<bool(const std::string& name)>& wanted,
    std::vector<std::string>& names);
