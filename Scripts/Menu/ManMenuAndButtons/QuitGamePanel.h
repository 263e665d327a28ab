#pragma once
#include "engine/core/Component.h"

// "Quit the game?": OK ends the program, cancel hides the panel.
class QuitGamePanel : public engine::Behaviour {
public:
    void OKClicked();
    void CancelClicked();
};
