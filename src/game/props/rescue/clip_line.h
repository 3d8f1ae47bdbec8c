#pragma once

// The rescue centre's instruments on a line: a tool dragged within its reach clips onto the character it is let go
// on, or, when it belongs to a bed, onto the head of the bed's patient. What the shock paddles share with it is here
// too: finding the character under a point, the part to clip beside, the display objects and the cord.

#include <string>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "game/touch/touch_item.h"

namespace tt {

class Humanoid;
class Vessel;

namespace ClipLine {

/// Our rig keeps its parts under the skeleton's node, where a path of the authored rig would start at `base`.
inline constexpr const char* kBodyPart = "base/ren/Body";
inline constexpr const char* kHeadPart = "base/ren/Tou";
inline constexpr const char* kBabyHeadPart = "base/baby/head";
/// How far beside and below the part a tool clips.
inline constexpr float kSideOffset = 0.2f, kDropOffset = 0.4f;
/// A tool that is held rides at this depth, in front of the place.
inline constexpr float kHeldZ = -6;

/// The front-most character whose body contains the point, as a finger would find her. Our characters have one
/// collider for the whole body, and those of their slots, rather than a collider for each part that could be clipped.
Ref<Humanoid> CharacterAt(Vec2 worldPoint);
/// The part at that path below her, or her own node when her rig has none such.
Node& PartOf(Node& character, std::string_view path);
/// Shows one display object: the only one, or a random one unless one is shown already.
void OpenSwitchObjs(const std::vector<Ref<Node>>& objects);
void CloseSwitchObjs(const std::vector<Ref<Node>>& objects);
/// Where a tool clips beside a part at `part`, both in the tool's parent space.
Vec3 ClipSpot(Vec3 part, bool isLeft, bool level = false);
/// Where the finger holds a tool, in its parent's space, kept inside the limits.
Vec3 HeldSpot(const Node& tool, Vec3 fingerWorld, Vec2 min, Vec2 max);

}  // namespace ClipLine

/// The cord from a socket to a tool, drawn every frame as a line that sags a little between them.
class RC_Cord : public Component {
 public:
  COMPONENT(RC_Cord, Component, tool, sag)

  void Start() override;
  void LateUpdate() override;

  Ref<Node> tool;
  /// How far the middle of the cord hangs below the straight way, in world units, at its longest.
  float sag = 0.5f;

 private:
  Ref<LineRenderer> line;
};

/// A tool on a line. Let go on a character, it clips beside her body part with its sound looping; a bed's tool clips
/// under the head of the bed's patient wherever it is let go. It goes home when let go on nobody, when she moves more
/// than `kFollowDistance` away, or when the bed's patient leaves.
class RC_LineToolCtrl : public TouchItem {
 public:
  COMPONENT(RC_LineToolCtrl, TouchItem, SwitchObjs, MaxRadiusXY, Effect, LimitMin, LimitMax, vessel, GrandFrather,
            HandCcy, TouchCharaPart, audioName, otherTool, inCharaBody)

  static constexpr float kFollowDistance = 6.1f;
  static constexpr float kClipDelaySeconds = 0.1f;
  static constexpr float kCloseDelaySeconds = 0.02f;
  /// A bed's tool hangs this far below the patient's head.
  static constexpr float kUnderHead = 0.106f;
  static constexpr int kHeldOrder = 8, kHomeOrder = 1;

  void Start() override;
  void LateUpdate() override;
  void OnTouchDragMoving() override;
  void OnDisable() override;

  /// Sends the tool home.
  void ResumeInit();
  void CheckCharaFunc();
  void OpenSwitchObj() { ClipLine::OpenSwitchObjs(SwitchObjs); }
  void CloseSwitchObj() { ClipLine::CloseSwitchObjs(SwitchObjs); }

  std::vector<Ref<Node>> SwitchObjs;
  /// When set, its local x and y are the reach either way from the parent's origin.
  Ref<Node> MaxRadiusXY;
  /// Shown from the touch until the tool is home.
  Ref<Node> Effect;
  Vec2 LimitMin{-3}, LimitMax{3};
  /// The bed that the tool belongs to.
  Ref<Vessel> vessel;
  Ref<Node> GrandFrather;
  bool HandCcy = false;
  std::string TouchCharaPart = ClipLine::kBodyPart;
  /// A sound's name, looped while clipped.
  std::string audioName;
  Ref<RC_LineToolCtrl> otherTool;
  bool inCharaBody = false;
  Ref<Node> charaTrans;

 private:
  void OnMyTouchDown();
  void OnMyTouchUp();
  void ClipTo(Humanoid& character);
  void ClipUnderPatientHead();
  void LoopSound();
  void StopLoop();
  void SetParentOrder(int order);

  Vec3 initPos{0};
  Vec2 MaxXandY{0}, MinXandY{0};
  int OldSortOrder = 0;
  int sourceItem = -1;
  Routine clipping;
};

}  // namespace tt
