// A burst of particles (confetti, sparks) flying out from the node's centre, simulated on the
// virtual clock with the engine's random source.
#pragma once

#include <vector>

#include "../color.h"
#include "../component.h"
#include "../geometry.h"

class ParticleBurst : public Component {
    QUARTET_COMPONENT(ParticleBurst)
  public:
    ParticleBurst() : Component(Kind::Visual) {}
    ParticleBurst(const ParticleBurst&) = default;
    struct Particle {
        Vec2 position;  // relative to the node's centre
        Vec2 velocity;
        float age = 0, life = 1, size = 12, spin = 0, angle = 0;
        Color color;
    };
    int count = 40;
    float minSpeed = 300, maxSpeed = 900;  // canvas units per second
    float gravity = 900;
    float minLife = 0.8f, maxLife = 1.6f;
    float particleSize = 14;
    std::vector<Color> colors{Color::White()};
    bool playOnEnable = false;

    void Play();
    void Stop();
    bool playing() const { return !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }

    void OnEnable() override;
    void Update() override;
    void Expose(nlohmann::json& out) const override;
    void HashVisual(VisualHasher& h) const override;

  private:
    std::vector<Particle> particles_;
    double lastTime_ = -1;
};
