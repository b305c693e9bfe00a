/*
 * Spawns, moves and draws sprite particles. Play starts the clock; Update passes the frame time to
 * Step, which ages the live particles, drops the expired ones and then calls Emit for bursts and
 * the steady rate. Draw and WorldBounds read the same particle list and must agree with Emit on
 * the simulation space: world particles carry the emitter's place from birth, local ones get its
 * transform when drawn.
 */
#include "particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "../core/random.h"
#include "../core/registry.h"
#include "../core/time.h"

namespace eng {

namespace {
// The bool exists only so that its initialiser registers the enum's names during static
// initialisation.
const bool kEnums = [] {
    RegisterEnum<ParticleSpace>({{"World", 0}, {"Local", 1}});
    return true;
}();
}  // namespace

ENG_REGISTER_RECORD(ParticleBurst, [](auto& r) { r.Field("time", &ParticleBurst::time).Range(kDuration).Field("count", &ParticleBurst::count).Range(kCount); });

ENG_REGISTER(ParticleEmitter, [](auto& t) {
    t.Base("Renderable")
        .Field("sprite", &ParticleEmitter::sprite)
        .Field("playOnAwake", &ParticleEmitter::playOnAwake)
        .Field("loop", &ParticleEmitter::loop)
        .Field("duration", &ParticleEmitter::duration).Range(kDuration)
        .Field("rateOverTime", &ParticleEmitter::rateOverTime).Range(kCount)
        .Field("bursts", &ParticleEmitter::bursts)
        .Field("startLifetime", &ParticleEmitter::startLifetime).Range(kDuration)
        .Field("startSpeed", &ParticleEmitter::startSpeed)
        .Field("startSize", &ParticleEmitter::startSize).Range(kLength)
        .Field("startRotation", &ParticleEmitter::startRotation)
        .Field("angularVelocity", &ParticleEmitter::angularVelocity)
        .Field("direction", &ParticleEmitter::direction)
        .Field("spread", &ParticleEmitter::spread)
        .Field("radius", &ParticleEmitter::radius).Range(kLength)
        .Field("gravity", &ParticleEmitter::gravity)
        .Field("startColor", &ParticleEmitter::startColor)
        .Field("endColor", &ParticleEmitter::endColor)
        .Field("sizeOverLifetime", &ParticleEmitter::sizeOverLifetime)
        .Field("maxParticles", &ParticleEmitter::maxParticles).Range(kCount)
        .Field("simulationSpace", &ParticleEmitter::simulationSpace)
        .Field("material", &ParticleEmitter::material);
});

// Picks a value between range.x and range.y with a xorshift step. The top 24 bits of the state
// become a fraction from 0 up to but not including 1, which a float holds exactly: a fraction of
// 0.5 over {2, 4} gives 3.
float ParticleEmitter::Roll(Vec2 range) {
    // Its own generator (seeded once from the game's), so a sparkle never shifts the
    // random numbers a stage script draws.
    m_random ^= m_random << 13;
    m_random ^= m_random >> 7;
    m_random ^= m_random << 17;
    float unit = float(m_random >> 40) / float(1u << 24);
    return range.x + (range.y - range.x) * unit;
}

void ParticleEmitter::Awake() {
    // Xorshift never leaves a state of zero, so the lowest bit is forced on.
    m_random = Random::NextBits() | 1;
    if (playOnAwake) Play();
}

// Restarts the clock but keeps the particles still alive from an earlier run. Bursts at time 0 or
// before go off here, because Step looks only for times above 0.
void ParticleEmitter::Play() {
    m_playing = true;
    m_time = 0;
    m_emitDebt = 0;
    for (const ParticleBurst& b : bursts)
        if (b.time <= 0) Emit(b.count);
}

// Without clear, the particles already out live on, since Step still moves them.
void ParticleEmitter::Stop(bool clear) {
    m_playing = false;
    if (clear) m_particles.clear();
}

// Adds up to count particles; those beyond maxParticles are dropped, not queued.
void ParticleEmitter::Emit(int count) {
    // In world space the emitter's position and rotation are fixed into the particle at birth, so
    // it does not follow a moving emitter.
    const Vec2 origin = simulationSpace == ParticleSpace::World ? transform().position().xy() : Vec2{};
    const float baseAngle = simulationSpace == ParticleSpace::World ? transform().rotation() : 0;
    for (int i = 0; i < count && int(m_particles.size()) < maxParticles; ++i) {
        Particle p;
        float angle = (direction + baseAngle + Roll({-spread * 0.5f, spread * 0.5f})) * kDegToRad;
        Vec2 dir{std::cos(angle), std::sin(angle)};
        float at = Roll({0, 1});
        // The square root spreads particles evenly over the area: half the radius encloses a
        // quarter of it, and a roll of 0.25 gives exactly half the radius.
        p.position = origin + dir * (radius * std::sqrt(at));
        p.velocity = dir * Roll(startSpeed);
        p.rotation = Roll(startRotation);
        p.spin = Roll(angularVelocity);
        p.size = Roll(startSize);
        // The floor keeps the division by life in Draw away from zero.
        p.life = std::max(0.01f, Roll(startLifetime));
        m_particles.push_back(p);
    }
}

// Existing particles move before new ones are emitted, so a newborn is first drawn at age 0 and
// starts moving on the next step.
void ParticleEmitter::Step(float dt) {
    if (dt <= 0) return;
    for (Particle& p : m_particles) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.life; });
    if (!m_playing) return;
    const float before = m_time;
    m_time += dt;
    // The window excludes its start and includes its end, so a burst on the border of two steps
    // goes off once.
    for (const ParticleBurst& b : bursts)
        if (b.time > 0 && b.time > before && b.time <= m_time) Emit(b.count);
    // Carries the fraction over between steps: a rate of 30 at 1/60 s adds 0.5, which makes one
    // particle every second step.
    m_emitDebt += rateOverTime * dt;
    int whole = int(m_emitDebt);
    if (whole > 0) {
        Emit(whole);
        // The whole part is paid off even if Emit hit the particle limit, so no backlog bursts out
        // later.
        m_emitDebt -= float(whole);
    }
    if (m_time >= duration) {
        if (loop && duration > 0) {
            // Keeps the overshoot so that loops do not drift: with a duration of 2, a time of 2.01
            // becomes 0.01. Bursts up to that point belong to the new loop and go off now, as the
            // next step's window starts after them.
            m_time = std::fmod(m_time, duration);
            for (const ParticleBurst& b : bursts)
                if (b.time <= m_time) Emit(b.count);
        } else {
            m_playing = false;
        }
    }
}

