/*
 * Builds two colour gradients from a side's colour and installs them on the debris and flash
 * particle systems; a system that is absent is skipped.
 */
#include "VFX/Explosion.h"

using engine::Color;
using engine::ColorGradient;

namespace {
// The flash's edges run a little hotter than the side's colour.
Color Hotter(Color c) {
    return {c.r + 0.2f, c.g + 0.1f, c.b + 0.1f, c.a + 1.f};
}
}  // namespace

ColorGradient Explosion::DebrisGradient(Color c) {
    ColorGradient g;
    // Debris is born white, reaches the side's colour at 40% of its life and stays opaque until
    // 80%.
    g.colorKeys = {{0.f, Color::White()}, {0.4f, c}, {1.f, c}};
    g.alphaKeys = {{0.f, 1.f}, {0.8f, 1.f}, {1.f, 0.f}};
    return g;
}

ColorGradient Explosion::FlashGradient(Color c) {
    ColorGradient g;
    g.colorKeys = {{0.f, Hotter(c)}, {0.5f, c}, {1.f, Hotter(c)}};
    // Opacity starts near 0.32, peaks at mid-life and ends at 0.
    g.alphaKeys = {{0.f, 82.f / 255.f}, {0.5f, 1.f}, {1.f, 0.f}};
    return g;
}

void Explosion::PaintExplosionInThisColor(Color color1) {
    if (engine::ParticleSystem* debris = debreesObject.get()) {
        debris->colorOverLifetime = DebrisGradient(color1);
        debris->colorOverLifetimeEnabled = true;
    }
    if (engine::ParticleSystem* flash = explosionObject.get()) {
        flash->colorOverLifetime = FlashGradient(color1);
        flash->colorOverLifetimeEnabled = true;
    }
}
