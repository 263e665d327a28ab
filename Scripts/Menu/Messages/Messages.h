#pragma once
#include <cstdint>
#include <deque>
#include <string>

#include "Singleton/SingletonMono.h"

enum class MessageState : int32_t { MessageIsShowing = 0, NoMessagesAreShowing = 1 };

class MessagePanel;

// The battle's message strip: texts wait in a queue and show one at a time, each for two seconds of
// real time; a message shown at once skips the queue. Every screen change empties the queue.
class Messages : public SingletonMono<Messages> {
public:
    std::deque<std::string> pendingMessageList;  // first in, first out
    MessageState currentMessageState = MessageState::NoMessagesAreShowing;

    // Shown now over whatever shows; without the timer it stays until hidden (the input state
    // going back to NORMAL hides it).
    void ShowMessageImmediately(const std::string& message, bool hideAfterTimer);
    void AddMessageToMessageQueue(const std::string& message);
    void ShowFirstMessageInAQue();
    void HideMessage();
    // The strip has gone: the next message may come.
    void MessagePanelFinishedShowing();
    // Empty queue and nothing showing.
    void ResetMessageQueue();

protected:
    void Update() override;

private:
    static MessagePanel* Panel();
};
