/*
 * Maps a saved tutorial position to one that can be played right after a start. A table of step
 * ranges, some tied to what the inventory holds, is searched from the top.
 */
#include "screens/tutorial/TutorialResume.h"

#include "core/content/InventoryBase.h"

namespace mg {
namespace {

bool Always() { return true; }
bool IsPackUnlocked() { return InventoryBase::GetItemLevel(EItemType::BasicCardPack) >= 1; }
bool IsPackLocked() { return !IsPackUnlocked(); }
bool IsShelfBuilt() { return InventoryBase::HasPlacedShelf(EPlacedObjectIndex::SmallShelf, 1); }
bool IsBikeUnlocked() { return InventoryBase::GetRestockerLevel(0) >= 1; }
bool HasNoPackToOpen() { return InventoryBase::GetCollectionPackCount(ECollectionPackType::BasicCardPack) <= 0; }

// Covers the steps from firstStep to lastStep, both included. The condition is a function because
// it has to be asked at resume time, once the inventory is loaded.
struct Rule {
    int tutorial, firstStep, lastStep;
    bool (*applies)();
    TutorialPosition resumeAt;
};

// The steps are positions in content/tutorial.json. The first rule that fits decides.
constexpr Rule kRules[] = {
    {0, 2, 3, IsPackLocked, {0, 1}},
    {0, 4, 5, IsPackUnlocked, {0, 6}},
    {0, 8, 9, Always, {0, 7}},
    {0, 10, 10, IsShelfBuilt, {0, 11}},
    {0, 13, 16, Always, {0, 12}},
    {0, 17, 20, Always, {0, 18}},
    {0, 21, 21, IsBikeUnlocked, kOrderPosition},
    {0, 22, 24, Always, kOrderPosition},
    {0, 25, 26, Always, {1, 0}},
    {1, 4, 4, Always, {1, 3}},
    // Every start that is broken off during the reveal uses up a pack.
    {1, 8, 10, HasNoPackToOpen, {1, 13}},
    {1, 5, 10, Always, {1, 8}},
    {1, 11, 12, Always, {1, 13}},
};

}  // namespace

// A position that no rule fits is returned unchanged, and a result is not looked up again. Saved
// at {1, 9} with no pack left, the player resumes at {1, 13}; with a pack, that rule fails its
// condition and the wider one below gives {1, 8}.
TutorialPosition ResumePosition(TutorialPosition saved) {
    for (const Rule& rule : kRules) {
        const bool covers =
            saved.tutorial == rule.tutorial && saved.step >= rule.firstStep && saved.step <= rule.lastStep;
        if (covers && rule.applies()) return rule.resumeAt;
    }
    return saved;
}

}  // namespace mg
