#pragma once

#include "story/script_kinds.h"
#include "tools/convert/error_log.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One script file of story/scripts/ as written: the objects of one map in build order, each with
// its script in the script notation, and the speeches and rest prompts its steps open. Texts are
// EUC-JP. Every piece keeps the line that gave it, so that the checks can name file and line.

struct TestSource {
    TestKind kind = TestKind::always;
    int32_t a = 0;
    int32_t b = 0;
    int32_t c = 0;
    int32_t result = 0;
};

struct FlagSource {
    FlagKind kind = FlagKind::none;
    int32_t index = 0;
};

struct NodeSource {
    NodeKind kind = NodeKind::empty;
    std::string name; // the step or composite as written
    bool owner = true;
    int32_t a = 0, b = 0, c = 0, d = -1;
    FlagSource flag;
    std::string speech; // a speech id
    std::string prompt; // a rest prompt id
    std::string shop; // a shop id
    std::string text; // a fixed message
    std::vector<NodeSource> children;
    std::vector<TestSource> tests;
    int32_t otherwise = 0;
};

struct ObjectSource {
    int line = 0;
    ObjectKind kind = ObjectKind::npc;
    std::string kind_name;
    int64_t column = 0;
    int64_t row = 0;
    int32_t facing = 0;
    LookKind look = LookKind::none;
    int32_t look_index = 0;
    FlagSource flag;
    std::vector<TestSource> presence;
    std::optional<NodeSource> script;
    int32_t extra[4] = {};
};

struct SpeechSource {
    int line = 0;
    std::string id;
    SpeechKind kind = SpeechKind::talk;
    std::vector<std::vector<std::string>> pages; // lines of each page
    std::vector<int> page_lines;
    struct Text {
        std::string key;
        std::vector<std::string> paragraphs;
        int line = 0;
    };
    std::vector<Text> texts;
};

struct PromptSource {
    int line = 0;
    std::string id;
    int32_t rest_kind = 0;
    std::string text;
    std::optional<std::string> refusal;
};

struct ShopSource {
    int line = 0;
    std::string id;
    int32_t width = 0;
    std::vector<std::pair<int32_t, int32_t>> goods; // item, price
    bool errand_good = false;
};

struct StoryFile {
    std::string file; // as messages name it: "story/scripts/map009.txt"
    std::string file_name; // "map009.txt"
    std::optional<int64_t> map; // none in the file of the speeches no map builds
    int map_line = 0;
    std::vector<ObjectSource> objects;
    std::vector<SpeechSource> speeches;
    std::vector<PromptSource> prompts;
    std::vector<ShopSource> shops;
};

// Parses a script file's records; each record or notation that does not parse is reported with
// its line and left out.
StoryFile parse_story_file(
    const std::string& path, const std::string& file, const std::string& file_name, ErrorLog& errors);

// Parses one script in the notation (for tests and the file parser); none, reported, when it does
// not parse.
std::optional<NodeSource> parse_script(
    const std::string& euc, const std::string& file, int line, ErrorLog& errors);
