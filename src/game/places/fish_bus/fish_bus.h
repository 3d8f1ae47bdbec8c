#pragma once

// The fish bus place: a mermaid side and a human side, and the ride between them.

#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/skeleton/skeleton.h"
#include "engine/tween/tween.h"
#include "game/goods/toys.h"
#include "game/maker/maker_panel.h"
#include "game/props/seats.h"
#include "game/shell/room_base.h"
#include "game/touch/drag_hit_tar.h"

namespace tt {

class Collider;
class ParticleSystem;
class OpenCloseShelf;
class SpriteRenderer;
class FishBus_drivingroom;

/// Which side is shown; `Loading` while a bus is on the road between them.
ENUM(FishBusSide, Mermaid, Human, Loading);
ENUM(DrivingCar, LeftCar, RightCar);

struct Room_FishBusSaveData : RoomBaseSaveData {
  RECORD(Room_FishBusSaveData, RoomBaseSaveData, roomState, needRevertPos, useCar, lastRoom, store_camX, store_camY,
         fishBusVer, seenMade)
  int roomState = 0;
  bool needRevertPos = false;
  int useCar = 0;
  int lastRoom = 0;
  float store_camX = 0, store_camY = 0;
  /// 0 in a record stored before the place had a first-arrival step: the step runs once, and sets it to 1.
  int fishBusVer = 0;
  /// The made characters that the place last took in, by their looks' names.
  std::vector<std::string> seenMade;
};

class FishBus_bus;

/// The place's root. It keeps which side is shown, which bus made the last trip and at which stops the buses stand,
/// and runs the trip: the side left is hidden, the road is shown while the bus rides, and the bus drives in at the
/// left stop of the other side with whoever sits in it.
class Room_FishBus : public RoomBase, public IMadeArrivals {
 public:
  COMPONENT(Room_FishBus, RoomBase, data_roomState, data_lastRoom, data_needRevertCar, data_useCar, LeftSideVal,
            RightSideVal, minY, DrivingLeftX, DrivingRightX, obj_human, obj_mermaid, comp_driving, stopPos_L_human,
            stopPos_R_human, stopPos_L_mermaid, stopPos_R_mermaid)
  SAVED_AS(Room_FishBus, Room_FishBusSaveData)
  void SaveTo(Room_FishBusSaveData& data) const;
  void LoadFrom(const Room_FishBusSaveData& data);

  void Init_FirstRun() override;
  void Init_DoneData() override;
  void DoneLoading(const Args& args) override;
  void CloseLoading() override;

  /// Brings the made characters in line with the maker's list: the edited and the new arrive seated in the bus that
  /// drives in at the side shown, or are seated in the bus on the road; those deleted leave.
  void SendMakeMermaid() override { StartRoutine(SendMakeMermaid_IE()); }
  /// Whether the maker's list has changed since the place last took it in.
  bool MadeListChangedHere() const;

  /// `bus` leaves the side shown.
  void SceneRunOutCar(FishBus_bus& bus);
  /// `bus` leaves the road for the other side.
  void SceneRunBackCar(FishBus_bus& bus);

  FishBusSide data_roomState = FishBusSide::Mermaid;
  FishBusSide data_lastRoom = FishBusSide::Mermaid;
  /// The left bus stands at the right stop, and the right bus at the left.
  bool data_needRevertCar = false;
  DrivingCar data_useCar = DrivingCar::LeftCar;

  /// The place's ends while a side is shown, and while the road is; in this place's units.
  float LeftSideVal = -19.2f, RightSideVal = 19.2f, minY = -5.4f;
  float DrivingLeftX = -9.6f, DrivingRightX = 9.6f;
  Ref<Node> obj_human, obj_mermaid;
  Ref<FishBus_drivingroom> comp_driving;
  Ref<Node> stopPos_L_human, stopPos_R_human, stopPos_L_mermaid, stopPos_R_mermaid;

