#pragma once

#include <optional>
#include <vector>

#include "engine/tween/tween.h"
#include "game/maker/maker_panel.h"
#include "game/touch/my_coll_button.h"

namespace tt {

class Goods;
class OpenCloseShelf_Coll;
class Skeleton;
class SpriteRenderer;
class Vessel;

/// The station's train. It rolls in on every visit, opens its doors, and leaves and comes back when called. When the
/// character maker closes here, the made characters ride in on it. Nothing of it is saved but who stands inside.
class SubwayStationI_tem : public Component, public IMadeArrivals {
 public:
  COMPONENT(SubwayStationI_tem, Component, LeftDoorItem, RightDoorItem, LeftEndX, RightEndX, ditieStartX, ditieEndX,
            waitX, reentryX, camX, _Coll, PointS, spriteRenderers, CanOut, MoveTime)
  METHODS(SendMakeMermaid, PlayDiTie)

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// The maker has closed: the edited and the new ride in, and the deleted leave.
  void SendMakeMermaid() override { StartRoutine(SendMakeMermaid_IE()); }
  /// Sends it away from the platform, or brings it back.
  void PlayDiTie();
  void DiTieEnter();
  void DiTieOut();
  void OpenDoor();
  void CloseDoor();

  Ref<Node> LeftDoorItem, RightDoorItem;
  float LeftEndX = 0, RightEndX = 0;
  /// Where it stands at the platform, and where it leaves to, along the place.
  float ditieStartX = 0, ditieEndX = 0;
  /// Where it waits out of sight, and where it comes back from after the maker; further right than the place's end,
  /// in our art's units.
  float waitX = 0, reentryX = 0;
  /// The view that every visit opens on.
  float camX = 0;
  Ref<OpenCloseShelf_Coll> _Coll;
  /// Where riders stand, on the train's floor.
  std::vector<Ref<Node>> PointS;
  /// The glass, which clears once the doors are open.
  std::vector<Ref<SpriteRenderer>> spriteRenderers;
  /// At the platform: the next call sends it away.
  bool CanOut = false;
  /// A move of the train or its doors is under way, and calls are ignored.
  bool MoveTime = false;

 private:
  void Init_Done();
  void RollIn(float fromX, bool wasCalled);
  void FadeGlass(float alpha);
  void Chug(bool isMoving);
  Task SendMakeMermaid_IE();
  /// Takes an edited character out of wherever she is, to ride in.
  Goods& ModifiChara(Goods& goods);
  void Board(const std::vector<Ref<Goods>>& riders);
  void ReDriveCarBackRoom();
  Node& Floor() const;

  float LeftStartX = 0, RightStartX = 0;
  /// Its height on the rails, from which it bounces while it runs.
  std::optional<float> restY;
  bool inidone = false;
  Tween LeftMoveT, RightMoveT, DiTieMove, ChugT;
};

/// The lever on the platform that calls the train.
class DiTie_KaiGuan : public MyCollButton {
 public:
  COMPONENT(DiTie_KaiGuan, MyCollButton, CanOpen)
  void Start() override;

  /// Between a pull and the lever's return.
  bool CanOpen = false;

 private:
  void OnClick();
  Task Pull();

  Ref<Skeleton> skeletonAni;
};

/// The driver's console on the platform: each tap throws its lever, lights or darkens its lamp, and calls the train.
class Subway_OpenAndClose : public MyCollButton {
 public:
  COMPONENT(Subway_OpenAndClose, MyCollButton, downObj, icon, downObjOpen, iconEndPos)
  void Start() override;

  Ref<Node> downObj, icon;
  bool downObjOpen = false;
  Vec3 iconEndPos{0};

 private:
  void OnClick();

  Vec3 iconStartPos{0};
};

}  // namespace tt
