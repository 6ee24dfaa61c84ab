// SU_NotesSwitch: a press toggles the controller's notes mode; each frame the looks follow it.
#include "su_notes_switch.h"

#include <nlohmann/json.hpp>

#include "platform/scene_node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/picture.h"
#include "sudoku/su_game_manager.h"

namespace {
bool NotesOn() {
    SU_GameManager* c = SU_GameManager::Instance.get();
    return c && c->NotesMode();
}
}  // namespace

void SU_NotesSwitch::Awake() {
    if (auto* button = node().GetComponent<Button>()) button->Bind(this, "OnPress");
    Show(NotesOn());
}

void SU_NotesSwitch::Update() {
    Show(NotesOn());
}

void SU_NotesSwitch::OnPress() {
    if (SU_GameManager* c = SU_GameManager::Instance.get()) c->PressNotesButton();
    Show(NotesOn());
}

void SU_NotesSwitch::Show(bool on) {
    if (auto* picture = node().GetComponent<Picture>()) picture->color = on ? onTint : offTint;
    if (SceneNode* badge = node().Child("OnBadge")) badge->SetActive(on);
}

const MethodTable& SU_NotesSwitch::Methods() const {
    static const MethodTable t{{"OnPress", Method(&SU_NotesSwitch::OnPress)}};
    return t;
}

void SU_NotesSwitch::Expose(nlohmann::json& out) const {
    out["on"] = NotesOn();
}
