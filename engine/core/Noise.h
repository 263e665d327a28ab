#pragma once

namespace engine {

// Two-dimensional Perlin noise, deterministic, with values in [0, 1].
float PerlinNoise(float x, float y);

}  // namespace engine
