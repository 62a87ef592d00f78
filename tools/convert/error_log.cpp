/*
 * Collects messages in memory in the order they are added, so a converter can go on past one
 * broken rule and report them all together at the end.
 */
#include "tools/convert/error_log.h"

#include <cstdio>

void ErrorLog::add(const std::string& file, const std::string& message)
{
    messages_.push_back(file + ": " + message);
}

void ErrorLog::add(const std::string& file, int line, const std::string& message)
{
    messages_.push_back(file + ":" + std::to_string(line) + ": " + message);
}

bool ErrorLog::report(const char* program) const
{
    for (const std::string& message : messages_)
        std::fprintf(stderr, "%s\n", message.c_str());
    if (messages_.empty())
        return true;
    std::fprintf(stderr, "%s: %zu broken rule(s)\n", program, messages_.size());
    return false;
}
