/*
 * Seats and standing places that shape how a character stays in them: where it sits, which way it
 * faces, what its hands may do and which motions it is offered. Most of the work hangs on the
 * vessel's hooks for adding, removing and rebuilding goods, and what is switched on at arrival is
 * taken back at removal. The helpers at the top accept any goods and do nothing for those without
 * the needed interface. The stove and the fish tank also clean up when they are deleted.
 */
#include "game/props/home/home_seats.h"

#include "game/characters/baby.h"
#include "game/characters/humanoid.h"
#include "game/core/util/anim_names.h"
#include "game/goods/bag_ban_goods.h"
#include "game/vessels/hand_slot.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(Qob_SingleChair);
DEFINE_TYPE(Furn_ChairAndBaby);
DEFINE_TYPE(Qob_PianoChiar);
DEFINE_TYPE(Qob_NormolGuiTaiVessel);
DEFINE_TYPE(Vessel_zaotai);
DEFINE_TYPE(TevYugang);

namespace {

/// A sitter facing right, on a chair that leaves its facing, sits here on the point.
constexpr float kFacingRightSeatX = 0.89f;
constexpr int kChildCharacterId = 1053;
constexpr float kChildRaise = 0.35f, kChildBackShift = 0.15f;
constexpr std::string_view kSeatPoint = "charaPoint";
// The points of a seat for characters and babies are drawn in front of what the room holds, each before the last.
constexpr int kFirstPointOrder = 10000, kPointOrderStep = 10;
constexpr std::string_view kPianoMotions[] = {"zuozhe/zuo_tanqin", "Athird/gangqin_tanqin", "Athird/gangqin_luantan"};

// Gives 0 for goods that have no facing, the same value that TurnTo takes as leaving the facing
// alone.
int FacingOf(Goods& goods) {
  const auto facing = Ref(goods).As<ITownsperson>().As<IToward>();
  return facing ? facing->GetNowToward() : 0;
}

void TurnTo(Goods& goods, int toward) {
  if (toward == 0) return;
  if (const auto facing = Ref(goods).As<ITownsperson>().As<IToward>()) facing->SwitchToward(toward);
}

/// Whether each hand may swap what it holds for what it is given next.
void LetHandsSwap(Goods& goods, bool canSwap) {
  const auto hands = Ref(goods).As<ITownsperson>().As<IBothHand>();
  if (!hands) return;
  // Either hand may be unset, so each is tested.
  for (const Ref<CharaHandVessel>& hand : {hands->rHandVessel, hands->lHandVessel}) {
    if (hand) hand->canOverride = canSwap;
  }
}

}  // namespace

// The single chair

Vec3 Qob_SingleChair::SpotOnPoint(Goods& sitter) {
  // The shifts add up. On a chair with charaTowards 0, a sitter facing right sits at x 0.89; if it
  // is character 1053, it sits at x 0.74 and y 0.35. Where the chair sets the facing, the same
  // child sits at x -0.15.
  const int facing = FacingOf(sitter);
  Vec3 spot(0);
  if (charaTowards == 0 && facing >= kFacingRight) spot.x = kFacingRightSeatX;
  if (sitter.saveEntity().id().baseId == kChildCharacterId) {
    spot.y += kChildRaise;
    if (facing == kFacingRight) spot.x -= kChildBackShift;
    if (facing == kFacingLeft) spot.x += kChildBackShift;
  }
  return spot;
}

// The seat for characters and babies

void Furn_ChairAndBaby::InitAll() {
  Base::InitAll();
  int order = kFirstPointOrder;
  for (Node* child : node().Children()) {
    if (child->Name() == kSeatPoint) {
      // Follows the order of the children: the first charaPoint gets 10000, the second 10010, the
      // third 10020. Children with other names take no number.
      child->GetOrAdd<SortingGroup>().sortingOrder = std::exchange(order, order + kPointOrderStep);
    }
  }
}

bool Furn_ChairAndBaby::CanInVessel(Goods& goods) {
  return goods.node().Get<Ho_Baby>() || goods.node().Get<Humanoid>();
}

// The piano stool

void Qob_PianoChiar::InitAll() {
  Base::InitAll();
  ShowPlaying(false);
  onPlayAnim.Add(this, &Qob_PianoChiar::OnPlayInterAnim);
  // Hides the show when the sitter leaves, whether or not the motion's end event came.
  onChildRemoved.Add(this, [this](Goods&) { ShowPlaying(false); });
}

