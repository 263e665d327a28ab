#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Drawable.h"

namespace engine {

class GameObject;

// Colour keys and alpha keys at times 0..1, blended linearly between keys.
struct ColorGradient {
    std::vector<std::pair<float, Color>> colorKeys;
    std::vector<std::pair<float, float>> alphaKeys;
    Color Evaluate(float t) const;
};

// A small emitter. Simulated on the World's Late hook, also when nothing is drawn, so effects that
// remove themselves when finished do so headless too.
class ParticleSystem : public Drawable {
public:
    enum class SimulationSpace : int32_t { Local = 0, World = 1, Custom = 2 };
    struct Burst {
        float time = 0;
        int count = 10;
    };
    struct Particle {
        Vec3 position;  // in the simulation space
        Vec3 velocity;
        float age = 0, lifetime = 1;
        float size = 0.1f;
        float rotation = 0, angularSpeed = 0;
        Color color;
    };

    float duration = 1;
    bool loop = false;
    bool playOnAwake = true;
    float rateOverTime = 0;  // particles per second while playing
    std::vector<Burst> bursts;
    float startLifetimeMin = 1, startLifetimeMax = 1;
    float startSpeedMin = 1, startSpeedMax = 1;
    float startSizeMin = 0.1f, startSizeMax = 0.1f;
    Color startColor = Color::White();
    float gravity = 0;            // world units per second squared, downward
    float emitRadius = 0;         // particles start within this circle
    float directionDegrees = 90;  // centre of the emission arc, counter-clockwise from +x
    float arcDegrees = 360;
    float sizeAtEnd = 1;  // size multiplier reached at the end of a particle's life
    bool colorOverLifetimeEnabled = false;
    ColorGradient colorOverLifetime;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    Ref<GameObject> customSimulationSpace;
    bool useUnscaledTime = false;
    bool destroyWhenFinished = false;  // destroys the whole object once nothing is left to show
    int maxParticles = 1000;
    std::shared_ptr<const Texture> texture;  // none: a soft round dot

    void Play();
    void Stop(bool clearParticles = false);
    void Clear() { particles_.clear(); }
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    // Playing, or particles still alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    void Simulate(float dt);
    // Steps every live system by this frame's time; the Late hook calls it.
    static void StepAll();

    void Draw(DrawContext& ctx) override;

protected:
    void Awake() override;
    void OnBecameLive() override;
    void OnStoppedBeingLive() override;

private:
    float Rand01();
    Affine2D SpaceMatrix() const;  // simulation space to world
    std::vector<Particle> particles_;
    float time_ = 0;
    float emitCarry_ = 0;
    std::size_t nextBurst_ = 0;
    bool playing_ = false;
    std::uint32_t rng_ = 0;
};

}  // namespace engine
