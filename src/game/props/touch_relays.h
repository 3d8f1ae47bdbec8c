#pragma once

#include <string>

#include "game/goods/bag_ban_goods.h"

namespace tt {

/// A further handle of something: a finger that comes down here drags that.
class TarTouchItem : public TouchItem {
 public:
  COMPONENT(TarTouchItem, TouchItem, tarTouchItem)

  TarTouchItem() { touchDownSoundType = {}; }
  void Start() override;
  virtual void TouchDown();

  Ref<TouchItem> tarTouchItem;
};

/// The same, on something that can lie in the drawer.
class TarTouchItem_BanGoods : public TarTouchItem {
 public:
  COMPONENT(TarTouchItem_BanGoods, TarTouchItem)

  void Start() override;
  void TouchDown() override;
  bool IsHitUI(Vec2 screenPos) override;
  /// A finger that it could not pass on must not pull it off its owner.
  void OnTouchDragMoving() override {}

 private:
  Ref<BagBanGoods> banGoods;
};

/// An area that counts the touches on it for the analytics, and lets them through.
class FirebaseAreaClick : public Component {
 public:
  COMPONENT(FirebaseAreaClick, Component, ignoreUI, click_firebaseStr)

  void Start() override;
  virtual bool IsHitUI(Vec2 screenPos) const;

  bool ignoreUI = false;
  std::string click_firebaseStr;

 private:
  void OnTouchDown(Vec2 screenPos);

  Ref<Collider> coll2D;
};

/// The drawer's way into the character maker.
class MakeMermaidEnterBtn : public BagBanGoods {
 public:
  COMPONENT(MakeMermaidEnterBtn, BagBanGoods)

  /// How often the maker has been opened in this run; its entrances in the places keep the count.
  static inline int openMakeMermaidTimes = 0;

  void InitAll() override;
  void OnTouchDrag() override {}

 private:
  void OnClick();
  static void OnDoneLoading();
};

}  // namespace tt
