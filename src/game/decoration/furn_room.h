#pragma once

#include <vector>

#include "engine/core/ordered_map.h"
#include "game/core/enums/furniture_enums.h"
#include "game/core/enums/room_name_type.h"
#include "game/decoration/placement_search.h"
#include "game/goods/decorating.h"
#include "game/shell/room_base.h"

namespace tt {

class Collider;
class Furniture;
class FurnVessel_Ground;

/// Where the decoration board of one room was left.
struct FurnSceneTiTle {
  FIELDS(StartFurnTitleType, StartFurnOptionType, FurnOptionPos, FurnTitleList)
  FurnTitleType StartFurnTitleType = FurnTitleType::furniture;
  FurnOptionType StartFurnOptionType = FurnOptionType::furn_sofa;
  OrderedMap<FurnOptionType, float> FurnOptionPos;
  OrderedMap<FurnTitleType, FurnOptionType> FurnTitleList;
};

/// The board's state for every furnished room, by place.
struct SceneTitle {
  FIELDS(furnSceneTiTle)
  OrderedMap<RoomNameType, FurnSceneTiTle> furnSceneTiTle;
};

struct banshiSaveData : RoomBaseSaveData {
  RECORD(banshiSaveData, RoomBaseSaveData, furnTiTle, sceneTitle, SceneCharaCountS, ResetPosZ)
  std::optional<FurnSceneTiTle> furnTiTle;
  std::optional<SceneTitle> sceneTitle;
  OrderedMap<RoomNameType, int> SceneCharaCountS;
  OrderedMap<RoomNameType, bool> ResetPosZ;
};

/// The root of a room that the player furnishes. It keeps the pieces that stand in it, by site, those held by a
/// finger and those floating; its drop line, above which a piece let go floats; and the parent of ceiling pieces.
/// See docs/decoration.md.
class FurnRoomBase : public RoomBase, public IFurnishedRoom {
 public:
  COMPONENT(FurnRoomBase, RoomBase, MaxCamSize)
  SAVED_AS(Kux_banshi, banshiSaveData)
  METHODS(SetEditing)
  void SaveTo(banshiSaveData& data) const;
  void LoadFrom(const banshiSaveData& data);

  /// The furnished room on show, if any.
  static Ref<FurnRoomBase> Instance();
  /// The footprints that block a piece of that site: those of the pieces standing there, then the fixed ones.
  static std::vector<FurnBox> Obstacles(FurnitureSiteType site);

  void InitAll() override;
  void Init_DoneData() override;

  // The lists. A piece is listed under one site at most: listing it again moves it.

  void List(Furniture& piece, FurnitureSiteType site);
  void Unlist(Furniture& piece);
  bool IsListed(const Furniture& piece) const;
  const std::vector<Ref<Furniture>>& Listed(FurnitureSiteType site);
  void AddPlaceholder(FurnitureSiteType site, Collider& collider);

  /// The most pieces that float at once while decorating.
  static constexpr size_t kMaxFloating = 1;
  /// Lists it as floating; the oldest floating piece beyond the limit is taken away, and outside decorating every one.
  void AddFloating(Furniture& piece);
  void RemoveFloating(Furniture& piece);
  bool IsFloating(const Furniture& piece) const;
  /// Brings each floating piece back where a finger can take it, once the zoom has changed the room's size.
  void KeepFloatingInReach();
  /// Takes away the pieces that are held or floating, once each: decorating is over.
  void RemoveUnsettledPieces();
  /// Placed, held and floating, each once.
  int PieceCount() const;

  /// For scripts and the workbench: what the decoration board's edit and done buttons do.
  void SetEditing(bool editing);

  /// The height of the drop line in the world; a piece whose footprint ends above it floats.
  float DropLineY() const;
  /// The height of the room's top in the world, where its ceiling is, at the room's present size.
  float CeilingY() const;
  /// The room's top in its own space, for a room that sets no `MaxCamSize`: the top of the view at its own size.
  static constexpr float kDefaultTopY = 5.4f;
  Node& CeilingParent() const { return *ceiling_Par; }

  OrderedMap<FurnitureSiteType, std::vector<Ref<Furniture>>> Furnitures_InScene;
  OrderedMap<FurnitureSiteType, std::vector<Ref<Collider>>> placeholderDic;
  std::vector<Ref<Furniture>> dragedFurnitures;
  std::vector<Ref<Furniture>> floatFurnitures;
  std::vector<Ref<FurnVessel_Ground>> CharaVessel;
  std::optional<FurnSceneTiTle> furnTiTle;
  std::optional<SceneTitle> sceneTitle;
  OrderedMap<RoomNameType, bool> ResetPosZ;
  /// The highest point of the floor, in the room's own space.
  float groundTopY = -3.4e38f;
  /// How far up the camera may look, in world units: ceiling pieces that hang at the top of the room hang from it.
  float MaxCamSize = 0;
  RoomNameType nowSceneType{};

 private:
  void SetUpBoardState();
  /// Unlisted everywhere, its sleepers sent to the drawer, and destroyed, once.
  void TakeAway(Furniture& piece);
  void SettleFloorDepthsOnce();

  Ref<Node> canOnGround_Tf;
  Ref<Node> ceiling_Par;
};

}  // namespace tt
