/*
 * Sorts garments onto hangers by words found in the node's name and in the garment's skin name.
 * CanInVessel asks Takes before the base class has its say, and InVessel clears the hangers that
 * clash before the base class hangs the garment.
 */
#include "game/props/outfit_hangers.h"

#include "game/touch/touch_sign.h"
#include "game/wardrobe/floor_clothes.h"

namespace tt {

DEFINE_TYPE(YijiaVessel_shangyi);

namespace {

bool Has(std::string_view text, std::string_view word) { return text.find(word) != std::string_view::npos; }

/// The category before the first slash, and the name after it; a name without a slash has no second part.
std::string_view FirstPart(std::string_view skin) { return skin.substr(0, skin.find('/')); }
std::string_view SecondPart(std::string_view skin) {
  const size_t slash = skin.find('/');
  return slash == std::string_view::npos ? std::string_view() : skin.substr(slash + 1);
}

}  // namespace

// The first word found decides, and a name with none of them gives None, which takes no garment at
// all.
YijiaVessel_shangyi::Kind YijiaVessel_shangyi::KindOf(std::string_view nodeName) {
  if (Has(nodeName, "shangyi")) return Kind::Top;
  if (Has(nodeName, "xiayi")) return Kind::Bottom;
  if (Has(nodeName, "lianyi")) return Kind::Dress;
  return Kind::None;
}

bool YijiaVessel_shangyi::Takes(Kind kind, std::string_view skin, bool designed) {
  const std::string_view first = FirstPart(skin), second = SecondPart(skin);
  switch (kind) {
    case Kind::Top:
      if (Has(first, "shangyi")) return true;
      if (Has(skin, "kapibala") && (Has(second, "sy") || Has(second, "jnT"))) return true;
      return Has(skin, "morenyifus");
    case Kind::Bottom:
      return Has(first, "xiayi") || Has(skin, "morenyifux");
    case Kind::Dress:
      if (Has(first, "lianyi") || Has(second, "yongyi")) return true;
      // The plain default outfit counts as a dress, but its top and bottom do not: "morenyifu/a"
      // passes here, while "morenyifu/morenyifus1" is left to the top hanger.
      if (first == "morenyifu" && !Has(skin, "morenyifus") && !Has(skin, "morenyifux")) return true;
      return designed;
    case Kind::None:
      break;
  }
  return false;
}

bool YijiaVessel_shangyi::CanInVessel(Goods& goods) {
  const Ref<FloorClothes> garment = Ref(goods).As<FloorClothes>();
  return garment && Takes(KindOf(node().Name()), garment->skinName, garment->isDIYClothes()) &&
         Base::CanInVessel(goods);
}

void YijiaVessel_shangyi::InVessel(Goods& goods, Vec3 dropPos) {
  const Ref<FloorClothes> garment = Ref(goods).As<FloorClothes>();
  // A garment without a skin name pushes nothing off the other hangers.
  if (garment && !garment->skinName.empty()) {
    if (KindOf(node().Name()) == Kind::Dress) {
      DropFrom("yijiaClothes_Chara_shangyi");
      DropFrom("yijiaClothes_Chara_xiayi");
    } else {
      DropFrom("yijiaClothes_Chara_lianyi");
    }
  }
  // The hanger pushes off what hung on it before.
  Base::InVessel(goods, dropPos);
}

// A missing rack, hanger or slot, or an empty slot, ends this quietly, so a rack need not have all
// three hangers.
void YijiaVessel_shangyi::DropFrom(std::string_view hangerName) {
  const Ref<Node> rack = node().Parent();
  const Ref<Node> hanger = rack ? rack->Find(hangerName) : nullptr;
  const Ref<WardrobeClothes_CharaLike> slot = hanger ? hanger->Get<WardrobeClothes_CharaLike>() : nullptr;
  if (slot && !slot->skinName.empty()) slot->CreatFloorClothes(slot->skinName, kNoFinger);
}

}  // namespace tt
