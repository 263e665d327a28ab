#pragma once
#include <cstdint>
#include <string>

#include "BattlePanel.h"
#include "engine/core/Sequence.h"

namespace engine {
class SpriteRenderer;
class TextLabel;
}  // namespace engine

// The strip that shows one message: its background fits the text, it pops in with the clip "show"
// and leaves with "hide" on its animated part (NamesHolder::messagePanelObjectForAnimation), whose
// MessageAnimationHolder reports the end of "hide". A timed message hides itself after two seconds
// of real time at any chosen speed.
class MessagePanel : public BattlePanel {
public:
    engine::TextLabel* text = nullptr;
    engine::SpriteRenderer* background = nullptr;  // a 1 x 1 sprite, scaled to the text
    engine::SpriteRenderer* backgroundDarkOutline = nullptr;

    // Lines are broken to at most this many characters (fewer for the wider scripts).
    static constexpr int maxSymbolsInALine = 30;

    void ShowMessagePanel(const std::string& message, bool hideAfterTimer);
    void HideAfterDelay(float delay);
    void HideMessage();
    void MessageWasHidden();

    // Seconds of game time a timed message stays: two of real time at the chosen speed.
    static float SecondsOfGameTimeToShowAMessage();

private:
    engine::Sequence HideAfterDelaySequence(float delay);
    void StopPendingHide();
    std::uint64_t hideSequence_ = 0;
};
