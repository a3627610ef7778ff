#pragma once

// The base of the managers: gives each manager type one reachable instance, found in the scene or made on demand.

#include <mutex>

#include "core/Port.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace mg {

template <class T>
class CSingleton : public Component {
public:
    // None once the application is quitting.
    static T* Instance() {
        const std::scoped_lock lock(padlock);
        if (isQuitting) {
            Log::Warning("[Singleton] Cancel creating '{}' , application is closing.", TypeName(typeid(T)));
            return nullptr;
        }
        if (!instance) instance = FindOrCreate();
        return instance;
    }

    static bool IsQuitting() { return isQuitting; }

protected:
    CSingleton() { made.emplace_back(this); }

    // For the come-up step of a manager that outlives scene loads. The first copy is kept and gets true; a later one
    // destroys its node and takes no further step.
    bool KeepFirstInstance() {
        if (!m_Instance) m_Instance = instance = static_cast<T*>(this);
        if (m_Instance.Get() == this) {
            GetNode().KeepAcrossScenes();
            return true;
        }
        GetNode().SetActive(false);
        GetNode().Destroy();
        return false;
    }

    void OnApplicationQuit() override { isQuitting = true; }

private:
    static T* FindOrCreate() {
        // Every copy is listed as it is made, so the usual lone one is found without a search through the whole scene,
        // which would hold up the frame that first asks after a scene load.
        std::erase_if(made, [](const Handle<CSingleton>& copy) { return !copy; });
        if (made.size() == 1) return static_cast<T*>(made.front().Get());
        const std::vector<T*> found = Scene::FindAll<T>();
        if (found.size() > 1) Log::Warning("[Singleton] More than 1 {} in the game", TypeName(typeid(T)));
        if (!found.empty()) return found.front();
        Node& node = Scene::Root().AddChild("(singleton)" + TypeName(typeid(T)));
        node.KeepAcrossScenes();
        return &node.Add<T>();
    }

    static inline Handle<T> instance;
    static inline Handle<T> m_Instance;
    static inline std::vector<Handle<CSingleton>> made;
    // Recursive, because a manager made by the lookup may look itself up as it comes up.
    static inline std::recursive_mutex padlock;
    static inline bool isQuitting = false;
};

}  // namespace mg
