// The object that plays the closing animations over the drawing: its animation player maps the
// "animacion" values 0 to 7 to the eight clips, and its eight sound channels serve the hooks.
#include "hangman/hm_animation_functions.h"
#include "hangman/hm_closing_animations.h"
#include "hangman/hm_game_manager.h"
#include "hangman/hm_sonidos_animaciones.h"
#include "hangman_closing_rig.h"
#include "scenes/ui_kit.h"

namespace hangman_scene {

namespace {
// Gives a sound its own child node and SoundSource, so clips that overlap do not compete for one
// channel. The returned reference is what the caller stores in the matching field of
// HM_SonidosAnimaciones.
Ref<SoundSource> AddChannel(SceneNode& sounds, const char* name, const char* clip) {
    auto* source = sounds.AddChild(name)->AddComponent<SoundSource>();
    source->clip = SoundClip{clip};
    return Ref<SoundSource>(source);
}
}  // namespace

void BuildClosingAnimations(SceneNode& root, HM_GameManager& controller) {
    // The playing display's drawing uses this same rectangle, so an art point falls on the same
    // spot in both and the figure appears where it was drawn.
    SceneNode* animations = ui::AddNode(root, "Animations", kDrawingRect);
    animations->order = ui::kClosingAnimationLayer;
    closing::BuildCast(*animations);

    SceneNode* sounds = animations->AddChild("Sounds");
    auto* sonidos = animations->AddComponent<HM_SonidosAnimaciones>();
    sonidos->piano = AddChannel(*sounds, "Piano", "hm_piano");
    // The falling whistle ends in a thud: the piano's drop and the gallows' collapse share it.
    sonidos->hombreCaePiano = AddChannel(*sounds, "HombreCaePiano", "hm_caida");
    sonidos->rayo = AddChannel(*sounds, "Rayo", "hm_rayo");
    sonidos->maderas = AddChannel(*sounds, "Maderas", "hm_caida");
    sonidos->playa = AddChannel(*sounds, "Playa", "hm_hamaca");
    sonidos->baile = AddChannel(*sounds, "Baile", "hm_baile");
    sonidos->flash = AddChannel(*sounds, "Flash", "hm_selfie");
    sonidos->cohetes = AddChannel(*sounds, "Cohetes", "hm_fuegos");
    // The trophy's fanfare goes through the hook's own channel.
    animations->AddComponent<SoundSource>();
    // This component sits on the player's node beside HM_SonidosAnimaciones, since the clips name
    // their hooks only by string. Trofeo's "PlaySound" event is the one that needs the clip set
    // here.
    auto* hooks = animations->AddComponent<HM_AnimationFunctions>();
    hooks->sound = SoundClip{"hm_trofeo"};
    hooks->controller = &controller;

    auto* player = animations->AddComponent<AnimationPlayer>();
    player->states["Idle"] = closing::IdleState();
    player->initialState = "Idle";
    // No entry below uses -1, so no transition matches and the player rests in Idle until another
    // value is set.
    player->parameterDefaults["animacion"] = -1;
    struct Entry {
        const char* state;
        int value;
        AnimState (*build)();
    };
    // Wins and losses share one parameter, so the values of the two enums must not overlap; a
    // repeated value would make two transitions match at once.
    const Entry entries[] = {
        {"Hamaca", static_cast<int>(WinAnimations::Hamaca), closing::Hamaca},
        {"Baile", static_cast<int>(WinAnimations::Baile), closing::Baile},
        {"Selfie", static_cast<int>(WinAnimations::Selfie), closing::Selfie},
        {"Trofeo", static_cast<int>(WinAnimations::Trofeo), closing::Trofeo},
        {"FuegosArtificiales", static_cast<int>(WinAnimations::FuegosArtificiales),
         closing::FuegosArtificiales},
        {"Piano", static_cast<int>(LoseAnimations::Piano), closing::Piano},
        {"Rayo", static_cast<int>(LoseAnimations::Rayo), closing::Rayo},
        {"Caida", static_cast<int>(LoseAnimations::Caida), closing::Caida},
    };
    for (const Entry& e : entries) {
        // The builder runs here, once per entry, so the clips are ready before a round ends. The
        // state name is both the key here and the transition's target below.
        player->states[e.state] = e.build();
        player->transitions.push_back(
            {"", e.state, "animacion", AnimTransition::Test::Equals, e.value});
    }
    animations->SetActive(false);

    controller.animationsObject = animations;
    controller.animator = player;
}

}  // namespace hangman_scene
