#pragma once

#include <functional>
#include <vector>

#include "game/shell/room_base.h"
#include "game/vessels/vessel.h"

namespace tt {

class Character;
class Goods;
class MyCollButton;
class Qob_LouTiVessel;

/// The mansion: two floors, one above the other, of which only the one being played is awake. The stairs slide the
/// whole house down or up to bring the other floor into view, carrying along whoever was put on them.
class Qob_HomeRoom : public RoomBase {
 public:
  COMPONENT(Qob_HomeRoom, RoomBase, curRoomPara, home1Y, home2Y, changeRoom1X, changeRoom2X)

  using Done = std::function<void()>;

  void Init_DoneData() override;
  void DoneLoading(const Args& args) override;
  void CheckSmallFishBusFun() override;
  void UpdateRoomOnRoundItemFun() override;
  void OnSaveRoomData_Before() override;

  /// Shows floor `toRoomPara` (1 is the ground floor, anything else the upper one), carrying `goChara` along if it is
  /// given. Ignored, without `done`, while another change runs.
  void ChangeRoomFun(int toRoomPara, Ref<Goods> goChara, Done done);
  /// Points the place's ends and centre at that floor; the camera re-reads them unless `isInit`.
  void ChangeRoomDataFun(int theRoomPara, bool isInit);

  /// The floor that a place change's extra text asks for: none or "1" is the ground floor, and anything else,
  /// a text that is no number too, the upper one.
  static int FloorOfPara(const Args& args);
  bool IsChanging() const { return !canChange; }
  float Home1Y() const { return home1Y; }
  float Home2Y() const { return home2Y; }

  int curRoomPara = 1;
  float home1Y = 0, home2Y = -32.5f;
  /// The camera x at which the house starts to slide, going up and going down.
  float changeRoom1X = -19, changeRoom2X = -16;

 private:
  Node& Floor(int para) const;
  Qob_LouTiVessel& Stairs(int para) const;
  void ShowOnlyFloor(int para);
  void SetGroundPar();
  Task Change(int toRoomPara, Ref<Goods> goChara, Done done);
  Task WalkIn(Ref<Goods> character, std::vector<Vec3> path);

  Ref<Node> home1, home2;
  Ref<IFishBusStop> stop1, stop2;
  bool canChange = true;
};

/// The stairs on each floor: a character put on them, or a tap on their button, goes to the other floor.
class Qob_LouTiVessel : public Vessel {
 public:
  COMPONENT(Qob_LouTiVessel, Vessel, theBtn, toRoomPara)

  Qob_LouTiVessel();
  void InitAll() override;
  bool CanInVessel(Goods& goods) override;

  /// Where a character stands to be carried up or down, in the stairs' space.
  Vec3 StartPos() const;
  /// The way that a character walks off these stairs into the floor, in the stairs' space.
  std::vector<Vec3> PathIn() const;

  Ref<MyCollButton> theBtn;
  int toRoomPara = 1;

 private:
  void OnGoodsIn(Goods& goods);
  void OnGoodsSettled(Goods& goods);
  void OnClick();
  void Go(Ref<Goods> character);
  void Reopen();
};

}  // namespace tt
