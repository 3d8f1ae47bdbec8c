#pragma once

// The hospital's treatment loop: a sick visitor lies in a patient bed, the board of tools slides up, and the tool that
// fits her sickness, dropped on the bed, opens the close-up treatment screen. Its end cures her.

#include <memory>

#include "engine/tween/tween.h"
#include "game/characters/request_routes.h"
#include "game/places/hospital/treatment/treat_events.h"
#include "game/shell/room_base.h"
#include "game/touch/touch_item.h"

namespace tt {

class Camera;
class HospitalMiniGameTool;
class Orc;
class Qob_RoomTreatTool;
class Qob_ZhiLiaoBanShiTool;

/// The hospital's root. It opens the treatment screen over the place and closes it again, each behind the loading
/// overlay, and keeps the camera widened while the screen is up.
class HospitalRoomBase : public RoomBase, public IHospitalGameHost {
 public:
  COMPONENT(HospitalRoomBase, RoomBase, HospitalMiniGamePos, theTool, camLastSize)

  static constexpr float kDefaultCamSize = 5.4f;

  /// Only the tool's release calls it, once the tool has been found to fit.
  void ShowHospitalGameFun(Orc& theRen, Qob_RoomTreatTool& tool);
  /// The screen calls it a little after its game is over.
  void HideHospitalGameFun() override;
  /// Lowers the board once no patient bed holds anything.
  void JudgeToolFun();
  /// The size that shows the screen, drawn for 16:9, whole on a narrower screen.
  static float CamExpand(const Camera& cam);

  /// The patients' bubbles come up again once the place is shown.
  void CloseLoading() override;
  /// A place left in the middle of a treatment gives back the camera, panning and the treatment flag.
  void OnCollect() override;

  /// The screen is made under it.
  Ref<Node> HospitalMiniGamePos;
  Ref<HospitalMiniGameTool> theGameTool;
  /// The patient of the present or the last treatment, and what she asked for when it opened.
  Ref<Orc> curOrc;
  CharacterRequestType curType{};
  Ref<Qob_ZhiLiaoBanShiTool> theTool;
  /// The camera's size while the screen is up.
  float camLastSize = kDefaultCamSize;

 private:
  struct Overlay;
  void OpenBehindOverlay(Ref<Orc> patient, Ref<Qob_RoomTreatTool> tool);
  void CloseBehindOverlay();
  Task CloseWhenFree();
  void MakeScreen(Orc& patient, Qob_RoomTreatTool& tool);
  void TakeScreenAway(Overlay& run);
  void EndTreatment(const Overlay& run);
  /// The portrait and the drawer, which would bring somebody into the ward hidden behind the screen.
  void ShowCallingButtons(bool show);
  /// The camera, panning, the board and the treatment flag, as they were before the treatment.
  void GiveBack();

  /// Whether this place set the treatment flag and has not cleared it yet.
  bool isTreatmentOwner = false;
};

/// The board of treatment tools at the foot of the view. It follows the camera along the ward, within its reach.
class Qob_ZhiLiaoBanShiTool : public Component {
 public:
  COMPONENT(Qob_ZhiLiaoBanShiTool, Component, minX, maxX, curPosX, isOpen)

  /// Its local y when up, and when out of sight below the view.
  static constexpr float kUpY = -5.73f, kDownY = -10;
  static constexpr float kSlideSeconds = 0.5f;
  /// Half the tray's width, and the room that the drawer's button takes at the view's right.
  static constexpr float kHalfWidth = 2.8f, kButtonRoom = 1.8f;

  void LateUpdate() override;
  void ShowTool();
  void HideTool();

  float minX = -35.27f, maxX = -17.67f;
  float curPosX = 0;
  bool isOpen = false;

 private:
  Tween slide;
};

/// One tool of the board. Dropped on a patient bed whose visitor has its sickness, it opens the treatment; anywhere
/// else it flies back to its rest.
class Qob_RoomTreatTool : public TouchItem, public ITreatTool {
 public:
  COMPONENT(Qob_RoomTreatTool, TouchItem, theType, sickType)

  /// Of distance, on the way back.
  static constexpr float kSecondsPerUnitBack = 0.05f;
  static constexpr float kHintSeconds = 1;

  void Start() override;
  CharacterRequestType SickType() const override { return sickType; }
  /// Back at its rest at once, touchable.
  void InitFun();
  /// Flies back to its rest.
  void ComeBackFun();
  /// Jumps where it rests, to show that it is the one.
  void ShowHintFun() override;
  bool IsHinting() const { return !isCanHint; }

  TreatSickType theType = TreatSickType::none;
  CharacterRequestType sickType{};

 private:
  void OnRelease();
  Ref<HospitalRoomBase> Room();

  Ref<Node> rootParent;
  Vec3 rootPos{0};
  bool isCanHint = true;
  Ref<HospitalRoomBase> theRoom;
  Tween move;
};

}  // namespace tt
