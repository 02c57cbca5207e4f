/*
 * Builds the kitchen's object tree under one root: a group each for the room, the table and the
 * props. A group carries a KitchenUpgradeItem next to the component that lists its variants, so
 * the item and the list it belongs to sit on the same object. The variants of all levels are built
 * at once and left inactive; these builders show none of them, and other code has to activate the
 * starting ones. The counter and the lone cup hang directly under the root, outside the three
 * lists.
 */
#include "content/kitchen/KitchenScenery.h"

#include "content/kitchen/KitchenProps.h"
#include "content/kitchen/KitchenRoom.h"
#include "content/kitchen/KitchenSolid.h"
#include "content/kitchen/KitchenTable.h"
#include "engine/facilities/ConfettiPart.h"
#include "engine/facilities/Feedback.h"
#include "engine/facilities/HapticPart.h"
#include "engine/facilities/SoundPart.h"
#include "game/kitchen/KitchenPropItem.h"
#include "game/kitchen/KitchenUpgradeItem.h"
#include "game/kitchen/OnPropUpgrade.h"
#include "game/kitchen/OnRoomUpgrade.h"
#include "game/kitchen/OnTableUpgrade.h"

namespace content {

namespace {

using game::KitchenUpgradeItem;
using game::KitchenUpgradeItemType;
using namespace content::kitchen;

// The item goes on the group itself and its feedback on a child named KitchenUpgrade_FB. The level
// limit has to match the lists of rooms and tables, which are sized from the same kKitchenLevels.
KitchenUpgradeItem* UpgradeItem(engine::GameObject& object, KitchenUpgradeItemType type) {
  auto* item = object.AddComponent<KitchenUpgradeItem>();
  item->ItemType = type;
  item->maxUpgradeLevel = kKitchenLevels;
  auto* feedback = Group("KitchenUpgrade_FB", object.GetTransform())->AddComponent<engine::Feedback>();
  feedback->AddPart<engine::SoundPart>("success", 0.9f);
  feedback->AddPart<engine::HapticPart>(0.4f, 0.06f);
  item->kitchenUpgrdeGlobal_FB = feedback;
  return item;
}

// `at` is in the parent's space, because Group sets a local position. With 70 pieces it is fuller
// than the 40 of UpgradeEffect.
engine::Feedback* Burst(const std::string& name, engine::Transform* parent, engine::Vector3 at) {
  auto* feedback = Group(name, parent, at)->AddComponent<engine::Feedback>();
  engine::ConfettiSettings confetti;
  confetti.count = 70;
  confetti.maxSpeed = 5.0f;
  confetti.minSize = 0.1f;
  confetti.maxSize = 0.18f;
  feedback->AddPart<engine::ConfettiPart>(confetti);
  feedback->AddPart<engine::SoundPart>("pop", 0.9f, 0.9f, 1.1f);
  return feedback;
}

// A variant that an upgrade brings in, hidden until its level's rule shows it.
game::KitchenPropItem* Variant(engine::GameObject* object, int code, engine::Vector3 burstAt) {
  auto* prop = object->AddComponent<game::KitchenPropItem>();
  // The code's meaning depends on the caller: BuildTables passes the level, from 1, and BuildProps
  // the index, from 0.
  prop->Code = code;
  prop->propUpgrade_FB = UpgradeEffect(*object, burstAt);
  object->SetActive(false);
  return prop;
}

KitchenUpgradeItem* BuildRooms(engine::Transform* kitchen) {
  engine::GameObject* object = Group("Room", kitchen);
  KitchenUpgradeItem* item = UpgradeItem(*object, KitchenUpgradeItemType::Room);
  auto* rooms = object->AddComponent<game::OnRoomUpgrade>();
  // Level 1 is the first entry and level n the n-th, so the second entry stays empty.
  rooms->rooms.resize(kKitchenLevels + 1);
  for (int level = 1; level <= kKitchenLevels; ++level) {
    engine::GameObject* room = BuildRoomVariant(level, object->GetTransform());
    room->SetActive(false);
    // Level 1 goes to index 0, level 2 to index 2 and level 10 to index 10, the last of the 11
    // entries. Code that looks up a room must make the same exception for level 1.
    rooms->rooms[static_cast<std::size_t>(level == 1 ? 0 : level)] = room;
  }
  // Both bursts belong to the group, so one pair serves all the room levels. The floor burst
  // starts at -0.8, which is 0.2 above the floor the table legs stand on.
  rooms->roomUpgrade_Floor_FB = Burst("RoomUpgrade_Floor_FB", object->GetTransform(), {0.0f, -0.8f, 0.5f});
  rooms->roomUpgrade_Wall_FB = Burst("RoomUpgrade_Wall_FB", object->GetTransform(), {0.0f, 3.5f, 4.0f});
  return item;
}

KitchenUpgradeItem* BuildTables(engine::Transform* kitchen) {
  engine::GameObject* object = Group("Table", kitchen);
  KitchenUpgradeItem* item = UpgradeItem(*object, KitchenUpgradeItemType::Table);
  auto* tables = object->AddComponent<game::OnTableUpgrade>();
  // Entry n is the table of level n; the first entry stays empty.
  tables->tables.resize(kKitchenLevels + 1);
  for (int level = 1; level <= kKitchenLevels; ++level) {
    // List index, look and Code are all the same level here, with no exception for level 1 as the
    // rooms have.
    tables->tables[static_cast<std::size_t>(level)] =
        Variant(BuildTableVariant(level, object->GetTransform()), level, {0.0f, 0.0f, 0.6f});
  }
  return item;
}

// Props count from 0 and follow kPropCount, so the list has no empty first entry: prop i is at
// index i and has Code i.
KitchenUpgradeItem* BuildProps(engine::Transform* kitchen) {
  engine::GameObject* object = Group("Props", kitchen);
  KitchenUpgradeItem* item = UpgradeItem(*object, KitchenUpgradeItemType::Prop);
  auto* props = object->AddComponent<game::OnPropUpgrade>();
  for (int i = 0; i < kPropCount; ++i) {
    props->propItems.emplace_back(Variant(BuildProp(i, object->GetTransform()), i, {0.0f, 0.4f, -0.3f}));
  }
  return item;
}

}  // namespace

KitchenScenery BuildKitchenScenery(engine::Transform* parent) {
  KitchenScenery out;
  out.root = Group(kKitchenRootName, parent);
  engine::Transform* kitchen = out.root->GetTransform();
  out.room = BuildRooms(kitchen);
  BuildCounter(kitchen);
  BuildLoneCup(kitchen);
  out.table = BuildTables(kitchen);
  out.props = BuildProps(kitchen);
  return out;
}

}  // namespace content
