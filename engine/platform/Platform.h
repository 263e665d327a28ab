#pragma once
#include <string>
#include <string_view>

namespace engine {

// Application services the game asks of the device. Safe to call headless.
class Platform {
public:
    enum class Orientation : int { Portrait = 0, LandscapeLeft = 1, LandscapeRight = 2, Auto = 3 };

    // The program's version text, e.g. "0.1.0".
    static std::string Version();
    // The device's preferred language as "ll" or "ll-CC" (e.g. "en-US", "zh-TW"); "" when unknown.
    // QUORVEX_LOCALE overrides it, for tests and for trying other languages.
    static std::string SystemLocale();
    // True when the system took the link.
    static bool OpenURL(std::string_view url);

    static void SetTargetFrameRate(int fps);
    static int targetFrameRate() { return targetFrameRate_; }

    // Asks the loop to end after this frame; the quit callbacks run once on the way out.
    static void Quit() { quitRequested_ = true; }
    static bool QuitRequested() { return quitRequested_; }
    static void ClearQuitRequest() { quitRequested_ = false; }

    // Desktop windows turn by swapping width and height; phones get the orientation hint.
    static void RequestOrientation(Orientation o);
    static Orientation requestedOrientation() { return orientation_; }
    // Set by the window backend: what to call when an orientation is requested.
    static void SetOrientationHandler(void (*handler)(Orientation)) { orientationHandler_ = handler; }

    // Link opening can be turned off (tests, headless runs): OpenURL then only logs and fails.
    static void SetLinksEnabled(bool on) { linksEnabled_ = on; }

private:
    static inline int targetFrameRate_ = 60;
    static inline bool quitRequested_ = false;
    static inline bool linksEnabled_ = true;
    static inline Orientation orientation_ = Orientation::Portrait;
    static inline void (*orientationHandler_)(Orientation) = nullptr;
};

}  // namespace engine
