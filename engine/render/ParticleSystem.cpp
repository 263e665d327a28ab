/*
 * Emits, moves and draws short-lived particles for each live system. Systems enter a shared list
 * when they become live; StepAll walks it once per step and calls Simulate, which fires bursts and
 * rate emission through Emit, then ages, moves and removes particles. Positions and velocities are
 * kept in the simulation space, and SpaceMatrix takes them to world space when drawing. Awake has
 * to seed the random generator before the first Emit, and Play has to sort the bursts before
 * Simulate walks them.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/LateStep.h"

namespace engine {
namespace {
std::vector<Ref<ParticleSystem>>& Live() {
    static std::vector<Ref<ParticleSystem>> v;
    return v;
}
std::uint32_t g_seed = 0x9E3779B9u;
}  // namespace

// Finds colour and alpha separately, holding the first and last key's value outside their range.
// Keys are expected in ascending time, as nothing sorts them here. Where two keys share a time,
// the later one wins from that time on, which gives a hard step. No keys at all means white or
// full alpha.
Color ColorGradient::Evaluate(float t) const {
    Color c = Color::White();
    auto rgb = [&](float x) -> Color {
        if (colorKeys.empty()) return Color::White();
        if (x <= colorKeys.front().first) return colorKeys.front().second;
        for (std::size_t i = 1; i < colorKeys.size(); ++i)
            if (x < colorKeys[i].first) {
                const auto& [ta, ca] = colorKeys[i - 1];
                const auto& [tb, cb] = colorKeys[i];
                return Color::Lerp(ca, cb, tb > ta ? (x - ta) / (tb - ta) : 1.f);
            }
        return colorKeys.back().second;
    };
    auto alpha = [&](float x) -> float {
        if (alphaKeys.empty()) return 1.f;
        if (x <= alphaKeys.front().first) return alphaKeys.front().second;
        for (std::size_t i = 1; i < alphaKeys.size(); ++i)
            if (x < alphaKeys[i].first) {
                const auto& [ta, aa] = alphaKeys[i - 1];
                const auto& [tb, ab] = alphaKeys[i];
                return math::Lerp(aa, ab, tb > ta ? (x - ta) / (tb - ta) : 1.f);
            }
        return alphaKeys.back().second;
    };
    c = rgb(t);
    // Alpha comes from the alpha keys alone; whatever alpha the colour keys carry is overwritten.
    c.a = alpha(t);
    return c;
}

// Its own generator, so that effects never move the game's shared random sequence.
float ParticleSystem::Rand01() {
    // This xorshift sequence would stay at zero for ever if it started there. The top 24 bits fit
    // a float exactly, so the result is at least 0 and below 1.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Awake() {
    // Advancing the shared seed gives each system its own sequence, and setting the lowest bit
    // keeps the state from being zero.
    g_seed = g_seed * 1664525u + 1013904223u;
    rng_ = g_seed | 1u;
}

void ParticleSystem::OnBecameLive() {
    EnsureLateStepHook();
    Live().emplace_back(this);
    // Starts by itself only from an untouched state: a system switched off halfway and on again
    // carries on, and one that has run to its end does not restart.
    if (playOnAwake && !playing_ && time_ == 0 && particles_.empty()) Play();
}

void ParticleSystem::OnStoppedBeingLive() {
    auto& v = Live();
    Ref<ParticleSystem> me(this);
    v.erase(std::remove(v.begin(), v.end(), me), v.end());
}

// Rewinds the clock, the emission remainder and the burst cursor, but leaves existing particles
// alive. Sorting matters because Simulate moves through the bursts with a single forward index.
void ParticleSystem::Play() {
    playing_ = true;
    time_ = 0;
    emitCarry_ = 0;
    nextBurst_ = 0;
    std::stable_sort(bursts.begin(), bursts.end(),
                     [](const Burst& a, const Burst& b) { return a.time < b.time; });
}

void ParticleSystem::Stop(bool clearParticles) {
    playing_ = false;
    if (clearParticles) particles_.clear();
}

Affine2D ParticleSystem::SpaceMatrix() const {
    switch (simulationSpace) {
        case SimulationSpace::World:
            return {};
        case SimulationSpace::Custom:
            if (GameObject* g = customSimulationSpace.get()) return g->transform().WorldMatrix();
            return {};
        case SimulationSpace::Local:
        default:
            return transform().WorldMatrix();
    }
}

void ParticleSystem::Emit(int count) {
    // Particles are born at the emitter; in world or custom space that point is converted once.
    Affine2D toSpace = SpaceMatrix().Inverse() * transform().WorldMatrix();
    if (simulationSpace == SimulationSpace::Local) toSpace = Affine2D{};
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        float a = (directionDegrees + (Rand01() - 0.5f) * arcDegrees) * math::Deg2Rad;
        // The square root spreads births evenly over the disc's area: a draw of 0.25 gives half
        // the radius, and the inner half holds a quarter of the area.
        float r = emitRadius * std::sqrt(Rand01());
        Vec2 dir{std::cos(a), std::sin(a)};
        float speed = startSpeedMin + (startSpeedMax - startSpeedMin) * Rand01();
        Vec3 localPos{dir.x * r, dir.y * r, 0};
        Vec2 v = toSpace.ApplyVector(dir * speed);
        p.position = toSpace.Apply(localPos);
        p.velocity = {v.x, v.y, 0};
        // The lower bound keeps age divided by lifetime defined when the range is set to zero.
        p.lifetime = std::max(0.001f, startLifetimeMin + (startLifetimeMax - startLifetimeMin) * Rand01());
        p.size = startSizeMin + (startSizeMax - startSizeMin) * Rand01();
        p.rotation = Rand01() * 360.f;
        p.color = startColor;
        particles_.push_back(p);
    }
}

// Emission comes before movement, so particles born in this step also age and move by the whole
// dt. A stopped system emits nothing but still moves the particles it has.
void ParticleSystem::Simulate(float dt) {
    if (dt < 0) dt = 0;
    if (playing_) {
        float before = time_;
        time_ += dt;
        while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= time_)
            Emit(bursts[nextBurst_++].count);
        if (rateOverTime > 0) {
            // Only time up to duration counts: with duration 1, a step from 0.95 to 1.05 adds 0.05
            // seconds' worth. The fraction is carried over, so 10 per second at 0.016 s steps adds
            // 0.16 each time and yields a particle on the seventh.
            emitCarry_ += rateOverTime * (std::min(time_, duration) - std::min(before, duration));
            int n = static_cast<int>(emitCarry_);
            emitCarry_ -= static_cast<float>(n);
            Emit(n);
        }
        if (time_ >= duration) {
            if (loop && duration > 0) {
                // Keeps the overshoot, so with duration 1 a time of 1.05 goes on at 0.05, and
                // bursts due by then fire in this same step. The check for a positive duration
                // keeps fmod from dividing by zero.
                time_ = std::fmod(time_, duration);
                nextBurst_ = 0;
                while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= time_)
                    Emit(bursts[nextBurst_++].count);
            } else {
                playing_ = false;
            }
        }
    }
    // The local space turns with the emitter; gravity always pulls down the screen.
    Vec2 g{0, -gravity};
    if (simulationSpace != SimulationSpace::World) {
        // The inverse also undoes scale: under an emitter scaled by 2, local gravity is halved and
        // looks the same in the world.
        Affine2D inv = SpaceMatrix().Inverse();
        g = inv.ApplyVector(g);
    }
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.x += g.x * dt;
        p.velocity.y += g.y * dt;
        p.position += p.velocity * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
}

void ParticleSystem::StepAll() {
    auto& v = Live();
    v.erase(std::remove_if(v.begin(), v.end(), [](const Ref<ParticleSystem>& r) { return !r.get(); }),
            v.end());
    // Walks a copy, because destroying an object can take systems out of the live list during the
    // loop. Each reference is checked again for the same reason.
    std::vector<Ref<ParticleSystem>> all = v;
    for (auto& r : all) {
        ParticleSystem* ps = r.get();
        if (!ps || !ps->isActiveAndEnabled()) continue;
        ps->Simulate(ps->useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
        if (ps->destroyWhenFinished && !ps->IsAlive()) Destroy(ps->gameObject());
    }
}

}  // namespace engine

#include "engine/render/Renderer.h"

namespace engine {

void ParticleSystem::Draw(DrawContext& ctx) {
    if (particles_.empty()) return;
    SDL_Texture* tex = texture ? ctx.TextureOf(texture) : ctx.SoftDot();
    Affine2D m = SpaceMatrix();
    // The root of the determinant is the mean scale: 2 by 0.5 gives 1. Quads therefore stay square
    // and upright even when the space is rotated or stretched.
    float scale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    auto b = [](float v) { return static_cast<Uint8>(std::lround(math::Clamp01(v) * 255)); };
    auto& verts = ctx.vertices;
    auto& idx = ctx.indices;
    verts.clear();
    idx.clear();
    for (const Particle& p : particles_) {
        float life = p.age / p.lifetime;
        Color c = p.color;
        if (colorOverLifetimeEnabled) {
            Color g = colorOverLifetime.Evaluate(life);
            c = {c.r * g.r, c.g * g.g, c.b * g.b, c.a * g.a};
        }
        if (c.a <= 0) continue;
        // The size runs linearly from full to sizeAtEnd: with sizeAtEnd 0, a quarter of the way
        // through life leaves 0.75.
        float half = 0.5f * p.size * scale * (1.f + (sizeAtEnd - 1.f) * life);
        Vec3 w = m.Apply(p.position);
        SDL_FPoint ctr = ctx.ToPixel(w.x, w.y);
        float hp = half * ctx.ppu;
        SDL_Color sc{b(c.r), b(c.g), b(c.b), b(c.a)};
        int k = static_cast<int>(verts.size());
        verts.push_back({{ctr.x - hp, ctr.y + hp}, sc, {0, 1}});
        verts.push_back({{ctr.x + hp, ctr.y + hp}, sc, {1, 1}});
        verts.push_back({{ctr.x + hp, ctr.y - hp}, sc, {1, 0}});
        verts.push_back({{ctr.x - hp, ctr.y - hp}, sc, {0, 0}});
        idx.insert(idx.end(), {k, k + 1, k + 2, k, k + 2, k + 3});
    }
    ctx.Geometry(tex, verts.data(), static_cast<int>(verts.size()), idx.data(), static_cast<int>(idx.size()));
}

}  // namespace engine
