// Log lines: every one goes to the sinks (stderr in the game, a list that tests and the driver
// read), so a fault is reported once and play goes on.
#pragma once

#include <functional>
#include <string>
#include <vector>

class Log {
  public:
    void Write(const std::string& line);
    // Lines written since the last call.
    std::vector<std::string> TakeLines();
    const std::vector<std::string>& Lines() const { return all_; }
    void SetEcho(bool toStderr) { echo_ = toStderr; }

  private:
    std::vector<std::string> all_;
    size_t taken_ = 0;
    bool echo_ = false;
};
