#pragma once
#include <string>

// Outside addresses of the credits and rate panels. These are placeholders on reserved names until
// the team's own addresses are set here.
struct MenuOutsideLinks {
    static inline std::string supportEmailAddress = "support@example.com";
    static inline std::string soundLibraryWebSite = "https://example.com/sound-effects-library";
    static inline std::string musicLibraryWebSite = "https://example.com/music-library";
    static inline std::string privacyPolicyPage = "https://example.com/quorvex/privacy-policy";
    static inline std::string appStorePage = "https://example.com/quorvex/store-page";
};
