#pragma once

#include <optional>

#include "engine/core/args.h"
#include "game/core/entity/entity_parts.h"
#include "game/core/enums/furniture_enums.h"
#include "game/decoration/placement_search.h"
#include "game/goods/decorating.h"
#include "game/goods/goods_f.h"

namespace tt {

class Collider;
class FurnRoomBase;
class SpriteRenderer;

struct BoundsData {
  FIELDS(center, size)
  Vec3 center{0};
  Vec3 size{0};
};

/// What a piece is, and where it may stand.
struct FurnSaveData {
  FIELDS(furnitureType, siteType, endBounds)
  FurnitureType furnitureType{};
  FurnitureSiteType siteType{};
  BoundsData endBounds;
};

struct FurnitureSaveData : BaseSaveData {
  RECORD(FurnitureSaveData, BaseSaveData, lPos, scaleX, order, furnSaveData, jiu, partDatas, partPaths)
  Vec3 lPos{0};
  /// Negative when the piece is mirrored.
  float scaleX = 1;
  int order = 0;
  /// Missing in a record that was read from one of another kind: the piece then keeps what its template says.
  std::optional<FurnSaveData> furnSaveData;
  bool jiu = false;
  /// The records of the props inside it, as a place's root keeps its parts'. Missing in a record of an older save,
  /// whose props then start as the piece's drawing has them.
  std::vector<SaveDataPtr> partDatas;
  std::vector<std::string> partPaths;
};

/// One piece of furniture in a furnished room. Outside decorating it is scenery that characters and goods are put on;
/// while decorating it is dragged, fitted into the furniture vessel below it, or left floating where nothing takes
/// it. Its footprint, the child "GroundColl", is what all fitting goes by. See docs/decoration.md.
class Furniture : public Goods_F, public IFurniture {
 public:
  COMPONENT(Furniture, Goods_F, furnitureType, siteType, NewFurn)
  SAVED_AS(Furniture, FurnitureSaveData)
  void SaveTo(FurnitureSaveData& data) const;
  void LoadFrom(const FurnitureSaveData& data);

  void InitAll() override;
  void InitCycle() override;
  void Init_FirstRun() override;
  void InitInVessel() override;
  void Init_DoneData() override;
  void OnCollect() override;
  void OnDele() override;

  void TouchDown() override;
  void TouchUp() override;
  /// Drops it from the top of its footprint.
  void HitVessel() override;
  void HitVessel(Vec2 rayOrigin) override;

  /// Decorating has begun: it shows its outline and can be dragged.
  virtual void StartPutFurniture();
  /// Decorating is over, or the room has just been built: it stands still.
  virtual void FinishedPutFurniture();
  FurnSaveData GetFurnitureData() const;
  void SetFurnitureData(const FurnSaveData& data);
  /// Sends whoever sits or lies on it to the drawer, so that nobody goes with a deleted piece.
  virtual void ResetFurnitureChara();
  bool MayBeDeleted() const override { return true; }

  /// The footprint where the piece stands now, in the world.
  FurnBox groundSpaceBounds() const;
  /// Nobody found a place for it: it waits, pulsing red, for the child to move it on.
  void Float();
  /// It has come to rest in a vessel: its outline turns white again.
  void Settle(FurnBox footprint);

  FurnitureType furnitureType{};
  FurnitureSiteType siteType{};
  /// Made from the decoration board rather than found in the room's first furniture.
  bool NewFurn = false;
  /// Set by the board when the board folds away for the drag; it unfolds at the release.
  bool CloseFurnBanshi = false;
  /// The footprint that the vessel that took it recorded; other pieces are kept off it.
  FurnBox endBounds;
  Ref<Collider> groundSpace_Coll2D;
  /// The ring round it has just come up, or gone: for a piece that shows its still picture while it is arranged.
  Event<> onShowBorder, onHideBorder;

 protected:
  Ref<FurnRoomBase> Room() const;

 private:
  void OnToggleFurnPanel(const Args& args);
  /// Shows the ring round the piece in this colour, making it the first time; `std::nullopt` hides it.
  void ShowOutline(std::optional<Color> color);
  void CreateBorder();

  /// The props inside it that keep a state, such as a cooker's burner or an oven's door: saved with the piece and taken
  /// through its life.
  EntityParts parts;
  /// The piece's position minus its footprint's centre, at scale 1.
  Vec3 offsetBoundsCenter{0};
  Tween pulse;

 public:
  /// The ring round the piece while she decorates (made the first time she does).
  Ref<SpriteRenderer> border;
};

}  // namespace tt
