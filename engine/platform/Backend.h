#pragma once
#include <functional>
#include <optional>

#include "engine/io/Image.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/OffscreenTarget.h"

namespace engine {

// The two ways to run the World. Both set the screen size and safe insets, load scripted input,
// call buildScene once and step frames until the frame count or a quit, then broadcast the quit
// and clear the World. Return the process exit code.
class Backend {
public:
    using SceneBuilder = std::function<void()>;
    // A window with vsync at 60 frames a second, variable steps.
    static int RunWindow(const RunOptions& o, const SceneBuilder& buildScene);
    // No display, fixed steps; draws only the last frame, and only for a screenshot.
    static int RunHeadless(const RunOptions& o, const SceneBuilder& buildScene);

    // Sets the persistent data folder from SDL's preference path unless QUORVEX_DATA_DIR is set.
    static void UsePlatformDataFolders();

    // Draws the World as it stands now into a picture of w x h pixels and reads it back. Needs no
    // display: GL through EGL where it can be had, the software renderer otherwise; drawnWith
    // tells which one drew it.
    static std::optional<Image> RenderOffscreen(int w, int h, OffscreenPath path = OffscreenPath::Gl,
                                                OffscreenPath* drawnWith = nullptr);
};

}  // namespace engine
