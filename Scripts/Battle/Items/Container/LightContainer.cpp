/*
 * Supplies the light crate's own list, sound and opening effect to the common container behaviour.
 * Adding and removing must name the same BattleData list, or an opened crate would stay listed.
 */
#include "Battle/Items/Container/LightContainer.h"

#include "Data/BattleData.h"
#include "Data/PrefabsAndTextures.h"
#include "NamesHolder.h"
#include "SoundAndMusic/SoundAndMusic.h"
#include "engine/core/Templates.h"

void LightContainer::AddToListOfContainersAndRegister() {
    AddToThisList(BattleData::listOfLightContainers);
}

void LightContainer::RemoveFromListOfContainers() {
    RemoveFromThisList(BattleData::listOfLightContainers);
}

void LightContainer::PlayContainerOpenSound() {
    PlayThisSound(&SoundAndMusic::LightContainer);
}

// The crate's own sprite is left alone. The effect hangs under the misc holder rather than under
// the crate, so it does not depend on the crate object staying alive.
void LightContainer::ShowOpenContainerSpriteAndEffect() {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    const engine::Template* light =
        catalogue ? catalogue->GetThisPrefab(PrefabsAndTextures::Paths::lightCircleExpansionPrefab) : nullptr;
    if (!light) return;
    engine::GameObject* g =
        engine::Templates::Instantiate(light, NamesHolder::Get(&NamesHolder::battleScreenMiscHolder));
    if (!g) return;
    const engine::Vec3 p = gameObject()->transform().localPosition();
    g->transform().SetLocalPosition({p.x, p.y, p.z - 1});  // in front of the crate
}
