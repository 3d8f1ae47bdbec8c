#pragma once

#include <optional>
#include <string>

#include "engine/render/sprite.h"
#include "game/core/enums/goods_prefab_name.h"
#include "game/goods/toys.h"
#include "game/touch/touch_item.h"

namespace tt {

class BoxCollider;
class SpriteRenderer;

/// The object template of the copy that a drag pulls off a shelf.
inline constexpr int kBuyGoodsTemplateId = 18002;
/// How far a finger travels on a shelf picture before a copy comes away.
inline constexpr float kPullDistance = 0.15f;

/// The food template that stands for a good, as the dinner tables and the fridges load it.
std::string GoodsTemplatePath(GoodsPrefabName goods);
/// The picture of a good's food template, or none while the good has no template yet.
SpritePtr GoodsPicture(GoodsPrefabName goods);
/// The name of the analytics event that counts taps on goods of that range, if it has one.
std::optional<std::string> ShelfTapEvent(int goodsName);

/// A picture of a good on a shelf. It never moves: a drag pulls a free copy off it, which goes into a cart.
class HuoJiaGoodsItem : public TouchItem {
 public:
  COMPONENT(HuoJiaGoodsItem, TouchItem, goodsName, theSR)

  HuoJiaGoodsItem();
  void OnLoaded() override;
  void Start() override;
  /// Stays on the shelf, and pulls a copy once the finger has gone far enough.
  void OnTouchDragMoving() override;
  virtual void ToCreateSth();

  GoodsPrefabName goodsName{};
  Ref<SpriteRenderer> theSR;
  /// A copy has been pulled during the current touch.
  bool isDragged = false;

 private:
  /// Takes its picture from its good's food template, so that the shelves follow the goods' drawings. Without one it
  /// stands empty and untouchable.
  void TakePicture();
};

/// A good pulled off a shelf. It is only ever wanted in a cart: let go anywhere else, it vanishes in a puff.
class BuyGoodsItem : public Toys {
 public:
  COMPONENT(BuyGoodsItem, Toys, goodsName, selfSR, theBox)

  BuyGoodsItem();
  void Start() override;
  /// The copy of that shelf picture, sized to it.
  void TakeLookOf(GoodsPrefabName name, const SpriteRenderer& shelfPicture);
  /// The same for a good chosen without a shelf, on the basket board.
  void TakeLookOf(GoodsPrefabName name, SpritePtr picture);

  GoodsPrefabName goodsName{};
  Ref<SpriteRenderer> selfSR;
  Ref<BoxCollider> theBox;

 private:
  void VanishUnlessInCart();
};

}  // namespace tt
