/*
 * Filters animation events by name and forwards the matching one when a panel is set.
 */
#include "Menu/Messages/MessageAnimationHolder.h"

#include "Menu/Messages/MessagePanel.h"

void MessageAnimationHolder::OnAnimationEvent(const std::string& eventName) {
    if (eventName != hiddenEventName) return;
    if (MessagePanel* panel = messagePanel.get()) panel->MessageWasHidden();
}
