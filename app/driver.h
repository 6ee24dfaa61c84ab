// The automation driver: one JSON command per input line, one JSON answer line each, on an
// offscreen picture and the virtual clock. docs/driver.md is its manual.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/geometry.h"

class Engine;
class OffscreenTarget;
class RecordingMixer;

class Driver {
  public:
    Driver(Engine& engine, OffscreenTarget& target, RecordingMixer& mixer)
        : engine_(engine), target_(target), mixer_(mixer) {}

    // The answer to one line of input (without its line break). Never throws.
    std::string Handle(std::string_view line);
    // True once a quit command was answered.
    bool done() const { return done_; }
    // Answers lines until quit or the end of input; the program's exit code.
    int Run(std::istream& in, std::ostream& out);

  private:
    nlohmann::json Execute(const nlohmann::json& command);
    nlohmann::json Pointer(const std::string& kind, const nlohmann::json& command);
    Vec2 Target(const nlohmann::json& command);
    std::string HitPath(Vec2 canvas);
    void Frame();

    Engine& engine_;
    OffscreenTarget& target_;
    RecordingMixer& mixer_;
    Vec2 pointer_{540, 960};  // where a move starts from: the last pointer position (canvas)
    bool done_ = false;
};
