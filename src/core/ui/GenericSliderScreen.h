#pragma once

// The base of the list screens: a pool of rows, and drag scrolling whose range ends at the last row on show.
// kit::ScrollList makes and binds the nodes. A screen refills its list like this:
//
//     ReturnRowsToPool();
//     for (...) ShowRow(row->GetNode());
//     RestartScrolling();
//
// Positions are in canvas units, and grow towards the end of the list.

#include <vector>

#include "core/ui/GenericScreen.h"

namespace mg {

struct CEventPlayer_GameDataFinishLoaded;

class GenericSliderScreen : public GenericScreen {
public:
    // On an open screen it closes instead, unless m_CloseIfScreenOpened is off.
    void OpenScreen();
    // Does nothing while a drag runs.
    void CloseScreen();

    // Scrolls until the target's lower edge stands `offsetY` above the comparer, as far as the range allows.
    void ScrollToUI(Node& targetUI, bool instantSnapToPos, float offsetY);
    void ScrollToUIDelayed(Node& targetUI, bool instantSnapToPos, float offsetY);
    void OnPressMinMaximize();

    // Both start a short timed step: hanging the end marker under the last active row, and permitting the range search.
    void EvaluateActiveRestockUIScroller();
    void DelayCanEvaluateMaxScrollPos();
    void UpdateSliderGroupPosition();

    // Every pooled row's component of one type, in order; null where a row has none.
    template <class T>
    std::vector<T*> CastUIListTo() const {
        std::vector<T*> rows;
        for (const Node* row : m_UIList) rows.push_back(row->Get<T>());
        return rows;
    }

    // The panel whose top edge the minimise toggle moves.
    UIRect* m_AnimGrp = nullptr;
    // Its children at the start are the pool.
    Node* m_PoolUIGrp = nullptr;
    Node* m_VerticalLayoutGrp = nullptr;
    Node* m_SliderGrp = nullptr;
    // The list is at its end when m_ScrollEndPos, below the last row, has come up to the fixed m_ScrollEndComparer.
    Node* m_ScrollEndComparer = nullptr;
    Node* m_ScrollEndPos = nullptr;
    float m_ScrollEndPosOffsetYAmount = 0;

    bool m_CloseIfScreenOpened = true;
    bool m_ResetScrollPosOnOpen = true;
    bool m_InitParentToPoolGrp = true;
    bool m_EvalSliderMaxOnInit = true;
    bool m_EvalSliderMaxOnOpen = false;
    float m_MaximizePosY = -100;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void Init() override;
    void OnOpenScreen() override;
    void OnCloseScreen() override;
    virtual void OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&) {}

    void ReturnRowsToPool();
    // At the end of m_VerticalLayoutGrp, or of another column.
    void ShowRow(Node& row, Node* column = nullptr);
    // After the rows on show have changed: goes back to the top and finds the range again.
    void RestartScrolling();
    // Hangs the end marker under a row of the screen's own choice, and opens the range until it is found again.
    void EndListAt(Node& lastRow);

    std::vector<Node*> m_UIList, m_ActiveUIList;
    bool m_CanEvaluateMaxScrollPos = false;
    bool m_MaxPosFound = false;
    bool m_UseAccurateMaxPos = false;
    bool m_MaxPosAccurateFound = false;
    float m_MinPosX = 0, m_MaxPosX = 5000;
    // How far a finger can pull the list past its ends.
    float m_MinHardLimit = 100, m_MaxHardLimit = 100;
    // Where the list is going, and where it is shown.
    float m_PosX = 0, m_LerpPosX = 0;

private:
    void Dismiss() final { CloseScreen(); }
    void RefreshActiveList();
    void ReopenRange();
    void EvaluateScrollMaxPos();
    void EvaluateScreenDrag();
    float DistanceBelowComparer(const Node& node) const;

    bool m_IsMinimized = false;
    float m_DefaultMinimizedY = 0;
};

}  // namespace mg
