// Link buttons without an address leave the row; the others close up around its middle.
#include "link_buttons.h"

#include "platform/scene_node.h"

void LinkButtons::Start() {
    std::vector<SceneNode*> shown;
    for (const Entry& e : buttons) {
        SceneNode* b = e.button.get();
        if (!b) continue;
        const bool available = LinkAvailable(e.link);
        b->SetActive(available);
        if (available) shown.push_back(b);
    }
    const float first = centreX - step * (static_cast<float>(shown.size()) - 1) / 2;
    for (size_t i = 0; i < shown.size(); ++i) {
        SceneNode* b = shown[i];
        const Rect r = b->LocalRect();
        b->SetRect(first + step * static_cast<float>(i) - r.w / 2, r.y, r.w, r.h);
    }
}
