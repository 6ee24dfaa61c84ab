// Small components of the engine's example scenes: a tap counter, the hooks an animation's
// events call, cells that light up under a drag, the zone a drag is dropped on, and the bar
// that moves between the examples.
#pragma once

#include <string>

#include "platform/animation.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/widgets/particle_burst.h"
#include "platform/widgets/text_label.h"

// Counts presses of its button and shows the count.
class ExampleCounter : public Component {
    QUARTET_COMPONENT(ExampleCounter)
  public:
    Ref<TextLabel> label;
    Ref<AnimationPlayer> spinner;  // started on every press
    void Increment();
    const MethodTable& Methods() const override;
    void Expose(nlohmann::json& out) const override;
    int taps() const { return taps_; }

  private:
    int taps_ = 0;
};

// Called by the spin animation's event when the spin ends.
class ExampleSpinHooks : public Component {
    QUARTET_COMPONENT(ExampleSpinHooks)
  public:
    Ref<TextLabel> status;
    Ref<ParticleBurst> burst;
    void SpinFinished();
    const MethodTable& Methods() const override;
    void Expose(nlohmann::json& out) const override;

  private:
    int spins_ = 0;
};

// A cell that lights up when the pointer goes down on it or enters it while held.
class ExampleDragCell : public Component {
    QUARTET_COMPONENT(ExampleDragCell)
  public:
    Color idle = Color::Rgb(0x45547F);
    Color lit = Color::Rgb(0xFFC857);
    bool OnPointerDown(const PointerEvent&) override;
    bool OnPointerEnter(const PointerEvent&) override;
    // Switches every cell of the parent off again.
    void Clear();
    bool isLit() const { return lit_; }
    void Expose(nlohmann::json& out) const override;

  private:
    void Light();
    bool lit_ = false;
};

// Counts releases of the pointer over its node after a drag that lit at least one cell.
class ExampleDropZone : public Component {
    QUARTET_COMPONENT(ExampleDropZone)
  public:
    Ref<TextLabel> label;
    void Update() override;
    void Expose(nlohmann::json& out) const override;

  private:
    int drops_ = 0;
};

// Loads the example scene named by its argument.
class ExampleNavigator : public Component {
    QUARTET_COMPONENT(ExampleNavigator)
  public:
    void Go(std::string scene);
    const MethodTable& Methods() const override;
};
