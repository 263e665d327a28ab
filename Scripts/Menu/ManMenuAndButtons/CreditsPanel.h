#pragma once
#include <string>

#include "engine/core/Component.h"

// The credits screen: back, the bug-report mail and three outside pages.
class CreditsPanel : public engine::Behaviour {
public:
    void BackButtonClicked();
    void EmailClicked();
    void PrivacyPolicyClicked();
    void SoundLibraryClicked();
    void MusicLibraryClicked();

    // The mail link of the bug report: address, and the subject with its version, URL-escaped.
    static std::string BugReportMailLink();
    // Percent-escapes everything but unreserved characters (letters, digits, - . _ ~).
    static std::string EscapeURL(const std::string& text);
};
