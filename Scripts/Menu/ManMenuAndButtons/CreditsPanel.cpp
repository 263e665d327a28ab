/*
 * Turns taps on the credits screen into a return to the main menu or a request to the platform to
 * open a link. The link handlers go through OpenLink, which shows a notice with the address when
 * opening fails and starts a countdown. Update runs that countdown and hides the notice at its
 * end; OnDisable cuts it short.
 */
#include "Menu/ManMenuAndButtons/CreditsPanel.h"

#include <cstdio>

#include "Menu/LanguageScreen/TranslationData.h"
#include "Menu/ManMenuAndButtons/MenuManager.h"
#include "Menu/ManMenuAndButtons/MenuOutsideLinks.h"
#include "NamesHolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/render/TextLabel.h"

void CreditsPanel::BackButtonClicked() {
    MenuManager::Instance()->SwitchScreenToThis(NamesHolder::Get(&NamesHolder::mainMenuScreen), true);
}

std::string CreditsPanel::EscapeURL(const std::string& text) {
    std::string out;
    // The bytes are read as unsigned so that one above 127 formats as two hex digits instead of a
    // sign-extended eight.
    for (unsigned char c : text) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '.' || c == '_' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            // Room for the percent sign, two digits and the terminator: a space (0x20) becomes
            // "%20".
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}

std::string CreditsPanel::BugReportMailLink() {
    const std::string subject = "Bug report for Quorvex on Android v." + engine::Platform::Version();
    return "mailto:" + MenuOutsideLinks::supportEmailAddress + "?subject=" + EscapeURL(subject);
}

void CreditsPanel::OpenLink(const std::string& url, const std::string& shownAddress) {
    if (engine::Platform::OpenURL(url)) return;  // the platform logs why it could not
    engine::TextLabel* notice = linkNotOpenedText.get();
    // Without a label the failure shows nothing on screen, and the countdown stays at rest.
    if (!notice) return;
    notice->text = TranslationData::GetTextBasedOnTextID("linkNotOpened") + "\n" + shownAddress;
    notice->gameObject()->SetActive(true);
    noticeSecondsLeft_ = secondsTheNoticeShows;
}

void CreditsPanel::Update() {
    // Zero or less means no notice is counting down.
    if (noticeSecondsLeft_ <= 0) return;
    // Unscaled time keeps the notice at five real seconds whatever the game's time scale.
    noticeSecondsLeft_ -= engine::Time::unscaledDeltaTime;
    if (noticeSecondsLeft_ <= 0)
        if (engine::TextLabel* notice = linkNotOpenedText.get()) notice->gameObject()->SetActive(false);
}

void CreditsPanel::OnDisable() {
    // Leaving the screen ends the notice, so it is not still there on the next visit.
    noticeSecondsLeft_ = 0;
    if (engine::TextLabel* notice = linkNotOpenedText.get()) notice->gameObject()->SetActive(false);
}

void CreditsPanel::EmailClicked() {
    OpenLink(BugReportMailLink(), MenuOutsideLinks::supportEmailAddress);
}
void CreditsPanel::PrivacyPolicyClicked() {
    OpenLink(MenuOutsideLinks::privacyPolicyPage, MenuOutsideLinks::privacyPolicyPage);
}
void CreditsPanel::SoundLibraryClicked() {
    OpenLink(MenuOutsideLinks::soundLibraryWebSite, MenuOutsideLinks::soundLibraryWebSite);
}
void CreditsPanel::MusicLibraryClicked() {
    OpenLink(MenuOutsideLinks::musicLibraryWebSite, MenuOutsideLinks::musicLibraryWebSite);
}
