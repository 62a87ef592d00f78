/*
 * Lists a folder with opendir and readdir, leaving the choice to the caller's predicate, which is
 * also asked about "." and "..".
 */
#include "tools/convert/folder_files.h"

#include <algorithm>
#include <dirent.h>

bool list_folder_files(const std::string& folder, const std::string& folder_name, ErrorLog& errors,
    const std::function<bool(const std::string& name)>& wanted, std::vector<std::string>& names)
{
    DIR* directory = opendir(folder.c_str());
    if (!directory) {
        errors.add(folder_name, "cannot read the folder " + folder);
        return false;
    }
    // Cleared only once the folder is open, so a failure leaves the caller's list as it was.
    names.clear();
    while (const dirent* entry = readdir(directory)) {
        const std::string name = entry->d_name;
        if (wanted(name))
            names.push_back(name);
    }
    closedir(directory);
    std::sort(names.begin(), names.end());
    return true;
}
