#pragma once

// The one tree of nodes, and the scenes that fill it.

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace mg {

class Scene {
public:
    using Builder = std::function<void(Node& root)>;

    // Stays at the world's origin and through every load.
    static Node& Root();

    static void Define(std::string name, Builder builder);
    // At the end of the frame, destroys every node that is not kept and builds the named scene.
    static void Load(std::string name);
    static void LoadNow(const std::string& name);
    static int LoadCount();
    static int NodeCount();

    // The first component of a type, and all of them; inactive nodes count too.
    template <class T>
    static T* FindFirst() {
        return Root().GetInChildren<T>();
    }
    template <class T>
    static std::vector<T*> FindAll() {
        return Root().GetAllInChildren<T>();
    }

    // One frame: components, timed steps, animation, then what was put off until the frame's end.
    static void Step();
    static void NotifyPause(bool paused);
    static void NotifyQuit();
    // Destroys every node at once, the kept ones too.
    static void Clear();

private:
    friend class Node;

    static void DestroyLater(Node& node);
    static void DestroyDoomed();
    static void Notify(const std::function<void(Component&)>& step);
};

}  // namespace mg
