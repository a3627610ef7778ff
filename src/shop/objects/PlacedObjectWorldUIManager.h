#pragma once

// The pool of world labels. A label stays its owner's while it is hidden, and is free once it has been given back.

#include <map>
#include <vector>

#include "core/events/CSingleton.h"
#include "core/ui/GivesWayToInterface.h"

namespace mg {

class PlacedObjectWorldUI;

class PlacedObjectWorldUIManager : public CSingleton<PlacedObjectWorldUIManager> {
public:
    // A free label, hidden and in its plain state; the caller shows it.
    static PlacedObjectWorldUI& GetPlacedObjectWorldUI();
    // Hides the label, frees it and empties the owner's handle. Safe while the scene is being torn down.
    static void GiveBack(Handle<PlacedObjectWorldUI>& label);
    // Screen rects, in pixels from the bottom left, that labels give way to while `owner` holds them: the pop-ups that
    // rise over the shop read in full, and a label beneath one fades until it has passed. Empty when it holds none.
    static void SetCovers(const void* owner, std::vector<Rect> onScreen);
    // Where the label showed on the screen as its fade was last decided; empty before it has first been shown.
    static Rect LastOnScreen(const PlacedObjectWorldUI& label);

private:
    struct Entry {
        PlacedObjectWorldUI* label;
        bool isTaken = false;
        // What the label was last placed from and whether the interface covered it, kept from frame to frame.
        KeptScreenRect onScreen;
        KeptCover cover;
    };

    void Awake() override { KeepFirstInstance(); }
    // Of two labels that would overlap on the screen, the one nearer the camera shows and the other fades out; so does
    // a label under a cover or under the interface.
    void Update() override;
    UpdateOrder Order() const override { return UpdateOrder::Late; }
    Entry& AddPlacedObjectUIPrefab();

    std::vector<Entry> m_PlacedObjectWorldUIList;
    // The labels shown in the last frame, nearest first: where each stood, whether a cover or the interface lay over
    // it, and whether it gave way.
    struct Decided {
        Rect onScreen;
        bool covered;
        bool overlaps;
    };
    std::vector<Decided> m_Decided;
    static inline std::map<const void*, std::vector<Rect>> covers;
};

}  // namespace mg
