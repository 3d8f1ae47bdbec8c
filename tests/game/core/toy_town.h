#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/active_place.h"
#include "game/core/entity/basic_entity.h"
#include "game/core/entity/mul_entity.h"
#include "game/core/spawn/spawn_manager.h"
#include "support/support.h"

namespace tt {

/// The toy town's one house. Code names no such place, so tests name it by its name.
inline const RoomNameType kCatHouse = ByName<RoomNameType>("CatHouse");
inline const RoomNameType kDressupStore = ByName<RoomNameType>("DressupStore");

struct ProbeSaveData : BasicSaveData {
  RECORD(ProbeSaveData, BasicSaveData, charge)
  int charge = 0;
};

/// An entity that writes its life down, and stands in for a goods.
class Probe : public BasicEntity, public IGoodsEntity {
 public:
  COMPONENT(Probe, BasicEntity, charge)
  SAVED_AS(Goods, ProbeSaveData)

  void InitAll() override { Base::InitAll(), Note("InitAll"); }
  void BeforeApplyData() override { Note("BeforeApplyData"); }
  void InitCycle() override { Note("InitCycle"); }
  void Init_FirstRun() override { Note("FirstRun"); }
  void InitInVessel() override { Note("InitInVessel"); }
  void Init_DoneData() override { Note("DoneData"); }
  void OnCollect() override { Note("OnCollect"); }
  void OnDele() override { Note("OnDele"); }
  void HitVessel() override { Note("Dropped"); }
  void InTrash() override { Note("Trashed"); }
  Ref<Node> ParentVesselNode() const override { return vessel; }

  int charge = 0;
  Ref<Node> vessel;
  /// Shared, so that it can be read when the probe has gone.
  std::shared_ptr<std::vector<std::string>> story = std::make_shared<std::vector<std::string>>();

 private:
  void Note(std::string step) { story->push_back(std::move(step)); }
  void SaveTo(ProbeSaveData& data) const { data.charge = charge; }
  void LoadFrom(const ProbeSaveData& data) { charge = data.charge, Note("Load"); }
};

class ProbeHost : public Component, public IPlaceHost {
 public:
  COMPONENT(ProbeHost, Component)
  void ReleaseFingers() override {}
  bool HasGround() override { return hasGround; }
  bool hasGround = true;
};

/// A tiny town in a content folder and a data folder of its own. Each place has a "Shelf" and two saved parts, "Lamp"
/// and "Fan". On the first visit the cat house has a tray on its shelf, with an apple on its "Plate".
class ToyTownTest : public testing::Test {
 protected:
  static constexpr int kApple = 4001, kTray = 4002, kBroken = 4003, kPlain = 4004, kRoot = 11000;
  static constexpr Id kFirstTray{kTray, 5001}, kFirstApple{kApple, 5001};

  void SetUp() override;
  void TearDown() override;

  void WriteContent(const std::string& path, const std::string& text) const;
  /// Ends the run without saving, and starts another on the same data, as far as the title place.
  void PowerCycle();
  /// A place change, as the shell makes it.
  static void Enter(RoomNameType place);
  static void SaveAndStay();
  static void Run(Task task);

  static Node& Root() { return *ActivePlace::Get().root; }
  static Ref<Probe> Live(Id id) { return SpawnManager::GetUsingGoData(id).Get<Probe>(); }
  static size_t Count(int baseId) { return SpawnManager::GetUsingCacheBaseId(baseId).size(); }

  TempFolder content, data;

 private:
  std::string realContent;
};

}  // namespace tt
