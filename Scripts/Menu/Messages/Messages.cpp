/*
 * Decides when the strip shows the next text, with currentMessageState as the gate. Update takes
 * from the queue only while nothing shows; showing a message closes the gate, and the panel opens
 * it again through MessagePanelFinishedShowing. Immediate messages pass the gate without touching
 * the queue.
 */
#include "Menu/Messages/Messages.h"

#include "Menu/Messages/MessagePanel.h"
#include "NamesHolder.h"

MessagePanel* Messages::Panel() {
    engine::GameObject* g = NamesHolder::Get(&NamesHolder::messagePanel);
    return g ? g->GetComponent<MessagePanel>() : nullptr;
}

void Messages::ShowMessageImmediately(const std::string& message, bool hideAfterTimer) {
    MessagePanel* panel = Panel();
    if (!panel) return;
    panel->gameObject()->SetActive(true);
    if (engine::GameObject* a = NamesHolder::Get(&NamesHolder::messagePanelObjectForAnimation))
        a->SetActive(true);
    // Set for immediate messages too, so that queued ones wait until this one has gone.
    currentMessageState = MessageState::MessageIsShowing;
    panel->ShowMessagePanel(message, hideAfterTimer);
}

void Messages::AddMessageToMessageQueue(const std::string& message) {
    pendingMessageList.push_back(message);
}

void Messages::Update() {
    if (currentMessageState == MessageState::NoMessagesAreShowing && !pendingMessageList.empty())
        ShowFirstMessageInAQue();
}

void Messages::ShowFirstMessageInAQue() {
    if (pendingMessageList.empty()) return;
    // Copied, not referenced, because pop_front destroys the element.
    const std::string message = pendingMessageList.front();
    pendingMessageList.pop_front();
    MessagePanel* panel = Panel();
    if (!panel) return;  // no strip in this scene: the message is dropped, the queue goes on
    currentMessageState = MessageState::MessageIsShowing;
    panel->ShowMessagePanel(message, true);
}

void Messages::HideMessage() {
    // Without a panel nobody would report the end of hiding, so the state is freed here and the
    // queue cannot get stuck.
    if (MessagePanel* panel = Panel())
        panel->HideMessage();
    else
        currentMessageState = MessageState::NoMessagesAreShowing;
}

void Messages::MessagePanelFinishedShowing() {
    currentMessageState = MessageState::NoMessagesAreShowing;
}

void Messages::ResetMessageQueue() {
    pendingMessageList.clear();
    currentMessageState = MessageState::NoMessagesAreShowing;
}