  /// The bus that waits at that stop, or on the road at that spot.
  Ref<FishBus_bus> BusAt(const Node& stop) const;
  FishBus_bus& LeftCar() const;
  FishBus_bus& RightCar() const;
  FishBus_bus& UsedCar() const { return data_useCar == DrivingCar::RightCar ? RightCar() : LeftCar(); }
  /// How long every departure and arrival at a side takes.
  static constexpr float moveOutInTime = 2;

 private:
  void LeaveScene2Driving();
  void LeaveDriving2Scene(FishBus_bus& useBus);
  void ShowSide(FishBusSide side);
  void SetEnds(float left, float right);
  void PutBusesAtStops(FishBusSide side, Vec3 usedAt, Vec3 otherAt);
  void LockCamera(bool locked);
  Node& ParkingRoot(FishBusSide side) const;
  /// The height of the view over a side: the sides' camera path is level.
  float SideViewHeight() const;
  Task SendMakeMermaid_IE();
  Task OnDoneLoading();
  FishBus_bus& FindSendMermaidCar() const;
  void Seat(FishBus_bus& bus, Goods& rider);
  void ReDriveCarBackRoom(FishBus_bus& bus);

  float camX = 0, camY = 0;
  std::vector<std::string> seenMade;
  int fishBusVer = 0;
};

/// A bus: a lever, seats, and a roof that fades out while it waits so that its riders are seen.
class FishBus_bus : public Component {
 public:
  COMPONENT(FishBus_bus, Component, list_gaizis, tran_lagan)
  METHODS(Btn_Drive)

  void OnEnable() override;
  void OnDisable() override;

  void InitBus(Room_FishBus& place) { _roomData = &place; }
  /// Pulls the lever, closes the roof, and sends the bus off. Ignored within 2 s of the last drive.
  void Btn_Drive();
  void SetCanClick(bool can);
  void SetParentPos(Node& parent, Vec3 localPos);
  Ref<Node> StandsAt() const { return standAt; }
  /// Off to the right of its stop, shrinking into the distance.
  void DriveOff();
  /// In from where it stands, growing to its size, to its stop.
  void DriveIn(float seconds);
  void SetTopAlpha(float alpha);
  /// Open fades the roof out; a time under half a second does it at once.
  void OpenHideTop(bool open, float useTime);
  void OpenHideEndTar(bool needHide);
  void PlayAnim(bool looping);
  void StopAnim();

  bool isOpen = false;
  /// The roof's parts.
  std::vector<Ref<SpriteRenderer>> list_gaizis;
  Ref<Node> tran_lagan;
  bool playingAnim = false;

 private:
  void RotateAnim();
  Task Wiggle();

  Ref<Room_FishBus> _roomData;
  Ref<Node> standAt;
  double _lstDriveT = -1e9;
  Sequence _seq;
  Tween roofFade, engine;
  Routine wiggle;
};

/// The road between the sides: the scenery of the side left scrolls by, a wave splashes up as the bus drives in through
/// it, and the bus waits.
class FishBus_drivingroom : public Component {
 public:
  COMPONENT(FishBus_drivingroom, Component, obj_mermaid, obj_human, bootRoot, obj_day, obj_night, obj_mermaidFront,
            obj_humanFront, sk_langhua)

  /// Shows the scenery of the side the bus left: the humans' by day or by night, as the town is.
  void InitLoadedData(const Room_FishBus& place);
  void Show(Room_FishBus& place);

  Ref<Node> obj_mermaid, obj_human;
  /// The humans' scenery by day and by night.
  Ref<Node> obj_day, obj_night;
  /// What each side's scenery has in front of the bus.
  Ref<Node> obj_mermaidFront, obj_humanFront;
  /// The splash of waves that the bus drives in through.
  Ref<Skeleton> sk_langhua;
  /// Where the bus waits on the road.
  Ref<Node> bootRoot;

 private:
  void ShowSplash(bool show);
};

/// Scenery that scrolls left forever: each tile that passes the child "L" goes round to follow the last.
class FishBus_MoveBg : public Component {
 public:
  COMPONENT(FishBus_MoveBg, Component, m_speed)

