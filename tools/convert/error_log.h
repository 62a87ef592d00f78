#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The broken rules a converter finds, each naming the file and, where there is one, the
// line: "file: message" or "file:line: message". A run with any of them writes nothing.
class ErrorLog {
public:
    void add(const std::string& file, const std::string& message);
    void add(const std::string& file, int line, const std::string& message);

    bool empty() const { return messages_.empty(); }
    size_t count() const { return messages_.size(); }
    const std::vector<std::string>& messages() const { return messages_; }

    // Prints every message to stderr, then "program: N broken rule(s)"; true when there
    // was none.
    [[nodiscard]] bool report(const char* program) const;

private:
    std::vector<std::string> messages_;
};
