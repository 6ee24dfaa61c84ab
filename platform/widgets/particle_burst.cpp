// Particle bursts simulated on the virtual clock.
#include "particle_burst.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "../engine.h"
#include "../render_list.h"

void ParticleBurst::Play() {
    particles_.clear();
    Random& rnd = engine().random();
    for (int i = 0; i < count; ++i) {
        float angle = rnd.Range(0.0f, 6.2831853f);
        float speed = rnd.Range(minSpeed, maxSpeed);
        Particle p;
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed - speed * 0.35f};
        p.life = rnd.Range(minLife, maxLife);
        p.size = particleSize * rnd.Range(0.6f, 1.3f);
        p.spin = rnd.Range(-360.0f, 360.0f);
        p.color = colors.empty()
                      ? Color::White()
                      : colors[static_cast<size_t>(rnd.Range(0, static_cast<int>(colors.size())))];
        particles_.push_back(p);
    }
    lastTime_ = engine().time();
    engine().RequestFrame();
}

void ParticleBurst::Stop() {
    particles_.clear();
}

void ParticleBurst::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleBurst::Update() {
    if (particles_.empty()) return;
    float dt = static_cast<float>(engine().time() - lastTime_);
    lastTime_ = engine().time();
    std::erase_if(particles_, [&](Particle& p) {
        p.age += dt;
        p.velocity.y += gravity * dt;
        p.position = p.position + p.velocity * dt;
        p.angle += p.spin * dt;
        p.color.a = std::max(0.0f, 1.0f - p.age / p.life);
        return p.age >= p.life;
    });
    engine().RequestFrame();
}

void ParticleBurst::Expose(nlohmann::json& out) const {
    out["playing"] = playing();
    out["particles"] = particles_.size();
}

void ParticleBurst::HashVisual(VisualHasher& h) const {
    for (auto& p : particles_) h.Pod(p.position), h.Pod(p.angle), h.Pod(p.color), h.Pod(p.size);
}
