/*
 * Lends out floating texts from two queues and takes them back, through three helpers shared by
 * both kinds. A getter first looks for a pooled object that still exists and only then
 * instantiates a template. Objects wait in the queue inactive and leave it active.
 */
#include "Data/ObjectPools.h"

#include "Data/PrefabsAndTextures.h"
#include "engine/core/Templates.h"

namespace {
// References whose object has been destroyed meanwhile give null and are dropped, so one call may
// remove several entries.
engine::GameObject* TakeLiveOne(std::deque<engine::Ref<engine::GameObject>>& queue) {
    while (!queue.empty()) {
        engine::GameObject* g = queue.front().get();
        queue.pop_front();
        if (g) {
            g->SetActive(true);
            return g;
        }
    }
    return nullptr;
}

engine::GameObject* MakeNew(const engine::Template* t) {
    if (!t) return nullptr;
    return engine::Templates::Instantiate(t, engine::Vec3{0, 0, 0}, engine::Quaternion::Identity());
}

void Return(std::deque<engine::Ref<engine::GameObject>>& queue, int maxLength, engine::GameObject* g) {
    if (!g) return;
    // At the limit the object is destroyed instead of queued: with 30 damage texts waiting, the
    // next one returned goes.
    if (static_cast<int>(queue.size()) >= maxLength) {
        engine::Destroy(g);
        return;
    }
    g->SetActive(false);
    queue.emplace_back(g);
}
}  // namespace

engine::GameObject* ObjectPools::GetDamageTextFromQueue() {
    if (engine::GameObject* g = TakeLiveOne(queueOfDamageTexts)) return g;
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    return MakeNew(catalogue ? catalogue->GetDamageTextPrefab() : nullptr);
}

engine::GameObject* ObjectPools::GetResourceRewardFromQueue() {
    if (engine::GameObject* g = TakeLiveOne(queueOfResourceRewardTexts)) return g;
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    return MakeNew(catalogue ? catalogue->GetResourceRewardTextPrefab() : nullptr);
}

void ObjectPools::AddDamageTextToQueue(engine::GameObject* damageText) {
    Return(queueOfDamageTexts, lengthOfDamageTextsQueue, damageText);
}

void ObjectPools::AddContainerRewardToQueue(engine::GameObject* containerReward) {
    Return(queueOfResourceRewardTexts, lengthOfResourceRewardTextsQueue, containerReward);
}
