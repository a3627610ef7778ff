/*
 * Changes and queries the scene's tree: attaching components, switching subtrees on and off,
 * moving nodes between parents and converting places. World values are not stored but worked out
 * by walking up the parents. Edits that may alter what a press finds raise the count behind
 * Node::Changes(). Attach builds a component at once but leaves it held; the end of the outermost
 * BuildScope refreshes those made meanwhile.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <exception>

#include "engine/scene/Scene.h"
#include "engine/ui/UIGraphic.h"
#include "engine/ui/UIRect.h"

namespace mg {
namespace {

int buildDepth = 0;
std::vector<Handle<Component>> heldComponents;
std::uint64_t componentsMade = 0;

}  // namespace

BuildScope::BuildScope() : m_ExceptionsAtStart(std::uncaught_exceptions()) { ++buildDepth; }

BuildScope::~BuildScope() noexcept(false) {
    // Only the outermost scope goes on: Attach inside Instantiate takes the depth from 1 to 2 and
    // back, and its component stays held.
    if (--buildDepth > 0) return;
    // Taken out first, because the depth is 0 by now: a component added during a refresh opens an
    // outermost scope of its own, which needs an empty list.
    auto made = std::exchange(heldComponents, {});
    // More exceptions in flight than at the start mean the build failed, so its components stay
    // down. A scope opened during unwinding still ends normally.
    if (std::uncaught_exceptions() > m_ExceptionsAtStart) return;
    for (Component* component : made) {
        if (component) Node::Release(*component);
    }
    for (Handle<Component>& held : made) {
        Component* component = std::exchange(held, nullptr);
        if (component) Node::DropUnheldLifeline(*component);
    }
}

Node& Instantiate(const Template& original, Node& parent, std::string name) {
    const BuildScope scope;
    Node& copy = parent.AddChild(std::move(name));
    original(copy);
    return copy;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    const BuildScope scope;
    if (component->MayChangeHits()) NoteChange();
    Component& added = *m_Components.emplace_back(std::move(component));
    added.m_Node = this;
    added.m_Serial = ++componentsMade;
    // Listed before Build, so a component comes up before those that its Build adds. The serial
    // orders components of equal UpdateOrder when they are stepped.
    heldComponents.emplace_back(added);
    added.Build();
    return added;
}

void Node::Release(Component& component) {
    component.m_Held = false;
    component.Refresh();
}

// Visits a node before its children, straight from the live lists, so `visit` must not add or
// remove nodes or components.
void Node::ForEachComponent(const std::function<void(Component&)>& visit) const {
    for (const auto& component : m_Components) visit(*component);
    for (const auto& child : m_Children) child->ForEachComponent(visit);
}

void Node::SetLayerRecursively(int layer) {
    m_Layer = layer;
    for (const auto& child : m_Children) child->SetLayerRecursively(layer);
}

void Node::SetActive(bool active) {
    if (active == m_ActiveSelf) return;
    m_ActiveSelf = active;
    if (MayTakePresses()) NoteChange();
    InvalidateLayout();
    RefreshActive();
}

// Whether a button, a part that stops presses or a canvas that takes them lies at or under the node, switched on or
// not, so that showing it may change what a press finds.
bool Node::MayTakePresses() const {
    if (m_Rect) {
        const UIGraphic* graphic = m_Rect->Graphic();
        if (m_Rect->Button() || m_Rect->Raycaster() || (graphic && graphic->m_RaycastTarget)) return true;
    }
    return std::ranges::any_of(m_Children, [](const auto& child) { return child->MayTakePresses(); });
}

void Node::ChangeScale(const Vec3& scale) {
    const auto isFlat = [](const Vec3& each) { return each.x == 0 || each.y == 0; };
    if (scale == m_Scale) return;
    // Only x and y count: going from (1, 1, 1) to (0, 1, 1) hides what lies below, while going to
    // (2, 2, 2) hides nothing and is noted only for a marked place.
    const bool showsOrHides = isFlat(scale) != isFlat(m_Scale);
    m_Scale = scale;
    m_PlaceStamp = ++s_PlaceStamps;
    if (m_PlaceKeptIn == s_PlaceKeeping || (showsOrHides && MayTakePresses())) NoteChange();
}

// All flags change first, so that every component hears of it with the whole subtree already in its new state.
void Node::RefreshActive() {
    if (PropagateActive()) RefreshComponents();
}

bool Node::PropagateActive() {
    const bool active = m_ActiveSelf && (!m_Parent || m_Parent->m_ActiveInHierarchy);
    // Nothing below can differ when this flag stands, so a child that is itself switched off ends
    // the walk.
    if (active == m_ActiveInHierarchy) return false;
    m_ActiveInHierarchy = active;
    for (const auto& child : m_Children) child->PropagateActive();
    return true;
}

void Node::RefreshComponents() {
    // Gathered first, because the components' steps may add and move nodes.
    std::vector<Component*> components;
    ForEachComponent([&components](Component& component) { components.push_back(&component); });
    for (Component* component : components) component->Refresh();
}

void Node::InvalidateLayout() {
    if (m_Rect) m_Rect->InvalidatePlacement();
}

void Node::Destroy() { Scene::DestroyLater(*this); }

void Node::KeepAcrossScenes() {
    // Scene loads look for the mark only on Root's own children, so the node has to stand there
    // for it to count.
    SetParent(Scene::Root(), Keep::World);
    m_Kept = true;
}

Node& Node::TopAncestor() { return m_Parent && m_Parent->m_Parent ? m_Parent->TopAncestor() : *this; }

Node& Node::AddChild(std::string name) {
    NoteChange();
    Node& child = *m_Children.emplace_back(new Node);
    child.m_Name = std::move(name);
    child.m_Parent = this;
    child.m_Layer = m_Layer;
    child.m_ActiveInHierarchy = m_ActiveInHierarchy;
    return child;
}

Node* Node::Find(std::string_view path) const {
    const auto slash = path.find('/');
    for (const auto& child : m_Children) {
        if (child->m_Name != path.substr(0, slash)) continue;
        // For "Body/Arm" the slash is at 4: "Body" is matched here and "Arm" is looked up below
        // it. Only the first child with a matching name is followed.
        return slash == path.npos ? child.get() : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

Node* Node::FindDescendant(std::string_view name) const {
    for (const auto& child : m_Children) {
        if (child->m_Name == name) return child.get();
        if (Node* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsWithin(ancestor));
}

std::unique_ptr<Node> Node::Detach() {
    NoteChange();
    InvalidateLayout();
    auto& siblings = m_Parent->m_Children;
    const auto place = siblings.begin() + SiblingIndex();
    // The pointer leaves its slot before the erase, which would otherwise delete the node. A
    // caller that drops the result deletes the whole subtree.
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    m_Parent = nullptr;
    return self;
}

void Node::SetParent(Node& parent, Keep keep) {
    if (&parent == m_Parent) return;
    // Checked before anything changes. It also stops Root from being moved, since the whole tree
    // is within it, so Detach can rely on a parent.
    if (parent.IsWithin(*this)) throw std::logic_error("\"" + m_Name + "\" cannot become its own descendant");
    const bool keepWorld = keep == Keep::World;
    const Vec3 position = keepWorld ? Position() : Vec3();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    parent.m_Children.push_back(Detach());
    m_Parent = &parent;
    InvalidateLayout();
    if (keepWorld) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 2 under a parent of 4 becomes 0.5. A parent that is flat on some axis
        // allows no division, so the local scale then stays.
        if (const Vec3 outer = parent.WorldScale(); outer.x * outer.y * outer.z != 0) SetLocalScale(scale / outer);
    }
    RefreshActive();
}

int Node::SiblingIndex() const {
    const auto& siblings = m_Parent->m_Children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    Node& parent = *m_Parent;
    std::unique_ptr<Node> self = Detach();
    // The index counts without the node itself, which is already out: moving A in A, B, C to 1
    // gives B, A, C, and 9 is clamped to 2, the end.
    parent.m_Children.insert(parent.m_Children.begin() + Clamp(index, 0, parent.ChildCount()), std::move(self));
    m_Parent = &parent;
}

Vec3 Node::PositionInParent() const { return m_Rect ? m_Position + Vec3(m_Rect->RestPosition(), 0) : m_Position; }

Quat Node::Rotation() const { return m_Parent ? m_Parent->Rotation() * m_Rotation : m_Rotation; }

Vec3 Node::WorldScale() const { return m_Parent ? m_Parent->WorldScale() * m_Scale : m_Scale; }

void Node::SetPosition(Vec3 position) {
    Vec3 local = m_Parent ? m_Parent->InverseTransformPoint(position) : position;
    if (m_Rect) local -= Vec3(m_Rect->RestPosition(), 0);
    SetLocalPosition(local);
}

void Node::SetRotation(Quat rotation) {
    SetLocalRotation(m_Parent ? glm::inverse(m_Parent->Rotation()) * rotation : rotation);
}

Vec3 Node::TransformPoint(Vec3 local) const {
    // Scale, then turn, then shift, once per level: (1, 0, 0) at scale 2 and position (5, 0, 0)
    // becomes (7, 0, 0). Root's own placement is left out, here and in the inverse.
    for (const Node* node = this; node->m_Parent; node = node->m_Parent) {
        local = node->PositionInParent() + node->m_Rotation * (node->m_Scale * local);
    }
    return local;
}

Vec3 Node::InverseTransformPoint(Vec3 world) const {
    if (!m_Parent) return world;
    Vec3 local = glm::conjugate(m_Rotation) * (m_Parent->InverseTransformPoint(world) - PositionInParent());
    // A flat axis has lost its coordinate, so it reads 0 instead of dividing by zero.
    for (int axis = 0; axis < 3; ++axis) local[axis] = m_Scale[axis] == 0 ? 0 : local[axis] / m_Scale[axis];
    return local;
}

Mat4 Node::LocalMatrix(bool isParentSettled) const {
    Mat4 matrix = glm::mat4_cast(m_Rotation);
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= m_Scale[axis];
    const Vec3 position =
        m_Rect ? m_Position + Vec3(m_Rect->RestPositionAndLocalRect(isParentSettled).first, 0) : m_Position;
    matrix[3] = Vec4(position, 1);
    return matrix;
}

Mat4 Node::WorldMatrix() const { return m_Parent ? m_Parent->WorldMatrix() * LocalMatrix() : LocalMatrix(); }

}  // namespace mg
