#pragma once

namespace scene {

// The cloud puff shown when a cloud cell clears.
void RegisterCloudTemplates();

}  // namespace scene
