#pragma once
#include "Data/Enums.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/SpriteRenderer.h"

class BaseScript;
class SelectUnitOrArtifactForBase;

// One choice of the selection panel: a unit kind or an artifact, drawn by whether it is selected
// and whether it can go into the panel's base.
class UnitOrArtifactButtonForSelection : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> unitOrArtifactSprite;
    engine::Ref<engine::SpriteRenderer> backgroundSprite;
    engine::Ref<engine::SpriteRenderer> outlineSprite;
    engine::Ref<engine::GameObject> markThatTheDescriptionIsShowing;
    engine::Ref<engine::GameObject> lockObject;
    engine::Ref<SelectUnitOrArtifactForBase> parentSelectUnitOrArtifactForBaseScript;
    engine::Ref<BaseScript> baseScript;
    UnitType unitType = UnitType::NULL_;
    ArtifactType artifactType = ArtifactType::NULL_;
    bool trueIfUnitFalseIfArticact = true;
    Faction unitFaction = Faction::ANT;
    int unitMutation = 0;
    engine::Color backgroundColor = engine::Color::White();

    void ShowButton(SelectUnitOrArtifactForBase* parent, UnitType unitType, ArtifactType artifactType,
                    bool trueIfUnitFalseIfArticact, Faction faction);
    void CkickOnButton();
    bool IsLocked() const;

    void ShowDeselected(bool canBeInstalled);
    void ShowSelected();
    void ShowDescriptionMark(bool shown);

    // p from start toward b: start + (b - start) x p.
    static engine::Color Toward(engine::Color start, engine::Color b, float p);

    void OnPointerClick(const engine::PointerEventData&) override { CkickOnButton(); }
};
