#pragma once
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Grid2D.h"
#include "engine/core/Object.h"

class LevelButton;

// The campaign map: the landscape in five land layers from a 64 x 64 picture, and a level button on
// every placeholder of the map.
class GlobalMap : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    std::shared_ptr<const engine::Sprite> globalMapSprite;  // the landscape picture
    ObjectRef crudeMapSpriteObject;                         // a preview, hidden once the map is drawn
    ObjectRef waterLayer, sandLayer, grassLayer, stoneLayer, snowLayer;
    ObjectRef buttonsPlaceholdersHolder;
    ObjectRef buttonsHolder;
    int globalMapTextureWidth = 64;
    int globalMapTextureHeight = 64;
    // Each lower layer includes the higher ones: snow is also rock, grass, sand and water.
    engine::Grid2D<bool> waterArray, sandArray, grassArray, rockArray, snowArray;

    // Draws the map and rebuilds every button; the menu manager calls it when the screen is shown.
    void ShowGlobalMapAndFillGlobalMapParameters();
    void RefreshScreen() { ShowGlobalMapAndFillGlobalMapParameters(); }
    void ClickBackButton();

    // The layers for a landscape picture, by the exact colour of each pixel.
    void FillLayersFromThisPicture(const engine::Image& picture);
    // The live button of a level, or none.
    LevelButton* GetButtonForThisLevel(int levelID) const;

    // The map of the scene, if it has one.
    static GlobalMap* Find();
};
