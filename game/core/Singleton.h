#pragma once
// The lazy singleton base: Instance finds a live component of the type, or creates one on a new object
// that survives scene loads, under a per-type lock. Once the application has begun quitting it yields
// nothing (with a warning), so late callers during teardown do not bring a manager back to life.
#include <atomic>
#include <mutex>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/core/TypeNames.h"

namespace game {

template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance() {
        if (m_ShuttingDown) {
            engine::Log::Warning("core", "[Singleton] Instance '" + TypeFullName<T>() +
                                             "' already destroyed. Returning null.");
            return nullptr;
        }
        // Recursive, so a T whose creation step asks for its own Instance does not deadlock.
        std::lock_guard<std::recursive_mutex> lock(m_Lock);
        if (!m_Instance) m_Instance = engine::FindObjectOfType<T>();
        if (!m_Instance) {
            engine::GameObject* object = engine::GameObject::Create(TypeFullName<T>() + " (Singleton)");
            m_Instance = object->AddComponent<T>();
            engine::DontDestroyOnLoad(object);
        }
        return m_Instance.Get();
    }

protected:
    void OnApplicationQuit() override { m_ShuttingDown = true; }

private:
    static inline std::atomic<bool> m_ShuttingDown{false};
    static inline std::recursive_mutex m_Lock;
    static inline engine::Handle<T> m_Instance;
};

}  // namespace game
