/*
 * Turns a cart's contents into plain goods, matches a character id to a home, and tallies bought
 * goods into that home's stock lines. The functions share no state: the stock to change is passed
 * in by the caller.
 */
#include "game/menus/supermarket/purchase.h"

#include <algorithm>

#include "engine/render/sprite_renderer.h"
#include "game/props/supermarket/market_cart.h"
#include "game/props/supermarket/shelf_goods.h"

namespace tt::purchase {

namespace {

constexpr int kRabbitId = 4, kDogId = 2, kCatId = 1;
constexpr int kCountedSizes[] = {5, 6, 7, 8, 9, 10, 15, 20};

}  // namespace

std::vector<CartGood> CartGoods(const SupermarketCarVessel& cart) {
  std::vector<CartGood> goods;
  for (const Ref<Goods>& inside : cart.GoodsInside()) {
    const Ref<BuyGoodsItem> copy = inside->node().Get<BuyGoodsItem>();
    if (!copy) continue;
    goods.push_back({copy->goodsName, copy->selfSR ? copy->selfSR->sprite : SpritePtr{}});
  }
  return goods;
}

RoomNameType StockHomeOf(int characterId) {
  switch (characterId) {
    case kRabbitId:
      return RoomNameType::RabbitHouse1;
    case kDogId:
      return RoomNameType::DogHouse1;
    default:
      return RoomNameType::CatHouse;
  }
}

std::optional<RoomNameType> HomeOf(int characterId) {
  // An id outside the three gets no destination, though its goods still have a stock: for 3, this
  // is nullopt while StockHomeOf gives CatHouse.
  if (characterId == kRabbitId || characterId == kDogId || characterId == kCatId) return StockHomeOf(characterId);
  return std::nullopt;
}

void FileInStock(OrderedMap<int, std::vector<MarketGoodsInfo>>& stock, RoomNameType home,
                 const std::vector<GoodsPrefabName>& goods) {
  std::vector<MarketGoodsInfo>& lines = stock[static_cast<int>(home)];
  for (const GoodsPrefabName good : goods) {
    // The search is made afresh for each good, so a line added earlier in the loop is found again:
    // A, B, A on empty stock leaves A at 2 and B at 1.
    const auto line = std::ranges::find(lines, good, &MarketGoodsInfo::theName);
    if (line != lines.end()) {
      ++line->num;
    } else {
      lines.push_back({.theName = good, .theType = 0, .num = 1});
    }
  }
}

bool IsCountedCartSize(int goodsCount) {
  return std::ranges::find(kCountedSizes, goodsCount) != std::end(kCountedSizes);
}

}  // namespace tt::purchase
