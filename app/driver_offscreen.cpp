// The driver on the offscreen picture that --driver runs draw into.
#include "driver.h"
#include "platform/sdl/offscreen_target.h"

namespace {
class OffscreenScreen : public DriverScreen {
  public:
    explicit OffscreenScreen(OffscreenTarget& target) : target_(target) {}
    const Letterbox& letterbox() const override { return target_.letterbox(); }
    bool SavePng(const std::string& file, std::string& error) override {
        if (target_.SavePng(file)) return true;
        error = target_.error();
        return false;
    }
    bool Resize(int width, int height, std::string& error) override {
        if (target_.Resize(width, height)) return true;
        error = target_.error();
        return false;
    }

  private:
    OffscreenTarget& target_;
};
}  // namespace

Driver::Driver(Engine& engine, OffscreenTarget& target, RecordingMixer& mixer)
    : engine_(engine),
      ownScreen_(std::make_unique<OffscreenScreen>(target)),
      screen_(*ownScreen_),
      mixer_(&mixer) {}
