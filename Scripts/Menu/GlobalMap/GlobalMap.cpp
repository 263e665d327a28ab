/*
 * Builds the campaign map screen: it sorts the landscape picture's pixels into five stacked yes/no
 * grids, hands these to the layer objects to draw, and has the placeholders create the level
 * buttons anew. The grids are members, refilled on each show. Button lookups walk the children of
 * buttonsHolder, so they give null while it has no matching button. Missing scene objects are
 * skipped and a missing picture is replaced by an empty one, so the rest of the screen is still
 * set up.
 */
#include "Menu/GlobalMap/GlobalMap.h"

#include "Menu/GlobalMap/GlobalMapLayerUV.h"
#include "Menu/GlobalMap/LevelButton.h"
#include "Menu/GlobalMap/LevelButtonPlaceholder.h"
#include "Menu/ManMenuAndButtons/MenuManager.h"
#include "NamesHolder.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

using engine::GameObject;

namespace {

constexpr engine::Rgba8 kSnow{0xf5, 0xea, 0xff, 0xff};
constexpr engine::Rgba8 kRock{0xb3, 0xae, 0xb7, 0xff};
constexpr engine::Rgba8 kGrass{0x9d, 0xe6, 0x4e, 0xff};
constexpr engine::Rgba8 kSand{0xf4, 0xf9, 0x73, 0xff};
constexpr engine::Rgba8 kWater{0x88, 0xcf, 0xca, 0xff};

// An exact match, alpha included: a pixel off by one in any channel belongs to no terrain, so the
// picture must not be smoothed or lossily compressed.
bool Same(engine::Rgba8 a, engine::Rgba8 b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

// The map under the screen object is preferred; the search of the whole world covers a missing
// screen or one without a map.
GlobalMap* GlobalMap::Find() {
    if (GameObject* screen = NamesHolder::Get(&NamesHolder::globalMapScreen))
        if (auto* map = screen->GetComponentInChildren<GlobalMap>(true)) return map;
    return engine::World::FindObjectOfType<GlobalMap>(true);
}

void GlobalMap::FillLayersFromThisPicture(const engine::Image& picture) {
    const int w = globalMapTextureWidth, h = globalMapTextureHeight;
    for (auto* layer : {&waterArray, &sandArray, &grassArray, &rockArray, &snowArray})
        *layer = engine::Grid2D<bool>(w, h, false);
    if (picture.width() < w || picture.height() < h)
        engine::Log::Error("campaign landscape is " + std::to_string(picture.width()) + " x " +
                           std::to_string(picture.height()) + ", smaller than " + std::to_string(w) + " x " +
                           std::to_string(h) + "; the missing part stays empty");
    // A larger picture is read only up to w by h, without an error.
    for (int x = 0; x < std::min(w, picture.width()); ++x)
        for (int y = 0; y < std::min(h, picture.height()); ++y) {
            const engine::Rgba8 p = picture.GetPixel(x, y);
            // Each layer takes in the ones above it, so the assignments must run from snow down to
            // water. A grass pixel sets grass, sand and water but not rock or snow; an unknown
            // colour sets nothing.
            snowArray(x, y) = Same(p, kSnow);
            rockArray(x, y) = Same(p, kRock) || snowArray(x, y);
            grassArray(x, y) = Same(p, kGrass) || rockArray(x, y);
            sandArray(x, y) = Same(p, kSand) || grassArray(x, y);
            waterArray(x, y) = Same(p, kWater) || sandArray(x, y);
        }
}

void GlobalMap::ShowGlobalMapAndFillGlobalMapParameters() {
    if (GameObject* preview = crudeMapSpriteObject.get()) preview->SetActive(false);
    if (globalMapSprite && globalMapSprite->texture)
        FillLayersFromThisPicture(globalMapSprite->texture->image);
    else {
        engine::Log::Error("campaign landscape picture is missing; the map is drawn without land");
        // Fully transparent pixels match no terrain, as the five colours are opaque, and the full
        // size avoids a second error about a small picture.
        FillLayersFromThisPicture(engine::Image(globalMapTextureWidth, globalMapTextureHeight, {0, 0, 0, 0}));
    }
    const std::pair<const ObjectRef*, const engine::Grid2D<bool>*> layers[] = {{&waterLayer, &waterArray},
                                                                               {&sandLayer, &sandArray},
                                                                               {&grassLayer, &grassArray},
                                                                               {&stoneLayer, &rockArray},
                                                                               {&snowLayer, &snowArray}};
    int number = 0;
    for (const auto& [object, data] : layers) {
        if (GameObject* g = object->get())
            if (auto* uv = g->GetComponent<GlobalMapLayerUV>()) uv->ShowLayerByCalculatingUVs(*data, number);
        // Missing layer objects are counted too, so snow is number 4 even when another layer is
        // absent.
        ++number;
    }

    if (GameObject* holder = buttonsHolder.get()) {
        // Off the holder at once, so the new buttons never find an old one as a parent.
        while (holder->transform().childCount() > 0) {
            GameObject* old = holder->transform().GetChild(0)->gameObject();
            // Detaching is what lowers childCount and lets the loop end.
            old->transform().SetParent(static_cast<engine::Transform*>(nullptr), false);
            engine::Destroy(old);
        }
    }
    if (GameObject* placeholders = buttonsPlaceholdersHolder.get())
        for (int i = 0; i < placeholders->transform().childCount(); ++i)
            if (auto* p = placeholders->transform()
                              .GetChild(i)
                              ->gameObject()
                              ->GetComponent<LevelButtonPlaceholder>())
                p->CreateLevelButtonAndHideThisPlaceholder(this);
}

LevelButton* GlobalMap::GetButtonForThisLevel(int levelID) const {
    GameObject* holder = buttonsHolder.get();
    if (!holder) return nullptr;
    for (int i = 0; i < holder->transform().childCount(); ++i) {
        GameObject* g = holder->transform().GetChild(i)->gameObject();
        // A child can be marked destroyed and still be listed here; it must not be handed out as
        // the level's button.
        if (g->IsDestroyed()) continue;
        if (auto* b = g->GetComponent<LevelButton>(); b && b->levelID == levelID) return b;
    }
    return nullptr;
}

void GlobalMap::ClickBackButton() {
    if (MenuManager* m = MenuManager::Instance())
        m->SwitchScreenToThis(NamesHolder::Get(&NamesHolder::mainMenuScreen), true);
}
