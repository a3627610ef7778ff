#pragma once

// What each quest is about. That decides both how its progress is measured and where its target strip leads.

#include <variant>

#include "core/content/CardEnums.h"
#include "core/content/InventoryBase.h"
#include "core/content/QuestEnums.h"
#include "core/content/ShopEnums.h"

namespace mg {

namespace quest {

struct Object {
    EPlacedObjectIndex index;
    bool isUnlock;
};
struct Vehicle {
    ERestockerType type;
    bool isUnlock;
};
struct Research {
    EItemType item;
};
struct Sales {
    EItemType item;
};
// The distinct cards of the expansion that this pack holds.
struct Collection {
    ECollectionPackType pack;
};
struct Customers {};
struct ShopPoints {};

}  // namespace quest

using QuestSubject = std::variant<std::monostate, quest::Object, quest::Vehicle, quest::Research, quest::Sales,
                                  quest::Collection, quest::Customers, quest::ShopPoints>;

QuestSubject SubjectOf(EQuestType questType);
// Read live from player state.
int ProgressOf(const QuestSubject& subject);

// The highest level reached of every kind of object, read in one walk, for measuring many quests while the objects
// owned stay as they are: a refresh of the list measures 19 kinds.
class ObjectLevels {
public:
    int Highest(EPlacedObjectIndex kind) const { return m_Levels.Of(kind); }

private:
    InventoryBase::ShelfHighestLevels m_Levels;
};

// ProgressOf, with the objects' levels as read before.
int ProgressOf(const QuestSubject& subject, const ObjectLevels& levels);

}  // namespace mg
