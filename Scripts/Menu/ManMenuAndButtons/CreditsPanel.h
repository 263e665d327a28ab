#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class TextLabel;
}

// The credits screen: back, the bug-report mail and three outside pages.
class CreditsPanel : public engine::Behaviour {
public:
    void BackButtonClicked();
    void EmailClicked();
    void PrivacyPolicyClicked();
    void SoundLibraryClicked();
    void MusicLibraryClicked();

    // Shown for a few seconds when a link could not be opened, with the address to type in.
    engine::Ref<engine::TextLabel> linkNotOpenedText;
    static constexpr float secondsTheNoticeShows = 5;

    // The mail link of the bug report: address, and the subject with its version, URL-escaped.
    static std::string BugReportMailLink();
    // Percent-escapes everything but unreserved characters (letters, digits, - . _ ~).
    static std::string EscapeURL(const std::string& text);

protected:
    void Update() override;
    void OnDisable() override;

private:
    void OpenLink(const std::string& url, const std::string& shownAddress);
    float noticeSecondsLeft_ = 0;
};
