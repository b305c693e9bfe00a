#pragma once
#include <cstdint>
#include <vector>

#include "renderable.h"

namespace eng {

/// One burst of a particle emitter: `count` particles at `time` seconds into each cycle.
struct ParticleBurst {
    static constexpr bool kIsRecord = true;
    float time = 0;
    int count = 10;
};

enum class ParticleSpace { World, Local };

/// A simple particle emitter: continuous emission and bursts, each particle a tinted sprite
/// that flies off in a cone, falls with gravity, spins, and changes size and colour over its
/// life. Ranges are [min, max]; distances and speeds are world units (per second), sizes
/// multiply the sprite's own size, angles are degrees (direction 90 is up).
/// Scene fields: sprite, playOnAwake, loop, duration, rateOverTime, bursts ([{"time",
/// "count"}]), startLifetime, startSpeed, startSize, startRotation, angularVelocity,
/// direction, spread (the cone's full angle), radius (of the spawn circle), gravity,
/// startColor, endColor, sizeOverLifetime ([at birth, at death]), maxParticles,
/// simulationSpace ("World", "Local"), material, plus sortingLayer, sortingOrder,
/// maskInteraction. Particles move with game time.
class ParticleEmitter : public Renderable {
public:
    SpriteRef sprite;
    bool playOnAwake = true;
    bool loop = true;
    float duration = 5;
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
    Vec2 startLifetime{1, 1};
    Vec2 startSpeed{2, 2};
    Vec2 startSize{1, 1};
    Vec2 startRotation{0, 0};
    Vec2 angularVelocity{0, 0};
    float direction = 90;
    float spread = 30;
    float radius = 0;
    Vec2 gravity{0, 0};
    Color startColor = Color::White();
    Color endColor = Color::White();
    Vec2 sizeOverLifetime{1, 1};
    int maxParticles = 200;
    ParticleSpace simulationSpace = ParticleSpace::World;
    BlendMode material = BlendMode::Normal;

    /// Starts (or restarts) the cycle.
    void Play();
    /// Stops emitting; with clear, the living particles go too.
    void Stop(bool clear = false);
    /// Emits count particles at once, playing or not.
    void Emit(int count);
    void Clear() { m_particles.clear(); }
    bool isPlaying() const { return m_playing; }
    /// Playing, or still showing particles.
    bool IsAlive() const { return m_playing || !m_particles.empty(); }
    int particleCount() const { return int(m_particles.size()); }
    /// Runs the emitter forward by `seconds` in small steps (prewarming, tests).
    void Simulate(float seconds);

    void Awake() override;
    void Update() override;
    void Draw(RenderContext& context) override;
    bool WorldBounds(Rect& out) const override;

private:
    struct Particle {
        Vec2 position, velocity;
        float rotation = 0, spin = 0;
        float size = 1;
        float age = 0, life = 1;
    };
    void Step(float dt);
    float Roll(Vec2 range);

    std::vector<Particle> m_particles;
    bool m_playing = false;
    float m_time = 0;
    float m_emitDebt = 0;
    std::uint64_t m_random = 0;
};

}  // namespace eng
