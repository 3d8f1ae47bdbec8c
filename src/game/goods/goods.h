#pragma once

#include <optional>
#include <vector>

#include "engine/render/renderer.h"
#include "game/core/entity/entity_base.h"
#include "game/goods/follow_bone_setting.h"
#include "game/goods/tween_slot.h"
#include "game/touch/inter_extension.h"
#include "game/touch/touch_item.h"
#include "game/vessels/vessel_kind.h"

namespace tt {

class Vessel;

/// How long a goods takes over any small move, turn or change of size.
inline constexpr float kSettleSeconds = 0.2f;

/// Something with a turn in the draw order and a foot to be sorted by.
class ISortingOrder {
 public:
  virtual ~ISortingOrder() = default;
  virtual int ThisSortingOrder() const = 0;
  virtual void SetThisSortingOrder(int order) = 0;

  /// The child "sortPoint", whose local y is the foot's height; without one, the foot is the origin.
  Ref<Node> sortPoint;
};

struct GoodsSaveData : BasicSaveData {
  RECORD(GoodsSaveData, BasicSaveData, deflScale, canRebuild, canTouch)
  Vec3 deflScale{0};
  bool canRebuild = false;
  bool canTouch = true;
};

/// Anything that a finger can pick up, carry and put down. See docs/goods.md.
class Goods : public TouchItem, public IEntityBase, public IGoodsEntity, public IEdgeCamMove, public ISortingOrder {
 public:
  COMPONENT(Goods, TouchItem, childVessel, hitTitles, hitCharaTitles, canRebuild, size, defScale, followBoneType,
            landingSound, onInTrash, parentVessel, allowMove)
  SAVED_AS(Goods, GoodsSaveData)
  void SaveTo(GoodsSaveData& data) const;
  void LoadFrom(const GoodsSaveData& data);

  Goods();

  static constexpr int kCarriedOrder = 200;
  static constexpr float kCarriedScale = 1.2f;
  static constexpr float kLiftSeconds = 0.1f;

  // Life

  void OnLoaded() override;
  void InitAll() override;
  void InitCycle() override;
  void InitInVessel() override;
  void Init_DoneData() override;
  void Start() override;
  /// Lets go of it, if it is being carried.
  virtual void SaveRoomData_Before();
  void OnCollect() override;
  void OnDele() override;

  // Lifting, carrying and releasing. A tap does none of these: subscribe to `onTouchClick` for that.

  /// The lift, once the finger has really moved.
  virtual void TouchDown();
  /// Every frame while lifted.
  void OnTouchDrag() override;
  /// The release.
  virtual void TouchUp();
  virtual void ToHitVesselOnDrag();
  /// Offers it to the characters, then to the vessels.
  virtual void ToHitAllVessel();
  /// Drops it from its child "hitOriginPoint", or else from where it is. A class that overrides one of these two needs
  /// `using Base::HitVessel;`.
  void HitVessel() override;
  /// Into the vessel that a drop at that point means, or else onto the ground.
  virtual void HitVessel(Vec2 rayOrigin);
  /// The vessel that a drop at that point goes into, or null for the ground.
  virtual Ref<Vessel> VesselForDrop(Vec2 origin);
  virtual void DropInGroundLine(Vec2 rayOrigin);
  virtual void OutVessel(bool clearWasVessel);
  virtual void OutVesselAnim();
  virtual void RebuildAnim();
  /// Lifts it at once under a finger that is already down: for a thing that a drag has just made.
  void GiveToFinger(int finger);

  // The bin

  /// Not while it holds what the bin would refuse, in its vessels or wrapped inside it.
  virtual bool CanInTrash();
  /// Removes it, and all that it holds.
  void InTrash() override;
  /// What lies hidden inside it in no vessel, as a gift in its box or a toy in its parcel: the goods below it that are
  /// in no vessel and have no goods between it and them.
  std::vector<Ref<Goods>> WrappedGoods() const;
  /// Makes it fit to be used again.
  virtual void InTrashReset();
  /// After a bin, and nothing else, has disposed of it.
  virtual void OnSwallowedByTrash() {}

  // Motion

  virtual void KillTweens();
  void KillMoveTweens();
  void TurnUpright();
  /// Unless it is picked up or sent elsewhere first.
  void PlayLandingSoundIn(float seconds);

  // Drawing. These go to its sorting group, or else to its renderer.

  int ThisSortingOrder() const override;
  void SetThisSortingOrder(int order) override;
  SortingLayer ThisSortingLayer() const;
  void SetThisSortingLayer(SortingLayer layer);

  // Asking

  bool HasTitle(_MyTitleEnum kind) const;
  /// True for characters and babies, which MyGlobal lists; and likewise for foods.
  virtual bool IsCharacter() const { return false; }
  virtual bool IsFood() const { return false; }
  Ref<Node> ParentVesselNode() const override;
  void SettleAsAuthored() override;

  /// The kinds of vessel, and of character slot, that it may enter.
  std::vector<_MyTitleEnum> hitTitles;
  std::vector<_MyTitleEnum> hitCharaTitles{_MyTitleEnum::characters_hand, _MyTitleEnum::characters_Tou};
  /// The vessels that it carries; all those below it unless set.
  std::vector<Ref<Vessel>> childVessel;
  /// Whether it comes back to where it first stood after it is thrown away.
  bool canRebuild = false;
  /// In world units; its collider's unless set.
  Vec2 size{0};
  /// Its scale at rest; the authored one unless set.
  Vec3 defScale{0};
  FollowBoneSetting::BoneType followBoneType{};
  /// `thud` unless set.
  SoundType landingSound;

  Ref<Vessel> parentVessel;
  /// The vessels that it has entered since it was last lifted. A drop passes them over.
  std::vector<Ref<Vessel>> wasInVessels;
  /// True while it is lifted.
  bool allowMove = false;
  /// The look that water has given it, for whatever is put inside it.
  std::optional<WaterLook> mpb;

  TweenSlot moveX_Tween{endlocalPos, TweenSlot::kX};
  TweenSlot moveY_Tween{endlocalPos, TweenSlot::kY};
  TweenSlot move_Tween{endlocalPos, TweenSlot::kAll};
  TweenSlot rotateTween{endlocalAngle, TweenSlot::kAll};
  TweenSlot scaleTween{endlocalScale, TweenSlot::kAll};

  Event<> onInTrash;
  Event<Vessel&> onInVessel, onOutVessel;

 protected:
  // What the finger calls; they decide when the above run.
  virtual void ATouchDown();
  virtual void AOnTouchDrag();
  virtual void AOnTouchDragMoving();
  virtual void ATouchUp();

  /// Sets `offset`, so that the finger does not hide the thing.
  virtual void InitGrabOffset();
  /// Into that vessel; onto the ground when there is none. Where that would leave it hidden behind a character, as
  /// under one who does not take it, it is dropped again beside her.
  void DropInto(Ref<Vessel> vessel, Vec2 origin);

 private:
  Ref<Sortable> Sorter() const;

  Tween landingCue;
};

}  // namespace tt