  void Start() override;
  void Update() override;

  float m_speed = 1;

 private:
  std::vector<Ref<Node>> list_moves;
  Ref<Node> leftTran;
  float twoDis = 0;
};

/// A stop sign: a tap sends off the bus that waits at its stop.
class FishBus_PaiZi : public Component {
 public:
  COMPONENT(FishBus_PaiZi, Component, tran_carRoot)
  METHODS(ClickFunc)

  void ClickFunc();

  /// The stop, or the road's waiting spot, whose bus it sends.
  Ref<Node> tran_carRoot;

 private:
  double lstT = -1e9;
};

/// A bus seat: it turns every sitter, the player's own too, the way the bus faces, and offers the riding motions.
class Ho_Chair_FishBus : public InterChair {
 public:
  COMPONENT(Ho_Chair_FishBus, InterChair)
  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;

 protected:
  void OnChildAdded(Goods& goods) override;

 private:
  void FaceTheWay(Goods& goods) const;
};

/// A ticket: held over a checker for two readings half a second apart, it opens the gate.
class FishBus_TevTicket : public Toys {
 public:
  COMPONENT(FishBus_TevTicket, Toys)
  void TouchDown() override;
  void TouchUp() override;

 private:
  Task AddWater();
};

/// The ticket checker: it opens its gate, smiles, and closes the gate 4.5 s after the last ticket it read.
class FishBus_TevJianPiao : public Component, public IDragHitTar {
 public:
  COMPONENT(FishBus_TevJianPiao, Component, closeShelf, obj_smile, reader)
  Ref<Collider> HitColl2D() override { return reader; }

  void OpenDoor();

  Ref<OpenCloseShelf> closeShelf;
  Ref<Node> obj_smile;
  Ref<Collider> reader;

 private:
  Task HideSmile();

  double lstTicket = -1e9;
  Routine hiding;
};

/// A box that is carried about and opened and closed with taps. Picked up, it closes; after every visit's building it
/// is closed.
class FishBus_Toy_HandBox : public Toys {
 public:
  COMPONENT(FishBus_Toy_HandBox, Toys, obj_open, obj_close)

  void InitAll() override;
  void TouchDown() override;

  bool IsOpen() const { return obj_open && obj_open->ActiveInHierarchy(); }

  Ref<Node> obj_open, obj_close;

 private:
  void HideBox() { Show(false); }
  void ClickBoxFunc();
  void Show(bool open);

  double lstOpenT = -1e9;
  /// How it was before the finger came down, which a tap toggles: the touch-down itself closes it.
  bool wasOpenAtDown = false;
};

/// A grill that puts a wisp of heat on each thing that lies on it, and keeps it there from visit to visit.
class Vessel_KaoLu_New : public Vessel {
 public:
  COMPONENT(Vessel_KaoLu_New, Vessel)

  void InitAll() override;
  void Init_DoneData() override;

  /// Gives each thing on it that has none one wisp of heat.
  void CheckFoodEffect();

 private:
  void AddEffect(Goods& goods);
  void RemoveEffects(Goods& goods);
};

/// The older grill: its glow is lit while anything lies on it.
class Vessel_KaoLu : public Vessel {
 public:
  COMPONENT(Vessel_KaoLu, Vessel, effect)

  void Start() override;
  void ShowEffect();

  Ref<ParticleSystem> effect;
};

/// A clock that shows the device's time, turning clockwise.
class FishBus_Clock : public Component {
 public:
  COMPONENT(FishBus_Clock, Component, hourHand, minuteHand, secondHand)

  void Update() override;

  /// Each drawn pointing up.
  Ref<Node> hourHand, minuteHand, secondHand;
  int h = 0, m = 0, s = 0;
};

/// Dims the place's sunlight while the town is in its night, for as long as it is shown.
class FishBus_SunLightSet : public Component {
 public:
  COMPONENT(FishBus_SunLightSet, Component)

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tt
