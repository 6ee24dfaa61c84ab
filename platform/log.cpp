// Log lines kept for readers and echoed to stderr in the game.
#include "log.h"

#include <cstdio>

void Log::Write(const std::string& line) {
    all_.push_back(line);
    if (echo_) std::fprintf(stderr, "%s\n", line.c_str());
}

std::vector<std::string> Log::TakeLines() {
    std::vector<std::string> out(all_.begin() + static_cast<long>(taken_), all_.end());
    taken_ = all_.size();
    return out;
}
