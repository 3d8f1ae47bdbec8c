#pragma once

#include <vector>

#include "engine/core/args.h"
#include "game/core/entity/mul_entity.h"

namespace tt {

class IFishBusStop;
class IGroundLine;
class ISmallFishBus;
struct RoomPropertyConfigModel;

struct RoomBaseSaveData : MulSaveData {
  RECORD(RoomBaseSaveData, MulSaveData, camPosX, camPosY, isUseDefCamPos, SceneScale, isFirst, curUpVersion, camSize)
  float camPosX = 0, camPosY = 0;
  /// Until the first visit, the camera is where the place's row says.
  bool isUseDefCamPos = true;
  float SceneScale = 0;
  bool isFirst = false;
  int curUpVersion = 0;
  float camSize = 5.4f;
};

/// The root of every place. It remembers where the camera was, and receives whoever arrives with the player.
/// On the way in: InitAll, InitCycle, LoadFrom, Init_DoneData, DoneLoading (still covered), CloseLoading (touch is on).
class RoomBase : public MulEntity {
 public:
  COMPONENT(RoomBase, MulEntity, dragInMiniPar, dragInMiniSorting, miniPlayRangePar, thePos, isFirst, curUpVersion)
  SAVED_AS(RoomBase, RoomBaseSaveData)
  void SaveTo(RoomBaseSaveData& data) const;
  void LoadFrom(const RoomBaseSaveData& data);

  /// The current place; empty between two.
  static Ref<RoomBase> Instance();
  /// Empty when the current place is of another class.
  template <class T>
  static Ref<T> GetInstance() {
    return _instance.As<T>();
  }
  Ref<IGroundLine> groundLine() const;
  /// Whether any place holds a thing of that kind. One that waits to come back does not count, and no longer will.
  static bool HaveGetted(int tarBaseId);

  void InitAll() override;
  void Init_FirstRun() override;
  void Init_DoneData() override;
  void OnCollect() override;

  /// The arguments are the place and, except at boot, the text given to LoadScene.
  virtual void DoneLoading(const Args& args);
  virtual void CloseLoading();
  virtual void SaveRoomData_Before();
  virtual void SetCamPos();
  /// Offers the loose goods to the vessels again, after the place's layout has changed.
  virtual void UpdateRoomOnRoundItemFun();

  virtual void CheckSmallFishBusFun();
  virtual void ShowSmallFishBusFun();
  virtual void BackCheckSmallFishBusFun();

  /// Opens the place as its rides (a lift, say) open it, and gives the camera x at which each ride leaves the view to
  /// rest, so that the checks of what a view shows can look there too. None, unless a ride moves the view.
  virtual std::vector<float> OpenForRides() { return {}; }

  /// The parent and the order of a mini-play item while it is touched.
  Ref<Node> dragInMiniPar;
  int dragInMiniSorting = 5;
  /// Each is a mini-play area, with its corners as children.
  std::vector<Ref<Node>> miniPlayRangePar;
  /// Those areas in the world, from Init_DoneData on.
  std::vector<std::vector<Vec2>> miniPlayRange;

  float camPosX = 0, camPosY = 0;
  /// Saved, for the place's own use.
  bool isFirst = false;
  /// The version of the layout that the place was saved with.
  int curUpVersion = 0;

  /// The first stop in the place, unless set.
  Ref<IFishBusStop> thePos;
  /// The bus that arrived with the player.
  Ref<ISmallFishBus> comeBus;

 protected:
  /// The bus that brought the player, or else one still bound here with passengers from a game closed on the way.
  static Ref<ISmallFishBus> FindArrivedBus();
  /// The place's row of properties: where its view starts, its sound, its buttons.
  const RoomPropertyConfigModel& Properties() const;
  /// Brings the first stop into view, as an arrival there does.
  void LookAtBusStop();

 private:
  bool HasOldLayout() const;
  void MeasureMiniPlayRanges();
  void PutDownSentCharacter();

  static inline Ref<RoomBase> _instance;
};

}  // namespace tt