void Qob_PianoChiar::OnPlayInterAnim(const std::string& animName, const std::string& eventName) {
  // Other motions send the same start and end events, and must not switch the show.
  if (std::ranges::find(kPianoMotions, animName) == std::end(kPianoMotions)) return;
  if (eventName == kMotionStart) ShowPlaying(true);
  if (eventName == kMotionEnd) ShowPlaying(false);
}

void Qob_PianoChiar::ShowPlaying(bool isPlaying) {
  for (const Ref<Node>& show : {yuSpine, yinfu}) {
    if (show) show->SetActive(isPlaying);
  }
}

// The counter

void Qob_NormolGuiTaiVessel::OnChildAdded(Goods& goods) {
  TurnTo(goods, charaTowards);
  LetHandsSwap(goods, false);
  // A counter with interType none still turns its guest and holds its hands, but offers no
  // motions.
  if (interType != InterType::none) OfferMotions(goods);
}

void Qob_NormolGuiTaiVessel::OnChildRemoved(Goods& goods) {
  LetHandsSwap(goods, true);
  if (interType == InterType::none) return;
  // The cast to a reference throws for other goods, so this needs WithdrawMotions to answer true
  // for an ITownsperson only.
  if (WithdrawMotions(goods, CharaAnimType::moren))
    dynamic_cast<ITownsperson&>(goods).PlayAnim(CharaAnimType::moren, true);
}

bool Qob_NormolGuiTaiVessel::InitInVessel(Goods& goods) {
  // Set again for a restored guest; the turn and the offer of motions from OnChildAdded are not
  // repeated here.
  LetHandsSwap(goods, false);
  // The character's own record brings back what it was doing here.
  return Vessel::InitInVessel(goods);
}

// The stove

void Vessel_zaotai::InitAll() {
  Base::InitAll();
  // The search starts at the parent, so Goods on the stove's own node are not taken for the
  // furniture.
  furniture = node().Parent() ? node().Parent()->GetAbove<Goods>() : nullptr;
  if (furniture) furniture->onTouchDown.Add(this, &Vessel_zaotai::SendCooksAway);
}

void Vessel_zaotai::OnDele() {
  // The furniture is an object of its own and may outlive the stove, so the listener must be taken
  // off it.
  if (furniture) furniture->onTouchDown.Remove(this, &Vessel_zaotai::SendCooksAway);
  Base::OnDele();
}

void Vessel_zaotai::OnChildRemoved(Goods& goods) { WithdrawMotions(goods, CharaAnimType::moren); }

void Vessel_zaotai::SendCooksAway() {
  for (const Ref<Goods>& goods : GoodsInside()) {
    // Passes over anything that is not a townsperson or no longer hangs directly under this node.
    if (!goods || !goods.Is<ITownsperson>() || goods->node().Parent() != &node()) continue;
    goods->OutVessel(true);
    dynamic_cast<ITownsperson&>(*goods).PlayAnim(CharaAnimType::moren, true);
    // Comes last, when the cook has left this vessel and is back in its moren motion.
    goods->HitVessel();
  }
}

// The fish tank

bool TevYugang::CanInVessel(Goods& goods) {
  return (goods.node().Get<Ho_Baby>() || goods.node().Get<Humanoid>()) && Base::CanInVessel(goods);
}

void TevYugang::HowDoInVessel(Goods& goods, Vec3 dropPos) {
  // Only a baby gets the special handling; a Humanoid goes in as the base places it.
  if (!goods.node().Get<Ho_Baby>()) return Base::HowDoInVessel(goods, dropPos);
  // With no ease the baby floats where it was let go.
  if (putInEase != Ease::Unset && babypoint) HitSth::DropAnim_Nomal(goods, babypoint->LocalPosition(), this);
}

// Goes straight to Vessel, past the direct base's own handling of a rebuild.
bool TevYugang::InitInVessel(Goods& goods) { return Vessel::InitInVessel(goods); }

void TevYugang::OnChildRemoved(Goods& goods) { WithdrawMotions(goods, CharaAnimType::moren); }

void TevYugang::BackScene(BagBanGoods_Back& goods) { InVessel(goods); }

void TevYugang::OnDele() {
  for (const Ref<Goods>& goods : GoodsInside()) {
    // Runs before the base's deletion, while the guests still hang here, and names no motion to
    // follow.
    if (goods && goods->node().Parent() == &node()) WithdrawMotions(*goods);
  }
  Base::OnDele();
}

}  // namespace tt
