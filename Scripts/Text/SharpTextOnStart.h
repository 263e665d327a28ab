#pragma once
#include "engine/core/Component.h"

namespace engine {
class TextLabel;
}

// Draws its label at a font size that matches the screen's pixels, so it stays sharp on every
// device, while keeping sizeInUnits as the height of its letters in the world.
class SharpTextOnStart : public engine::Behaviour {
public:
    float sizeInUnits = 1;  // set per label
    engine::TextLabel* textMesh = nullptr;
    float sharpness = 0;  // screen height / 150, taken when the label is made
    float smoothCoef = 10;
    float approximateCameraOrthographicSize = 15;
    bool buttonChangeEditorValues = false;  // kept for the layout; nothing reads it

    void ChangeValues();

    static int FontSizeFor(float sizeInUnits, float sharpness, int languageID);
    static float CharacterSizeFor(float sharpness);

protected:
    void Awake() override;
    void OnEnable() override;
};
