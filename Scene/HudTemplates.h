#pragma once

namespace scene {

// The battle's small labels: floating numbers, brackets, bars, edge signs, name-and-health labels,
// the waypoint mark.
void RegisterHudTemplates();

}  // namespace scene
