// A language flag: its picture and name from its language, its marker, and its press.
#include "language_flags_base.h"

#include <nlohmann/json.hpp>

#include "animation_functions_base.h"
#include "platform/engine.h"
#include "platform/widgets/button.h"
#include "platform/widgets/picture.h"
#include "settings_base.h"

void LanguageFlagsBase::Awake() {
    SetFlagSprite();
    if (auto* button = node().GetComponent<Button>()) {
        Ref<LanguageFlagsBase> self(this);
        button->AddListener([self] {
            if (self) self->PressButton();
        });
    }
}

void LanguageFlagsBase::SetFlagSprite() {
    const std::string name = Texts::LanguageName(language);
    if (std::optional<Sprite> flag = engine().resources().LoadPicture("Flags/" + name))
        if (auto* picture = node().GetComponent<Picture>()) picture->sprite = *flag;
    node().name = name;
}

void LanguageFlagsBase::Deselect() {
    if (SceneNode* marker = node().Child("Selector")) marker->SetActive(false);
}

void LanguageFlagsBase::Select(bool mutesound) {
    SceneNode* marker = node().Child("Selector");
    if (!marker) return;
    if (mutesound) MuteNextSound(marker);
    marker->SetActive(true);
}

void LanguageFlagsBase::PressButton() {
    SceneNode* panelNode = node().parent() && node().parent()->parent()
                               ? node().parent()->parent()->parent()
                               : nullptr;
    auto* panel = panelNode ? panelNode->GetComponent<SettingsBase>() : nullptr;
    std::optional<Texts::LanguageCode> code =
        Texts::ParseLanguageCode(std::string_view(node().name));
    if (!panel || !code) {
        engine().log().Write("LanguageFlags: no settings panel or language for flag " +
                             node().name);
        return;
    }
    panel->PressLanguageButton(*code);
}

const MethodTable& LanguageFlagsBase::Methods() const {
    static const MethodTable table{
        {"PressButton", Method(&LanguageFlagsBase::PressButton)},
        {"Select", Method(&LanguageFlagsBase::Select)},
        {"Deselect", Method(&LanguageFlagsBase::Deselect)},
    };
    return table;
}

void LanguageFlagsBase::Expose(nlohmann::json& out) const {
    out["language"] = Texts::LanguageName(language);
    SceneNode* marker = node().Child("Selector");
    out["selected"] = marker && marker->activeSelf();
}
