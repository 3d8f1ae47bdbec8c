#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/args.h"
#include "engine/tween/tween.h"
#include "game/core/active_place.h"
#include "game/core/entity/id.h"
#include "game/core/enums/character_enums.h"
#include "game/core/mono_singleton.h"
#include "game/touch/place_arrival.h"
#include "game/vessels/chara_slots.h"

namespace tt {

class Collider;
class Goods;
class IDecorator;
class IDragHitTar;
class IGroundLine;
class ITouchItem;
class SpriteAtlas;
class TevPhotoToy;
struct CharaLook;
struct HangUpClothesConfigModel;

/// Where a place ends, in the world.
struct PlaceEnds {
  /// The nearest x that keeps `halfWidth` clear of both ends. Where there is no room for that, the left end wins.
  float Fit(float x, float halfWidth) const { return std::max(std::min(x, right - halfWidth), left + halfWidth); }

  float left, right;
  float lowestGround;
};

/// The place being played, and what is in it.
class MyGlobal : public MonoSingleton<MyGlobal>, public IPlaceHost {
 public:
  COMPONENT(MyGlobal, MonoSingleton, activeRoomType_)

  /// The depth of whatever a finger carries.
  static constexpr float ondragZPos = -6;

  static RoomNameType activeRoomType() { return ActivePlace::Get().roomType; }
  static void SetActiveRoomType(RoomNameType place) { ActivePlace::Get().roomType = place; }
  /// The place's root; empty between two places.
  static Ref<Node> activeRoom_Tf() { return ActivePlace::Get().root; }
  /// From the "Left" and "Right" markers; empty in a place without them.
  static std::optional<PlaceEnds> Ends();
  /// The place's first IGroundLine, or else its node "GroundLine"; empty when it has neither.
  static Ref<IGroundLine> groundLine();
  /// For a place with several floors. Lasts until the next place.
  static void SetGroundLine(Ref<IGroundLine> line) { Instance().knownGroundLine = line; }
  static constexpr bool IsRoomDoubleFingerScale() { return false; }

  /// The nearest point at which the thing is inside the place, and not under its floor.
  static Vec2 Fit_InScene(ITouchItem& touchItem, Vec2 dropPos);
  /// The nearest point at which the collider is on the screen.
  static Vec2 Fit_InScreen_(Collider& coll2D, Vec2 dropPos);
  /// Moves the view up or down by `endPosY`, as a drawer does: speeding up when `positive`, else slowing down.
  /// While the camera is held it refuses to set out, but never to come back.
  static bool MoveY(bool positive, float endPosY, float duration, float delay = 0);

  /// Has a thrown-away thing come back where it first stood, the next time that place is built.
  static void WaitRebuild(Goods& tarGoods);
  static void WaitRebuild(Id waitRebuildId);

  // Clothes. What is not in the table gives an empty name, or null.

  static std::string FindSkinNameByPicName(ClothesPartType partType, std::string_view imgName);
  static const HangUpClothesConfigModel* FindClothConfigWithSkinName(ClothesPartType partType,
                                                                     std::string_view skinName);
  static std::string FindFloorSprNameBySkin(ClothesPartType partType, std::string_view skinName);
  static bool IsMermaidTail(const CharaLook& curCharaData);
  /// The accessories' pictures.
  static std::shared_ptr<SpriteAtlas> peishi_sprAtlas();

  void ReleaseFingers() override;
  bool HasGround() override { return leftRange && groundLine(); }
  void OnCreate() override;
  void Start() override;

  /// The place's children "Left", "Right" and "CenterPoint".
  Ref<Node> leftRange, rightDownRange, centerPoint;

  // What is in play. Spawning and removing change these lists, so walk a copy when the loop may do either.

  /// Characters and babies.
  std::vector<Ref<Goods>> allChara;
  std::vector<Ref<Goods>> AllFoods;
  std::vector<Ref<ICharaInsideVesselPar>> charaInsideVesselPars;
  CharaSlotsByKind AllCharaVesselDic;
  std::vector<Ref<IDragHitTar>> AllDragHitTars;

  // Each of these is written by the feature that it belongs to.

  Ref<IDecorator> decorator;
  /// The photo toy while it is in use.
  Ref<TevPhotoToy> TevPhoto;
  /// The name of a character to be put on the ground of the next place.
  std::string toscenecname;
  bool IsMakeCharaPlayer = false;
  PlaceArrival arrival;

 private:
  void SetActiveRoom(const Args& args);
  void OnCreatObj(const Args& args);
  void OnCollectObj(const Args& args);

  /// The first place to be played, as the scene sets it.
  RoomNameType activeRoomType_ = RoomNameType::None;
  Ref<IGroundLine> knownGroundLine;
  Tween camMoveYTween;
  /// What the last setting out moved, which the coming back moves again: a place may change its camera path between.
  Ref<Node> camMoveYTarget;
  std::shared_ptr<SpriteAtlas> accessories;
};

}  // namespace tt
