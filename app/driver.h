// The automation driver: one JSON command per input line, one JSON answer line each, on an
// offscreen picture and the virtual clock. docs/driver.md is its manual.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/geometry.h"

class Engine;
class OffscreenTarget;
class RecordingMixer;
struct Letterbox;

// What the driver's coordinates and pictures refer to: the offscreen picture of --driver, or
// the page of the web build.
class DriverScreen {
  public:
    virtual ~DriverScreen() = default;
    virtual const Letterbox& letterbox() const = 0;
    // Writes the current picture as PNG; false with `error` saying why.
    virtual bool SavePng(const std::string& file, std::string& error) = 0;
    // Draws at this many pixels from now on, as a resized window; false with `error` where the
    // size is not the driver's to choose.
    virtual bool Resize(int width, int height, std::string& error) {
        (void)width, (void)height;
        error = "the picture's size is not the driver's to change here";
        return false;
    }
};

class Driver {
  public:
    // `mixer` records what plays; without one (real sound) the sounds command is refused.
    Driver(Engine& engine, DriverScreen& screen, RecordingMixer* mixer)
        : engine_(engine), screen_(screen), mixer_(mixer) {}
    // On an offscreen picture (app/driver_offscreen.cpp).
    Driver(Engine& engine, OffscreenTarget& target, RecordingMixer& mixer);
    ~Driver();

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
    std::unique_ptr<DriverScreen> ownScreen_;  // set by the offscreen constructor
    DriverScreen& screen_;
    RecordingMixer* mixer_;
    Vec2 pointer_{540, 960};  // where a move starts from: the last pointer position (canvas)
    bool done_ = false;
};
