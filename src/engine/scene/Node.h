#pragma once

// A place in the scene's tree. A node owns its children and its components.

#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace mg {

class UIRect;

// While one of these lives, new components wait; they come up, in the order made, when the outermost one ends.
class BuildScope {
public:
    BuildScope();
    ~BuildScope() noexcept(false);
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

private:
    int m_ExceptionsAtStart;
};

enum class Keep { Local, World };

class Node final : public SceneObject {
public:
    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    // What cameras and rays filter by: 0 to 31. New children take their parent's.
    int Layer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }
    void SetLayerRecursively(int layer);

    bool IsActiveSelf() const { return m_ActiveSelf; }
    bool IsActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);
    // Takes effect at the end of the frame.
    void Destroy();
    // Moves the node to the top of the tree and lets it survive scene loads.
    void KeepAcrossScenes();

    // The tree. Only Scene::Root() has no parent.
    Node* Parent() const { return m_Parent; }
    // The ancestor directly under Scene::Root(), which may be this node.
    Node& TopAncestor();
    Node& AddChild(std::string name = {});
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    Node& Child(int index) const { return *m_Children.at(index); }
    std::span<const std::unique_ptr<Node>> Children() const { return m_Children; }
    // A child by name or by a path such as "Body/Arm"; a descendant at any depth.
    Node* Find(std::string_view path) const;
    Node* FindDescendant(std::string_view name) const;
    bool IsWithin(const Node& ancestor) const;
    // Becomes the last child of `parent`; no change when it already is a child of it.
    void SetParent(Node& parent, Keep keep = Keep::Local);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    // Placement. In the interface the local position is an offset from the place that the layout gives the node, and
    // the world position is in screen pixels.
    Vec3 LocalPosition() const { return m_Position; }
    Quat LocalRotation() const { return m_Rotation; }
    Vec3 LocalScale() const { return m_Scale; }
    void SetLocalPosition(Vec3 position) { ChangePlace(m_Position, position); }
    void SetLocalRotation(Quat rotation) { ChangePlace(m_Rotation, rotation); }
    void SetLocalScale(Vec3 scale) { ChangeScale(scale); }
    void SetLocalScale(float scale) { ChangeScale(Vec3(scale)); }
    Vec3 Position() const { return TransformPoint(Vec3(0)); }
    Quat Rotation() const;
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Mat4 LocalMatrix() const { return LocalMatrix(false); }
    // The same, for a walk down the tree that has just asked the parent's rectangle and changed nothing since: only
    // the parent's arrangement is settled, not every rectangle above it.
    Mat4 LocalMatrix(bool isParentSettled) const;
    Mat4 WorldMatrix() const;

    // Components. Add runs the component's Build, and brings it up if the node is active.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    // A component on a new child of its own.
    template <class T, class... Args>
    T& Spawn(std::string name, Args&&... args) {
        return AddChild(std::move(name)).Add<T>(std::forward<Args>(args)...);
    }
    std::span<const std::unique_ptr<Component>> Components() const { return m_Components; }
    template <class T>
    T* Get() const {
        for (const auto& component : m_Components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    // These three look at this node too, and at inactive ones.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !m_Parent ? found : m_Parent->GetInParents<T>();
    }
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (std::size_t i = 0; !found && i < m_Children.size(); ++i) found = m_Children[i]->GetInChildren<T>();
        return found;
    }
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> all;
        ForEachComponent([&all](Component& component) {
            if (auto* found = dynamic_cast<T*>(&component)) all.push_back(found);
        });
        return all;
    }

    // The node's rectangle, if it is part of the interface.
    UIRect* GetRect() const { return m_Rect; }

    // Counts the changes to the activity of any node at or under which something may take presses, to any node's
    // parent and children, the components that may change what a press finds, what the interface's rectangles take
    // presses with, the place and scale of a node marked as kept, and the scale from or to nothing across of a node at
    // or under which something may take presses. What is worked out from the tree holds
    // while the count stands still, and while UIRect::LayoutChanges() does or the rectangles it read stay where they
    // were: showing or hiding a part in which nothing takes presses moves others only through the layout.
    static std::uint64_t Changes() { return s_Changes; }
    static void NoteChange() { ++s_Changes; }
    // What is worked out from a node's place and kept marks the node, until the marks are forgotten. Moving, turning or
    // scaling a node that is not marked is no change: nothing kept depends on where it stands or how large it is, as
    // long as it has some size.
    void MarkPlaceKept() const { m_PlaceKeptIn = s_PlaceKeeping; }
    static void ForgetKeptPlaces() { ++s_PlaceKeeping; }
    // Taken afresh whenever the node's position, turn or scale changes by as much as a bit, and unlike any other
    // node's: what was worked out from the place of a node holds while its stamp stands still.
    std::uint64_t PlaceStamp() const { return m_PlaceStamp; }

private:
    friend class BuildScope;
    friend class Scene;
    friend class UIRect;

    Node() = default;
    Component& Attach(std::unique_ptr<Component> component);
    static void Release(Component& component);
    static void DropUnheldLifeline(Component& component) { component.DropUnheldLifeline(); }
    std::unique_ptr<Node> Detach();
    void RefreshActive();
    bool MayTakePresses() const;
    bool PropagateActive();
    void RefreshComponents();
    void InvalidateLayout();
    void ForEachComponent(const std::function<void(Component&)>& visit) const;
    Vec3 PositionInParent() const;
    // A scale of nothing across hides what lies below, wherever the node is.
    void ChangeScale(const Vec3& scale);
    template <class T>
    void ChangePlace(T& field, const T& value) {
        if (field != value && m_PlaceKeptIn == s_PlaceKeeping) NoteChange();
        // Bit for bit: a zero of the other sign compares equal, but is a change.
        if (std::memcmp(&field, &value, sizeof(T)) != 0) m_PlaceStamp = ++s_PlaceStamps;
        field = value;
    }

    static inline std::uint64_t s_Changes = 0;
    static inline std::uint64_t s_PlaceKeeping = 1;
    static inline std::uint64_t s_PlaceStamps = 0;

    std::string m_Name;
    std::string m_Tag;
    Node* m_Parent = nullptr;
    UIRect* m_Rect = nullptr;
    std::vector<std::unique_ptr<Node>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    Vec3 m_Position{0};
    Quat m_Rotation = kNoRotation;
    Vec3 m_Scale{1};
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = true;
    bool m_Kept = false;
    mutable std::uint64_t m_PlaceKeptIn = 0;
    std::uint64_t m_PlaceStamp = ++s_PlaceStamps;
};

// A recipe for a subtree, of which any number of copies can be made.
using Template = std::function<void(Node& copy)>;
Node& Instantiate(const Template& original, Node& parent, std::string name = {});

}  // namespace mg
