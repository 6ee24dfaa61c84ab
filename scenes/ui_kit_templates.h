// The typed halves of the ui_kit builders: each adds the hook, flag or panel component of the
// caller's family to a skeleton that ui_kit.cpp builds.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "localisation/texts.h"
#include "ui_kit.h"

namespace ui {
namespace detail {
SceneNode* BuildSelector(SceneNode& button, MarkerShape shape);
SceneNode* BuildFade(SceneNode& parent, std::string name, FadeKind kind,
                     const FadeOptions& options);

struct PanelSkeleton {
    SceneNode* panel;
    SceneNode* card;
    SceneNode* flagsPanel;
    std::vector<SceneNode*> flags;  // one per language, in code order
    SceneNode* yesButton;
    SceneNode* noButton;
    TextLabel* versionText;
    Button* closeButton;
    std::vector<SceneNode*> difficultyButtons;
};
// `difficultyLabels`: the text codes of the difficulty buttons, left to right (none, no row).
PanelSkeleton BuildPanelSkeleton(SceneNode& parent, const SettingsPanelOptions& options,
                                 const std::vector<std::u16string_view>& difficultyLabels);
ResultCardNodes BuildResultCard(SceneNode& parent, const ResultCard& result);
}  // namespace detail

template <class Hooks>
ResultCardNodes AddResultCard(SceneNode& parent, const ResultCard& result,
                              GameNavigationBase& controller) {
    ResultCardNodes nodes = detail::BuildResultCard(parent, result);
    nodes.display->AddComponent<SoundSource>();
    auto* hooks = nodes.display->AddComponent<Hooks>();
    hooks->sound = result.sound;
    hooks->controller = &controller;
    return nodes;
}

template <class Hooks>
SceneNode* AddSelector(SceneNode& button, MarkerShape shape, SoundClip sound) {
    SceneNode* marker = detail::BuildSelector(button, shape);
    marker->AddComponent<SoundSource>();
    marker->AddComponent<Hooks>()->sound = std::move(sound);
    return marker;
}

template <class Hooks>
SceneNode* AddFade(SceneNode& parent, std::string name, FadeKind kind, FadeOptions options) {
    SceneNode* fade = detail::BuildFade(parent, std::move(name), kind, options);
    fade->AddComponent<SoundSource>();
    fade->AddComponent<Hooks>()->sound = options.sound;
    return fade;
}

template <class Hooks>
SceneNode* AddControllerFade(SceneNode& parent, std::string name, FadeKind kind,
                             const FadeOptions& options, GameNavigationBase& controller) {
    SceneNode* fade = AddFade<Hooks>(parent, std::move(name), kind, options);
    fade->GetComponent<Hooks>()->controller = &controller;
    return fade;
}

template <class Panel, class Flag, class Hooks>
SettingsPanelNodes<Panel> BuildSettingsPanel(SceneNode& parent,
                                             const SettingsPanelOptions& options) {
    std::vector<std::u16string_view> difficultyLabels;
    if constexpr (requires { Panel::kDifficulties; })
        for (const auto& choice : Panel::kDifficulties.choices)
            difficultyLabels.push_back(choice.label);
    detail::PanelSkeleton s = detail::BuildPanelSkeleton(parent, options, difficultyLabels);
    SettingsPanelNodes<Panel> out;
    out.panel = s.panel;
    out.card = s.card;
    out.flagsPanel = s.flagsPanel;
    out.yesButton = s.yesButton;
    out.noButton = s.noButton;
    out.versionText = s.versionText;
    out.closeButton = s.closeButton;
    out.difficultyButtons = s.difficultyButtons;
    for (size_t i = 0; i < s.flags.size(); ++i) {
        s.flags[i]->AddComponent<Flag>()->language = Texts::kAllLanguages[i];
        AddSelector<Hooks>(*s.flags[i], MarkerShape::Frame);
    }
    AddSelector<Hooks>(*s.yesButton, MarkerShape::Ring);
    AddSelector<Hooks>(*s.noButton, MarkerShape::Ring);
    for (SceneNode* b : s.difficultyButtons) AddSelector<Hooks>(*b, MarkerShape::Frame);
    out.panelComponent = s.panel->template AddComponent<Panel>();
    s.yesButton->GetComponent<Button>()->Bind(out.panelComponent, "PressVolumeOn");
    s.noButton->GetComponent<Button>()->Bind(out.panelComponent, "PressVolumeOff");
    Panel* p = out.panelComponent;
    if constexpr (requires { Panel::kDifficulties; }) {
        for (size_t i = 0; i < s.difficultyButtons.size(); ++i) {
            const auto& choice = Panel::kDifficulties.choices[i];
            s.difficultyButtons[i]->GetComponent<Button>()->Bind(p, std::string(choice.press));
            p->*choice.button = s.difficultyButtons[i];
        }
    }
    // The panels name their sound buttons in two spellings.
    if constexpr (requires { p->YesButton; }) {
        p->YesButton = s.yesButton, p->NoButton = s.noButton;
    } else if constexpr (requires { p->yesButton; }) {
        p->yesButton = s.yesButton, p->noButton = s.noButton;
    }
    if constexpr (requires { p->versionText; }) p->versionText = s.versionText;
    return out;
}

template <class Panel, class Flag, class Hooks>
SettingsPanelNodes<Panel> AddNavigation(SceneNode& parent, GameNavigationBase& controller,
                                        const NavigationOptions& options) {
    auto panel = BuildSettingsPanel<Panel, Flag, Hooks>(parent, options.panel);
    panel.closeButton->Bind(&controller, options.closeMethod);
    controller.Settings = panel.panel;
    if (options.initialFade)
        controller.InitialFadeOut =
            AddControllerFade<Hooks>(parent, "InitialFadeOut", FadeKind::Reveal, {}, controller);
    controller.FadeInOut =
        AddControllerFade<Hooks>(parent, "FadeInOut", FadeKind::Cover, options.inScene, controller);
    controller.FadeIn =
        AddControllerFade<Hooks>(parent, "FadeIn", FadeKind::ToScene, options.toScene, controller);
    return panel;
}

}  // namespace ui
