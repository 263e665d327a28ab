#include "Menu/ManMenuAndButtons/CreditsPanel.h"

#include <cstdio>

#include "Menu/ManMenuAndButtons/MenuManager.h"
#include "Menu/ManMenuAndButtons/MenuOutsideLinks.h"
#include "NamesHolder.h"
#include "engine/platform/Platform.h"

void CreditsPanel::BackButtonClicked() {
    MenuManager::Instance()->SwitchScreenToThis(NamesHolder::Get(&NamesHolder::mainMenuScreen), true);
}

std::string CreditsPanel::EscapeURL(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '.' || c == '_' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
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

void CreditsPanel::EmailClicked() { engine::Platform::OpenURL(BugReportMailLink()); }
void CreditsPanel::PrivacyPolicyClicked() { engine::Platform::OpenURL(MenuOutsideLinks::privacyPolicyPage); }
void CreditsPanel::SoundLibraryClicked() { engine::Platform::OpenURL(MenuOutsideLinks::soundLibraryWebSite); }
void CreditsPanel::MusicLibraryClicked() { engine::Platform::OpenURL(MenuOutsideLinks::musicLibraryWebSite); }
