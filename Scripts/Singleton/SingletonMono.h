#pragma once
#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

// The singleton classes that have made, found or lost their service, so that tests can start every case
// with none of them made whatever ran before.
class SingletonResets {
public:
    static void ResetAllForTests() {
        for (void (*reset)() : List()) reset();
    }
    static void Add(void (*reset)()) {
        std::vector<void (*)()>& list = List();
        if (std::find(list.begin(), list.end(), reset) == list.end()) list.push_back(reset);
    }

private:
    static std::vector<void (*)()>& List() {
        static std::vector<void (*)()> list;
        return list;
    }
};

// Base of the scene services of which exactly one exists. T derives from SingletonMono<T>.
// Instance() finds the one in the scene, or makes "<T> (Singleton)" when there is none.
template <class T>
class SingletonMono : public engine::Behaviour {
public:
    static T* Instance() {
        if (m_ShuttingDown) {
            engine::Log::Write("[Singleton] Instance '" + TypeName() +
                               "' already destroyed. Returning null.");
            return nullptr;
        }
        std::lock_guard<std::recursive_mutex> guard(m_Lock);
        if (!m_Instance.get()) {
            T* found = engine::World::FindObjectOfType<T>(true);
            if (!found) {
                // One scene only: "kept alive across scene loads" has nothing to do here.
                engine::GameObject* g = engine::GameObject::Create(TypeName() + " (Singleton)");
                found = g->AddComponent<T>();
            }
            m_Instance = found;
            SingletonResets::Add(&ResetForTests);
        }
        return m_Instance.get();
    }

    // The class name as written in the code, without namespaces.
    static std::string TypeName() {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> d(
            abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
        std::string n = (status == 0 && d) ? d.get() : typeid(T).name();
        auto colon = n.rfind("::");
        return colon == std::string::npos ? n : n.substr(colon + 2);
    }

    static bool IsShuttingDown() { return m_ShuttingDown; }
    // Tests start each case with the service not yet created.
    static void ResetForTests() {
        m_ShuttingDown = false;
        m_Instance = nullptr;
    }

protected:
    void OnApplicationQuit() override {
        m_ShuttingDown = true;
        SingletonResets::Add(&ResetForTests);
    }
    void OnDestroy() override {
        if (m_Instance == engine::Ref<T>(static_cast<T*>(this))) m_ShuttingDown = true;
    }

private:
    static inline bool m_ShuttingDown = false;
    // Recursive: a new service's Awake runs inside the lock and may ask for the service itself.
    static inline std::recursive_mutex m_Lock;
    static inline engine::Ref<T> m_Instance;
};
