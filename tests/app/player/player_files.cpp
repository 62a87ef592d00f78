/*
 * Checks the files a played game left behind by handing them to the game's own readers. Each file
 * is judged by its name, which selects the check, and problems are collected as text instead of
 * stopping at the first. The readers for settings, games list and saves take no folder argument,
 * so the folder passed in must be the one the game is using.
 */
#include "tests/app/player/player_files.h"

#include "gametypes/game_type_registry.h"
#include "learning/study_log_line.h"
#include "state/hero_state.h"
#include "state/save_files.h"
#include "state/save_slot_list.h"
#include "state/settings.h"

#include <cstdio>
#include <cstring>

// Splits at "\n" only. "a\n\nb" gives "a", "" and "b"; a final "\n" adds no empty line, and a last
// line without one is kept.
std::vector<std::string> study_log_lines(const PlayerFolder& folder, const std::string& name)
{
    std::vector<std::string> lines;
    const std::vector<uint8_t> bytes = folder.read("playerdata/" + name);
    std::string line;
    for (const uint8_t byte : bytes) {
        if (byte == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line.push_back(static_cast<char>(byte));
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

std::vector<std::string> player_file_faults(const PlayerFolder& folder)
{
    std::vector<std::string> faults;
    const auto fault = [&faults](const std::string& name, const std::string& what) {
        faults.push_back(name + ": " + what);
    };
    GameTypeRegistry registry;
    registry.build_index();
    for (const std::string& name : folder.names("playerdata")) {
        const std::vector<uint8_t> bytes = folder.read("playerdata/" + name);
        if (name == "settings.qms") {
            // The size is tested before the reader is called, so a file of the wrong length gets
            // one fault and is not loaded.
            if (bytes.size() != 4096)
                fault(name, "not 4096 bytes");
            else if (!read_settings())
                fault(name, "does not read");
        } else if (name == "games.list") {
            SaveSlotList list;
            if (bytes.size() % SaveSlotRecord::size != 0)
                fault(name, "not whole records");
            else if (!list.read())
                fault(name, "does not read");
            for (int i = 0; i < list.count(); ++i)
                if (!registry.game_type(list.at(i)))
                    fault(name, "record " + std::to_string(i) + " names no game type");
        } else if (name.size() > 3 && name.compare(name.size() - 3, 3, ".qm") == 0) {
            // The scan skips the leading lower-case letters and reads at most four digits, so
            // "rose0012.qm" loads save 12. A name without letters or digits there does not scan,
            // and nothing is loaded.
            int number = -1;
            if (bytes.size() != 4096)
                fault(name, "not 4096 bytes");
            else if (sscanf(name.c_str(), "%*[a-z]%4d.qm", &number) != 1 || !load_hero_state(number))
                fault(name, "does not load");
        } else if (name.size() > 4 && name.compare(name.size() - 4, 4, ".txt") == 0) {
            // Lines are numbered from 1 in the faults. The deck id is looked at only after the
            // split has succeeded and filled the fields.
            int line_number = 0;
            for (const std::string& line : study_log_lines(folder, name)) {
                ++line_number;
                LogLineFields fields;
                if (!split_log_line(line.data(), line.size(), fields)
                    || !is_study_deck_id(fields.deck_id.text, fields.deck_id.length) || fields.has_extra_text)
                    fault(name, "line " + std::to_string(line_number) + " does not parse: " + line);
            }
        } else {
            fault(name, "a file the game does not write");
        }
    }
    return faults;
}
