#pragma once

// Behaviours that act when their object is shown or hidden.

#include <vector>

#include "engine/scene/Node.h"

namespace mg {

class Sprite;
class UIImage;
class UIText;

// Shows and hides other objects along with its own.
class DampingActivateListener : public Component {
public:
    std::vector<Handle<Node>> m_ChildList;

private:
    void OnEnable() override { ShowChildren(true); }
    void OnDisable() override { ShowChildren(false); }
    void ShowChildren(bool isShown);
};

// Shows another object exactly while its own is shown, or in reverse while it is hidden.
class LinkObjectActive : public Component {
public:
    Handle<Node> m_ConnectedObject;
    bool m_IsReverse = false;

private:
    void OnEnable() override;
    void OnDisable() override;
};

// Copies one label's text into another.
class FollowText : public Component {
public:
    UIText* m_Text = nullptr;
    UIText* m_FollowText = nullptr;

private:
    void OnEnable() override;
};

// Picks one of several pictures.
class RandomizeTexture : public Component {
public:
    UIImage* m_Sprite = nullptr;
    std::vector<const Sprite*> m_RandomSpriteList;

private:
    void OnEnable() override;
};

}  // namespace mg
