// Brings up the SDL libraries the program uses and takes them down again. Video is optional:
// offscreen drawing, fonts and pictures work without it.
#pragma once

#include <string>

class SdlSystem {
  public:
    // `windowClass` names the program's windows to the desktop (X11 class, Wayland app id).
    explicit SdlSystem(bool video, const std::string& windowClass = {});
    ~SdlSystem();
    SdlSystem(const SdlSystem&) = delete;
    SdlSystem& operator=(const SdlSystem&) = delete;

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

  private:
    bool video_ = false;
    bool ttf_ = false;
    std::string error_;
};
