/*
 * Decides what a character's body, back and fairy perch accept, and how each thing settles there.
 * On the body, clothes and shoes are consumed and passed to the wearer as a skin change, while
 * other wearables stay as children: they are admitted, push off others of their kind, are posed,
 * and dress the owner a frame later. Wings replace the pair already worn and slide into place. The
 * perch is built on demand below its owner and leaves a fairy where it is.
 */
#include "game/vessels/body_slots.h"

#include "engine/physics/collider.h"
#include "game/core/enums/sound_type.h"
#include "game/goods/goods.h"
#include "game/vessels/hit_sth.h"
#include "game/vessels/slot_owner.h"

namespace tt {

DEFINE_TYPE(CharaBodyVessel);
DEFINE_TYPE(CharaWingVessel);
DEFINE_TYPE(CharaPetFairyVessel);

namespace {

/// Shoes are offered to a point this far above the feet, and a bag spills as far below them.
constexpr float kAnkle = 0.2f;
/// How far the middle of a garment may be from the chest.
constexpr Vec2 kGarmentReach{0.5f, 1.5f};

// Points on the border are outside, unlike a plain Contains that may count them in.
bool StrictlyInside(Vec2 point, const Rect& area) {
  return glm::all(glm::greaterThan(point, area.min)) && glm::all(glm::lessThan(point, area.max));
}

constexpr Vec3 kNecklaceSpot{0, -0.2f, -0.2f}, kBagSpot{0, -0.07f, -0.15f};
constexpr Vec3 kRightLimbSpot{0.29f, -0.29f, -0.2f}, kLeftLimbSpot{-0.5f, -0.29f, -0.2f};
constexpr float kLimbDegrees = 35;

constexpr int kWingOrder = 30;
constexpr float kWingDepth = 0.05f;
constexpr Vec2 kOldWingsDrop{0.5f, 0.1f};

constexpr std::string_view kPerchName = "petFairyVessel";
constexpr Vec2 kPerchSize{2, 2.68f};
constexpr int kPerchOrder = 60;

}  // namespace

// The body

CharaBodyVessel::CharaBodyVessel() {
  Mytitle = _MyTitleEnum::characters_body;
  howDoWenSetFull = SetFull::useGroundLine;
}

Node& CharaBodyVessel::HitPointTf() {
  if (!hitPoint) hitPoint = node().FindDeep("HitBodyPoint");
  return Base::HitPointTf();
}

bool CharaBodyVessel::CanInVessel(Goods& goods) {
  if (!IsUsable() || !dynamic_cast<IWearable*>(&goods) || IsWornAs(goods, WornAs::kEarring)) return false;
  if (!takesGarments && (IsWornAs(goods, WornAs::kClothes) || IsWornAs(goods, WornAs::kShoes))) return false;
  const std::optional<Rect> carried = dynamic_cast<IWearable&>(goods).CarriedBounds();
  if (IsWornAs(goods, WornAs::kShoes)) {
    // Shoes are judged at the owner's feet and not at the chest: their collider must cover the
    // ankle or have its middle near enough, or the carried picture must contain it.
    const Vec2 ankle = Vec2(insideVesselPar()->OwnerNode().Position()) + Vec2(0, kAnkle);
    return IsWithin(goods, ankle, HitSth::hitCharaVesselDis(_MyTitleEnum::characters_hand)) ||
           (carried && carried->Contains(ankle));
  }
  // The reach is doubled because it is a half size: the area is 1 wide and 3 high, centred on the
  // hit point.
  const Rect body = Rect::FromCenter(HitPointTf().Position(), 2.f * kGarmentReach);
  // The position is taken as the foot of the goods, so half the collider's height is added to get
  // its middle.
  const Vec2 middle = Vec2(goods.pos()) + Vec2(0, goods.this_Coll2D()->Bounds().Extents().y);
  if (StrictlyInside(middle, body)) return true;
  // Measuring from the folded garment alone, as the rule goes, misses a child who aims what she sees, or puts her
  // finger on the chest: the garment unfolds far larger than it lies, and is held up and beside the finger. So the
  // body takes it as well wherever the picture she carries overlaps it, unless she let it go where a hand holds it.
  return carried && carried->Overlaps(body) && !AHandWouldHold(goods);
}

bool CharaBodyVessel::AHandWouldHold(Goods& goods) {
  const Ref<ICharaInsideVesselPar> owner = insideVesselPar();
  if (!owner || !Contains(goods.hitCharaTitles, _MyTitleEnum::characters_hand)) return false;
  // The hand's own test is asked, so a hand that is inactive, or holds something it may not swap,
  // leaves the garment to the body.
  return std::ranges::any_of(owner->SlotsOf(_MyTitleEnum::characters_hand), [&](const auto& hand) {
    return hand && hand->node().ActiveInHierarchy() && hand->CanInVessel(goods);
  });
}

void CharaBodyVessel::InVessel(Goods& goods, Vec3 dropPos) {
  // The reference cast throws for anything that is not an IWearable, so CanInVessel must have
  // accepted the goods first.
  const auto& wearable = dynamic_cast<IWearable&>(goods);
  const WornAs kind = wearable.GetWornAs();
  TakeFromItsVessel(goods);
  // Pockets are emptied before the goods is put on or thrown away; otherwise their contents would
  // go with a garment into the trash.
  Unpack(goods);
  if (kind == WornAs::kClothes || kind == WornAs::kShoes) {
    // A garment is announced as added but never listed as a child, since it ends in the trash at
    // once.
    onChildAdded(goods);
    if (const auto wearer = OwnerAs<ITownsperson>()) wearer->ChangeClothes(wearable.partType, wearable.skinName, false);
    return goods.InTrash();
  }

  onChildAdded_B(goods);
  Admit(goods);
  goods.onInVessel(*this);
  onChildAdded(goods);
  // A listener of the events above may have moved the goods on; posing it here would then pull at
  // something another vessel owns.
  if (goods.parentVessel.get() != this) return;
  // Limbs are the exception to one of a kind, so a left and a right one can be worn together.
  if (kind != WornAs::kLimb) {
    for (const Ref<Goods>& pushedOff : TakeOffOthers(goods, kind)) DropAside(*pushedOff, kPushOffDistance);
  }
  HowDoInVessel(goods, dropPos);
  DressNextFrame(goods);
}

void CharaBodyVessel::Unpack(Goods& goods) {
  for (const Ref<Vessel>& pocket : goods.childVessel) {
    for (const Ref<Goods>& packed : pocket->GoodsInside()) {
      if (!packed) continue;
      packed->OutVessel(false);
      DropBesideOwner(*packed, {0, -kAnkle});
    }
  }
}

bool CharaBodyVessel::InitInVessel(Goods& goods) {
  if (!Base::InitInVessel(goods)) return false;
  HowDoInVessel(goods, goods.pos());
  // Finishing the slide at once puts the goods in its final spot instead of letting it drift there
  // when the place opens.
  goods.move_Tween.Complete();
  return true;
}

void CharaBodyVessel::HowDoInVessel(Goods& goods, Vec3 dropPos) {
  if (IsWornAs(goods, WornAs::kNecklace)) return Conceal(goods, kNecklaceSpot);
  if (IsWornAs(goods, WornAs::kBag)) return Conceal(goods, kBagSpot);
  if (!IsWornAs(goods, WornAs::kLimb)) return Base::HowDoInVessel(goods, dropPos);

  const auto isNamed = [&](std::string_view limb) {
    return dynamic_cast<IWearable&>(goods).skinName.find(limb) != std::string::npos;
  };
  if (isNamed("jiazhi3")) return Conceal(goods, kRightLimbSpot, -kLimbDegrees);
  if (isNamed("jiazhi2") || isNamed("jiazhi4")) return Conceal(goods, kLeftLimbSpot, kLimbDegrees);
  // A limb with none of these names in its skin sits at the slot's origin, unturned.
  Conceal(goods, Vec3(0));
}

// The wings

CharaWingVessel::CharaWingVessel() {
  Mytitle = _MyTitleEnum::characters_Wing;
  maxCount = 1;
  howDoWenSetFull = SetFull::useGroundLine;
  onlyInclude = true;
}

void CharaWingVessel::InVessel(Goods& goods, Vec3) {
  TakeFromItsVessel(goods);
  if (const Ref<Goods> oldPair = PutInSth(goods)) {
    // The seat has to be listed before the drop looks for a landing place.
    SpareOwnersSeat(*oldPair);
    DropAside(*oldPair, kOldWingsDrop.x, kOldWingsDrop.y);
  }
  PlaySound(SoundType::wearWing);
  goods.SetThisSortingOrder(kWingOrder);
  const Ref<Node> point = goods.node().Find("Point");
  // Moving by the negative of Point brings Point itself onto the slot: with Point at (0.1, 0.4)
  // the pair goes to (-0.1, -0.4). Wings without a Point are centred by their own origin.
  SlideTo(goods, {point ? -Vec2(point->LocalPosition()) : Vec2(0), kWingDepth});
}

// The perch

CharaPetFairyVessel::CharaPetFairyVessel() {
  Mytitle = _MyTitleEnum::petFairy;
  maxCount = 1;
  canOverride = false;
  onlyInclude = true;
}

CharaPetFairyVessel& CharaPetFairyVessel::AddFairyVessel(Goods& owner) {
  // The perch is recognised by its name, so repeated calls return the same one; renaming the node
  // would lead to a second perch.
  if (const Ref<Node> existing = owner.node().Find(kPerchName)) return existing->Require<CharaPetFairyVessel>();
  Node& perch = Node::Create(std::string(kPerchName), owner.node());
  BoxCollider& area = perch.Add<BoxCollider>();
  area.size = kPerchSize;
  // Half the height as offset makes the touch area start at the perch's origin and reach 2.68
  // upwards.
  area.offset = {0, kPerchSize.y / 2};
  perch.Add<SortingGroup>().sortingOrder = kPerchOrder;
  return perch.Add<CharaPetFairyVessel>();
}

// Only the depth is reset, and no tween is started.
void CharaPetFairyVessel::HowDoInVessel(Goods& goods, Vec3) { goods.SetLocalPos({Vec2(goods.localPos()), 0}); }

}  // namespace tt
