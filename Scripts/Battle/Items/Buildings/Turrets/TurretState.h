/*
 * The phases Turret::Update switches on: sweeping, pausing or tracking.
 */
#pragma once
#include <cstdint>

enum class TurretState : int32_t { ROTATING_TO_RANDOM_DIRECTION = 0, WAITING = 1, FOLLOWING_ENEMY = 2 };
