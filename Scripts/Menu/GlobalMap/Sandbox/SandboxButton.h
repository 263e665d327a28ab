#pragma once
#include "engine/core/Component.h"

// The way into the sandbox: a saved sandbox battle is offered first, otherwise the editor opens on
// its first page.
class SandboxButton : public engine::Behaviour {
public:
    void ClickOnButton() { EnterTheSandbox(); }
    static void EnterTheSandbox();
};
