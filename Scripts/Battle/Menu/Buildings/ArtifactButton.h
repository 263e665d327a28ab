#pragma once
#include "Data/Enums.h"
#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

// A slot that holds an artifact. Artifacts work by themselves; the button only tells what it does.
class ArtifactButton : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> backgroundSprite;
    engine::Ref<engine::SpriteRenderer> artifactSprite;
    ArtifactType artifactType = ArtifactType::NULL_;
    engine::Ref<engine::TextLabel> artifactNameText;

    void ShowButton(ArtifactType artifactType);
    void ClickInfo();
    void OnPointerClick(const engine::PointerEventData&) override { ClickInfo(); }
};
