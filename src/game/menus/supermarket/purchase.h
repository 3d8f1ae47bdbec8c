#pragma once

// What a finished purchase leaves behind: the goods filed in a home's fridge stock, and where the payer goes.

#include <optional>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/render/sprite.h"
#include "game/core/enums/room_name_type.h"
#include "game/core/save/my_data_info.h"

namespace tt {
class SupermarketCarVessel;
}

namespace tt::purchase {

/// One good in a cart, with the picture that it shows there.
struct CartGood {
  GoodsPrefabName name{};
  SpritePtr sprite;
};

/// The goods pulled off the shelves that the cart holds, in the order they went in.
std::vector<CartGood> CartGoods(const SupermarketCarVessel& cart);

/// The home whose fridge a character's shopping goes into: the rabbit's for 4, the dog's for 2, the cat's for the rest.
RoomNameType StockHomeOf(int characterId);
/// Where the payer is sent afterwards; only the three who live in those homes are sent anywhere.
std::optional<RoomNameType> HomeOf(int characterId);
/// Adds one to a good's line for each time it is bought, making the lines that are missing, in the order bought.
void FileInStock(OrderedMap<int, std::vector<MarketGoodsInfo>>& stock, RoomNameType home,
                 const std::vector<GoodsPrefabName>& goods);
/// The cart sizes that the analytics count on their own.
bool IsCountedCartSize(int goodsCount);

}  // namespace tt::purchase
