/*
 * Owns the tree's root and runs the frame. Destroy and Load only leave a request; Step carries
 * these out after the Stepper is done, first the destruction and then the load, so nodes do not
 * vanish under a component being stepped. LoadNow and Clear act at once.
 */
#include "engine/scene/Scene.h"

#include <map>
#include <optional>

#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Stepper.h"

namespace mg {
namespace {

std::map<std::string, Scene::Builder> builders;
std::optional<std::string> sceneToLoad;
std::vector<Handle<Node>> doomed;
int loadCount = 0;

int CountNodes(const Node& node) {
    int count = 1;
    for (const auto& child : node.Children()) count += CountNodes(*child);
    return count;
}

}  // namespace

Node& Scene::Root() {
    // Never destroyed: components must not be torn down after the statics they use.
    static Node& root = *new Node;
    return root;
}

void Scene::Define(std::string name, Builder builder) { builders[std::move(name)] = std::move(builder); }

void Scene::Load(std::string name) { sceneToLoad = std::move(name); }

void Scene::LoadNow(const std::string& name) {
    const Builder& build = builders.at(name);
    for (const auto& node : Root().Children()) {
        // This only queues the node, so the list of children being walked stays unchanged until
        // DestroyDoomed.
        if (!node->m_Kept) node->Destroy();
    }
    DestroyDoomed();
    ++loadCount;
    {
        const BuildScope scope;
        build(Root());
    }
    // Second copies of kept managers leave before they hear anything.
    DestroyDoomed();
    Notify([](Component& component) { component.OnSceneLoaded(); });
}

int Scene::LoadCount() { return loadCount; }

int Scene::NodeCount() { return CountNodes(Root()) - 1; }

void Scene::Step() {
    Stepper::Step();
    DestroyDoomed();
    // The request is cleared before the load starts, so a Load called by the new scene's
    // components survives until the end of the next frame.
    if (const auto name = std::exchange(sceneToLoad, {})) LoadNow(*name);
}

void Scene::NotifyPause(bool paused) {
    Notify([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Scene::NotifyQuit() {
    Notify([](Component& component) { component.OnApplicationQuit(); });
}

void Scene::Clear() {
    for (const auto& node : Root().Children()) node->Destroy();
    DestroyDoomed();
    sceneToLoad.reset();
}

void Scene::DestroyLater(Node& node) { doomed.emplace_back(node); }

void Scene::DestroyDoomed() {
    // Last steps may doom further nodes, which form the next batch, so the loop runs until none
    // are left.
    while (!doomed.empty()) {
        // Every last step runs before any memory goes, so the doomed may still talk to each other.
        const auto batch = std::exchange(doomed, {});
        for (Node* node : batch) {
            if (node) node->SetActive(false);
        }
        for (Node* node : batch) {
            if (!node) continue;
            for (Component* component : node->GetAllInChildren<Component>()) {
                // Clearing the flag as it is read gives a component one OnDestroy, even if its
                // node was queued twice or together with an ancestor.
                if (std::exchange(component->m_Awake, false)) component->OnDestroy();
            }
        }
        for (Node* node : batch) {
            // The dropped result deletes the subtree. Handles to nodes that went with an ancestor
            // then read null and are skipped.
            if (node) node->Detach();
        }
    }
    RoutineRunner::Sweep();
}

void Scene::Notify(const std::function<void(Component&)>& step) {
    // The components are gathered before the first call, so a step may add nodes. Activity is
    // checked just before each call, so one that an earlier step switched off is passed over.
    for (Component* component : FindAll<Component>()) {
        if (component->m_Awake && component->GetNode().IsActiveInHierarchy()) step(*component);
    }
}

}  // namespace mg
