#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class MessagePanel;

// Sits on the message strip's animated part and passes the end of its "hide" clip to the panel.
class MessageAnimationHolder : public engine::Behaviour {
public:
    static constexpr const char* hiddenEventName = "MessageWasHidden";
    engine::Ref<MessagePanel> messagePanel;

    void OnAnimationEvent(const std::string& eventName) override;
};
