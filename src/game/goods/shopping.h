#pragma once

// What the supermarket's checkout asks of the carts and of the shopping list. The cart and the list implement these,
// so the checkout needs neither of their headers.

#include <vector>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "game/core/enums/goods_prefab_name.h"

namespace tt {

class Node;

/// One good in a cart, with the picture that it shows there.
struct CartGood {
  GoodsPrefabName name{};
  SpritePtr sprite;
};

/// The cart that a player character pushes round the supermarket, under its "SupermarketPos".
class IShoppingCart {
 public:
  virtual ~IShoppingCart() = default;
  /// What it holds, in the order it went in.
  virtual std::vector<CartGood> CartGoods() const = 0;
  /// Destroys every good in it and takes its bubble down.
  virtual void ClearCarFun() = 0;

  /// The cart that character pushes, shown or not, or none.
  static Ref<IShoppingCart> Of(const Node& character);
};

/// The shopping list of five goods that slides in on entry.
class IShoppingList {
 public:
  virtual ~IShoppingList() = default;
  virtual bool IsCompleteAllTask() = 0;
  /// Shakes the list, for one who comes to pay before it is done.
  virtual void ShowHintFun() = 0;

  /// The list of the supermarket now entered; it sets this itself.
  static inline Ref<IShoppingList> inUse;
};

}  // namespace tt
