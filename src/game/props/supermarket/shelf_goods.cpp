/*
 * A drag on a shelf picture becomes a free copy of the good, which lasts only if a vessel takes
 * it. A shelf item finds its good by its node's name, shows the picture from that good's food
 * template, and logs taps by range. Once the finger has pulled far enough, the item spawns a copy,
 * gives it the picture and then the finger, and leaves the touch itself. On release the copy looks
 * at its parent vessel and, without one, destroys itself.
 */
#include "game/props/supermarket/shelf_goods.h"

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "game/core/enums/sound_type.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/shell/platform.h"
#include "game/touch/my_global.h"
#include "game/touch/touch_frame.h"

namespace tt {

DEFINE_TYPE(HuoJiaGoodsItem);
DEFINE_TYPE(BuyGoodsItem);

std::string GoodsTemplatePath(GoodsPrefabName goods) {
  const std::string name = EnumName(goods);
  const char* folder = name.starts_with("compose") ? "compose" : "element";
  return fmt::format("general/food/foodObjs/{}/{}.prefab", folder, name);
}

SpritePtr GoodsPicture(GoodsPrefabName goods) {
  const std::string path = GoodsTemplatePath(goods);
  if (!Assets::Exists(path)) return nullptr;
  const std::shared_ptr<Template> food = Template::Load(path);
  // Reads the sprite out of the template's description without spawning the food. The first
  // SpriteRenderer with a sprite path wins, so the order of the components matters.
  for (const Value& component : food->Description()["components"].AsList()) {
    const Value& sprite = component["sprite"];
    if (component["$type"] == Value("SpriteRenderer") && sprite.IsString()) return Sprite::Load(sprite.AsString());
  }
  return nullptr;
}

std::optional<std::string> ShelfTapEvent(int goodsName) {
  // The ranges of GoodsPrefabName, which the analytics count apart.
  struct Range {
    int first, last;
    const char* event;
  };
  // Both ends are included and no two ranges overlap, so their order is free. Together they cover
  // 0 to 137: 112 falls in {110, 113}, while 138 matches nothing and gives no event.
  static constexpr Range kRanges[] = {
      {0, 23, "超市水果蔬菜类的点击次数"},  {117, 127, "超市水果蔬菜类的点击次数"},
      {24, 48, "超市正餐类的点击次数"},     {110, 113, "超市正餐类的点击次数"},
      {88, 99, "超市饮料类的点击次数"},     {100, 109, "超市零食类的点击次数"},
      {114, 116, "超市零食类的点击次数"},   {128, 136, "超市零食类的点击次数"},
      {49, 87, "超市甜点面包类的点击次数"}, {137, 137, "超市甜点面包类的点击次数"},
  };
  for (const Range& range : kRanges) {
    if (goodsName >= range.first && goodsName <= range.last) return range.event;
  }
  return std::nullopt;
}

// The shelf picture

HuoJiaGoodsItem::HuoJiaGoodsItem() { touchDownSoundType = SoundType::clickFoodToCar; }

void HuoJiaGoodsItem::OnLoaded() {
  Base::OnLoaded();
  // A node name that is no GoodsPrefabName leaves the loaded goodsName as it was. This has to come
  // before Start, which picks the picture by it.
  if (const auto named = ParseEnum<GoodsPrefabName>(node().Name())) goodsName = *named;
}

void HuoJiaGoodsItem::Start() {
  Base::Start();
  TakePicture();
  onTouchDown.Add(this, [this] {
    if (const auto event = ShelfTapEvent(static_cast<int>(goodsName))) Platform::LogEvent(*event);
    // Rearms the pull for each touch; without this the item would give one copy and no more.
    isDragged = false;
  });
}

void HuoJiaGoodsItem::TakePicture() {
  if (!theSR) theSR = node().Get<SpriteRenderer>();
  if (!theSR) return;
  theSR->sprite = GoodsPicture(goodsName);
  const bool stocked = theSR->sprite != nullptr;
  theSR->SetEnabled(stocked);
  if (const Ref<BoxCollider> box = node().Get<BoxCollider>()) {
    box->SetEnabled(stocked);
    if (stocked) {
      const Vec2 size = theSR->LocalBounds().Size();
      box->size = size;
      // Lifts the box by half its height, since the picture stands on its pivot: a height of 2
      // gives an offset of 1, covering 0 to 2.
      box->offset = {0, size.y / 2};
    }
  }
}

void HuoJiaGoodsItem::OnTouchDragMoving() {
  if (isDragged || FingerTravel_W() <= kPullDistance) return;
  // Set before the spawn, so one touch makes one attempt, even when that attempt yields nothing.
  isDragged = true;
  ToCreateSth();
}

void HuoJiaGoodsItem::ToCreateSth() {
  if (!theSR || !theSR->sprite) return;
  const GoData made = SpawnManager::CreateObject(kBuyGoodsTemplateId, MyGlobal::activeRoom_Tf(), startTouchPos_W);
  if (!made) return;
  BuyGoodsItem& copy = made.obj->Require<BuyGoodsItem>();
  copy.TakeLookOf(goodsName, *theSR);
  copy.canRebuild = false;
  copy.node().SetActive(true);
  copy.GiveToFinger(fingerId);
  // Comes last, once the copy has taken over this item's fingerId, so that one finger does not go
  // on driving both.
  TouchFrame::RemoveTouchItem_Up(*this, true);
}

// The copy

BuyGoodsItem::BuyGoodsItem() {
  canRebuild = false;
  // Only a cart takes it; held in a hand it could never be paid for.
  hitTitles = {_MyTitleEnum::rock};
  hitCharaTitles.clear();
}

void BuyGoodsItem::Start() {
  Base::Start();
  // After the good's own release, which has put it in a cart if one took it.
  onTouchUp.Add(this, &BuyGoodsItem::VanishUnlessInCart);
}

void BuyGoodsItem::TakeLookOf(GoodsPrefabName name, const SpriteRenderer& shelfPicture) {
  TakeLookOf(name, shelfPicture.sprite);
}

void BuyGoodsItem::TakeLookOf(GoodsPrefabName name, SpritePtr picture) {
  goodsName = name;
  if (!selfSR) selfSR = node().Get<SpriteRenderer>();
  if (!theBox) theBox = node().Get<BoxCollider>();
  if (selfSR) selfSR->sprite = std::move(picture);
  // Measured after the new sprite is in place, so the box fits this good and not the template's.
  // Without a renderer the size falls back to 1 by 1.
  const Vec2 size = selfSR ? selfSR->LocalBounds().Size() : Vec2(1);
  if (theBox) {
    theBox->size = size;
    // The picture's pivot is at its foot.
    theBox->offset = {0, size.y / 2};
  }
  this->size = size;
}

void BuyGoodsItem::VanishUnlessInCart() {
  if (parentVessel) return;
  Platform::LogEvent("商品没有进购物车,需要删除");
  SpawnManager::CreatEffect(EffectBaseIdType::smoke_Food, MyGlobal::Instance().node(), pos());
  SpawnManager::MyDestory(Ref<Node>(node()), true);
}

}  // namespace tt
