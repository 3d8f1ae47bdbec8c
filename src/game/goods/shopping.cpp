/*
 * Looks up a character's cart below its "SupermarketPos" node, and gives none without that node.
 */
#include "game/goods/shopping.h"

#include "engine/scene/node.h"

namespace tt {

Ref<IShoppingCart> IShoppingCart::Of(const Node& character) {
  const Ref<Node> anchor = character.Find("SupermarketPos");
  return anchor ? anchor->GetBelow<IShoppingCart>(Search::All) : Ref<IShoppingCart>{};
}

}  // namespace tt
