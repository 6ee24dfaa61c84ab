// The settings panel's shared behaviour: markers of the choices in force, sound presses,
// language presses and the version text.
#include "settings_base.h"

#include <vector>

#include "animation_functions_base.h"
#include "game_manager.h"
#include "language_flags_base.h"
#include "platform/engine.h"
#include "platform/unicode.h"

void SettingsBase::Initialize() {
    RefreshDifficulty();
    RefreshFlags(true);
    GameManager* gm = GameManager::Instance.get();
    bool volume = gm && gm->audioManager_ ? gm->audioManager_->volume : true;
    SetSoundButtons(volume, true);
    if (TextLabel* version = VersionText()) version->SetText(U16(engine().device().AppVersion()));
}

void SettingsBase::RefreshFlags(bool mutesound) {
    GameManager* gm = GameManager::Instance.get();
    SceneNode* flags = node().Find("CanvasSettings/FlagsPanel");
    if (!gm || !flags) return;
    const std::string current = Texts::LanguageName(gm->language_);
    // Collect first: selecting a flag switches markers on, which would change the walk.
    std::vector<SceneNode*> nodes;
    flags->Walk(false, [&](const SceneNode& n) {
        if (n.name != "Selector" && n.name != "FlagsPanel")
            nodes.push_back(const_cast<SceneNode*>(&n));
        return true;
    });
    for (SceneNode* n : nodes) {
        auto* flag = n->GetComponent<LanguageFlagsBase>();
        if (!flag) continue;
        if (n->name == current)
            flag->Select(mutesound);
        else
            flag->Deselect();
    }
}

void SettingsBase::SetSoundButtons(bool volume, bool mutesound) {
    SceneNode* on = MarkerOf(SoundOnButton());
    SceneNode* off = MarkerOf(SoundOffButton());
    if (mutesound) {
        if (MutesBothSoundMarkers()) {
            MuteNextSound(on);
            MuteNextSound(off);
        } else {
            MuteNextSound(volume ? on : off);
        }
    }
    if (on) on->SetActive(volume);
    if (off) off->SetActive(!volume);
}

void SettingsBase::PressVolume(bool on) {
    SetSoundButtons(on, false);
    GameManager* gm = GameManager::Instance.get();
    if (gm && gm->audioManager_) gm->audioManager_->SetVolume(on);
    const std::string key = gm ? gm->PP_audioOnOff : "SoundAndMusic";
    engine().prefs().SetInt(key, on ? 1 : 0);
    engine().prefs().Save();
}

void SettingsBase::PressVolumeOn() {
    PressVolume(true);
}

void SettingsBase::PressVolumeOff() {
    PressVolume(false);
}

void SettingsBase::PressLanguageButton(Texts::LanguageCode language) {
    GameManager* gm = GameManager::Instance.get();
    if (!gm) return;
    gm->SetLanguage(language);
    engine().prefs().Save();
    AfterLanguagePress();
    RefreshFlags(false);
}

void SettingsBase::StoreDifficulty(const std::string& key, int value) {
    engine().prefs().SetInt(key, value);
    engine().prefs().Save();
}

SceneNode* SettingsBase::MarkerOf(SceneNode* button) {
    return button ? button->Child("Selector") : nullptr;
}

const MethodTable& SettingsBase::Methods() const {
    static const MethodTable table{
        {"Initialize", Method(&SettingsBase::Initialize)},
        {"PressVolumeOn", Method(&SettingsBase::PressVolumeOn)},
        {"PressVolumeOff", Method(&SettingsBase::PressVolumeOff)},
        {"PressLanguageButton", Method(&SettingsBase::PressLanguageButton)},
    };
    return table;
}
