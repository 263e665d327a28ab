/*
 * Gives the waypoint's sprite, if there is one, the caller's colour.
 */
#include "Battle/UI/ClickWaypoint.h"

#include "engine/render/SpriteRenderer.h"

void ClickWaypoint::ShowWaypoint(engine::Color color1) {
    if (spriteObject) spriteObject->color = color1;
}
