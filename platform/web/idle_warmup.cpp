// Pictures and sounds made ready in the page's idle time.
#include "idle_warmup.h"

#include <utility>

#include "platform/engine.h"
#include "platform/render_list.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/sdl_mixer.h"

IdleWarmup::IdleWarmup(Engine& engine, SceneRenderer& renderer, SdlMixer* mixer,
                       std::vector<std::string> scenes)
    : engine_(engine), renderer_(renderer), mixer_(mixer), scenes_(std::move(scenes)) {
    for (const auto& file :
         engine.resources().FolderFiles("sounds", ResourceStore::SoundExtensions()))
        sounds_.push_back(file.stem().string());
}

bool IdleWarmup::Step() {
    const Letterbox& box = renderer_.letterbox();
    if (box.width != width_ || box.height != height_) {
        // Rasters are made for one output size: another one wants them all anew.
        width_ = box.width, height_ = box.height;
        nextScene_ = 0;
    }
    if (renderer_.WarmNext()) return true;
    while (nextScene_ < 2 * scenes_.size()) {
        const bool later = nextScene_ >= scenes_.size();
        const std::string& name = scenes_[nextScene_++ % scenes_.size()];
        // The scene on screen has what it shows; what shows later in it is still to come.
        if (!later && name == engine_.scenes().current()) continue;
        Engine::Detached scene = engine_.BuildDetached(name);
        if (!scene.root) continue;
        const Vec2 canvas = engine_.canvasSize();
        renderer_.QueueWarm(DrawOrderOf(*scene.root, canvas, /*withInactive=*/later));
        if (later)
            for (const auto& t : scene.templates)
                renderer_.QueueWarm(DrawOrderOf(*t, canvas, true, /*withRoot=*/true));
        return true;  // the build was this piece
    }
    if (mixer_ && mixer_->open() && nextSound_ < sounds_.size()) {
        mixer_->Prepare(sounds_[nextSound_++]);
        return true;
    }
    return false;
}
