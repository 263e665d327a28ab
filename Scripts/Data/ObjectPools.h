#pragma once
#include <deque>

#include "Singleton/SingletonMono.h"
#include "engine/core/GameObject.h"

// Floating texts are recycled rather than made and destroyed for every hit.
class ObjectPools : public SingletonMono<ObjectPools> {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    std::deque<ObjectRef> queueOfDamageTexts;
    int lengthOfDamageTextsQueue = 30;
    std::deque<ObjectRef> queueOfResourceRewardTexts;
    int lengthOfResourceRewardTextsQueue = 6;

    // A live pooled text, active again; a new one from its template when the pool is empty
    // (null when the template is missing too).
    engine::GameObject* GetDamageTextFromQueue();
    engine::GameObject* GetResourceRewardFromQueue();
    // Back to the pool, inactive; destroyed when the pool is full.
    void AddDamageTextToQueue(engine::GameObject* damageText);
    void AddContainerRewardToQueue(engine::GameObject* containerReward);
};