// Advances in slices of at most 1/60 s, so a long stretch gives nearly the same paths and emission
// as frame-by-frame play. For 0.04 s that is two full slices and a shorter rest.
void ParticleEmitter::Simulate(float seconds) {
    while (seconds > 0) {
        float dt = std::min(seconds, 1.0f / 60.0f);
        Step(dt);
        seconds -= dt;
    }
}

void ParticleEmitter::Update() { Step(Time::deltaTime()); }

void ParticleEmitter::Draw(RenderContext& context) {
    if (!sprite || m_particles.empty()) return;
    context.SetBlend(material);
    const float unit = context.unitScale();
    const Affine2 space = simulationSpace == ParticleSpace::Local ? transform().localToWorld() : Affine2{};
    for (const Particle& p : m_particles) {
        float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
        // Size runs from sizeOverLifetime.x at birth to .y at death: with {1, 0}, a particle
        // halfway through its life is drawn at half its size.
        float s = p.size * Lerp(sizeOverLifetime.x, sizeOverLifetime.y, t) * unit;
        if (s <= 0) continue;
        Affine2 m = space * Affine2::Trs(p.position, p.rotation, {s, s});
        context.DrawSprite(*sprite.get(), m, Color::Lerp(startColor, endColor, t));
    }
}

bool ParticleEmitter::WorldBounds(Rect& out) const {
    if (!sprite || m_particles.empty()) return false;
    const Affine2 space = simulationSpace == ParticleSpace::Local ? transform().localToWorld() : Affine2{};
    // One margin serves for all particles, taken from the largest start size and the largest
    // lifetime factor, so the bounds may be wider than what is drawn.
    float reach = std::max(sprite->size.x, sprite->size.y) * kWorldUnitsPerCanvasUnit *
                  std::max({startSize.x, startSize.y, 0.0f}) * std::max({sizeOverLifetime.x, sizeOverLifetime.y, 0.0f});
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const Particle& p : m_particles) {
        Vec2 w = space.Apply(p.position);
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
    }
    out = {lo.x - reach, lo.y - reach, hi.x - lo.x + 2 * reach, hi.y - lo.y + 2 * reach};
    return true;
}

}  // namespace eng
