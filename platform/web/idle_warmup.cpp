// Pictures and sounds made ready in the page's idle time.
#include "idle_warmup.h"

#include <algorithm>
#include <utility>

#include "platform/engine.h"
#include "platform/render_list.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/sdl_mixer.h"

IdleWarmup::IdleWarmup(Engine& engine, SceneRenderer& renderer, SdlMixer* mixer,
                       std::vector<std::string> scenes, std::vector<std::string> firstSounds,
                       std::function<void()> openSound)
    : engine_(engine),
      renderer_(renderer),
      mixer_(mixer),
      scenes_(std::move(scenes)),
      sounds_(std::move(firstSounds)),
      firstSounds_(sounds_.size()),
      openSound_(std::move(openSound)) {
    for (const auto& file :
         engine.resources().FolderFiles("sounds", ResourceStore::SoundExtensions())) {
        std::string name = file.stem().string();
        if (std::find(sounds_.begin(), sounds_.end(), name) == sounds_.end())
            sounds_.push_back(std::move(name));
    }
}

bool IdleWarmup::LookAtScene(bool later) {
    size_t& next = later ? nextLater_ : nextScene_;
    while (next < scenes_.size()) {
        const std::string& name = scenes_[next++];
        // The scene on screen has what it shows; what shows later in it is still to come.
        if (!later && name == engine_.scenes().current()) continue;
        Engine::Detached scene = engine_.BuildDetached(name);
        if (!scene.root) continue;
        const Vec2 canvas = engine_.canvasSize();
        renderer_.QueueWarm(DrawOrderOf(*scene.root, canvas, /*withInactive=*/later));
        if (later)
            for (const auto& t : scene.templates)
                renderer_.QueueWarm(DrawOrderOf(*t, canvas, true, /*withRoot=*/true));
        return true;
    }
    return false;
}

bool IdleWarmup::Step() {
    const Letterbox& box = renderer_.letterbox();
    if (box.width != width_ || box.height != height_) {
        // Rasters are made for one output size: another one wants them all anew.
        width_ = box.width, height_ = box.height;
        nextScene_ = nextLater_ = 0;
    }
    if (mixer_ && !mixer_->open() && openSound_) {
        // A page may open its audio before the player's first touch; it only stays silent
        // until then.
        std::function<void()> open = std::move(openSound_);
        openSound_ = nullptr;
        open();
        return true;
    }
    // The sounds every scene plays first, then what the next scenes show as they come, then
    // the other sounds, then what those scenes show later.
    if (PrepareSound(firstSounds_) || renderer_.WarmNext() || LookAtScene(false) ||
        PrepareSound(sounds_.size()))
        return true;
    return LookAtScene(true);
}

bool IdleWarmup::PrepareSound(size_t upTo) {
    if (!mixer_ || !mixer_->open() || nextSound_ >= std::min(upTo, sounds_.size())) return false;
    mixer_->Prepare(sounds_[nextSound_++]);
    return true;
}
