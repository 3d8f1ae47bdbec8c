/*
 * Runs four separate toys of one room: a head that wears an earring, a reel of name tiles with its
 * row of shells, a seat that blocks its sitter's hands, and a fish on a looped route. The head and
 * the seat react to goods coming and going, and undo on the way out what they did on the way in.
 * The reel's four knobs all end in Step, which refuses while movingUntil lies ahead and otherwise
 * hands the tiles to MoveTile one by one. A tapped shell reports to its reel, which remembers the
 * picked one.
 */
#include "game/places/make_mermaid_room/workshop_props.h"

#include "engine/core/time.h"

#include <algorithm>
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/characters/humanoid.h"
#include "game/core/audio/sound.h"
#include "game/goods/goods.h"
#include "game/vessels/chara_inside_vessel.h"
#include "game/vessels/hit_sth.h"
#include "game/wardrobe/floor_wear.h"

namespace tt {

DEFINE_TYPE(CharaHeadModel);
DEFINE_TYPE(TevMagicSound);
DEFINE_TYPE(TevSoundItem);
DEFINE_TYPE(TevHideHandVessel);
DEFINE_TYPE(TevFishBg1);

// The earring head

void CharaHeadModel::InitAll() {
  Base::InitAll();
  onChildAdded.Add(this, &Self::OnInGoods);
  onChildRemoved.Add(this, &Self::OnOutGoods);
}

// An earring that is already inside when the data is done goes through the same handler as a fresh
// drop, 0.2 seconds later. The reference is tested again then, since the earring may be gone by
// that time.
void CharaHeadModel::Init_DoneData() {
  Base::Init_DoneData();
  const std::vector<Ref<Goods>> inside = GoodsInside();
  if (inside.empty()) return;
  Tweens::After(*this, kRefreshDelay, [this, first = inside.front()] {
    if (first) OnInGoods(*first);
  });
}

bool CharaHeadModel::CanInVessel(Goods& goods) { return Ref(goods).Is<FloorEarring>() && Base::CanInVessel(goods); }

// The earring is sent to Vec3(0) wherever it was let go, so the drop position has no name here.
void CharaHeadModel::HowDoInVessel(Goods& goods, Vec3) { HitSth::DropAnim_Nomal(goods, Vec3(0), this); }

void CharaHeadModel::OnInGoods(Goods& goods) {
  // In front of the head.
  goods.SetThisSortingOrder(1);
  if (const Ref<Node> card = goods.node().Find("box/di")) card->SetActive(false);
  if (const Ref<FloorEarring> earring = Ref(goods).As<FloorEarring>()) UpdateSkin(earring->skinName, goods);
}

void CharaHeadModel::OnOutGoods(Goods& goods) {
  if (const Ref<Node> card = goods.node().Find("box/di")) card->SetActive(true);
  UpdateSkin("", goods);
}

void CharaHeadModel::UpdateSkin(const std::string& skinName, Ref<Goods> goods) {
  const Ref<FloorEarring> earring = goods.As<FloorEarring>();
  if (!earring) return;
  if (skinName.empty()) return earring->SetInitSp();
  // Keeps what follows the first slash: "a/b" gives "b". Without a slash find returns npos, npos +
  // 1 wraps to 0, and the whole name is used.
  earring->ChangeMbClothes(skinName.substr(skinName.find('/') + 1));
}

namespace {

constexpr float kStepSeconds = 1;
constexpr float kEdgeMargin = 0.1f;
constexpr float kSitDownSeconds = 0.5f;

// A remainder in C++ keeps the sign of the value, so count is added before the second one: -1 of 5
// gives 4, and 5 of 5 gives 0. A count of 0 gives 0 rather than a division by zero.
int Wrap(int value, int count) { return count == 0 ? 0 : ((value % count) + count) % count; }

}  // namespace

// The name reel

void TevMagicSound::Start() {
  lu->onClick.Add(this, &Self::LuClick);
  ld->onClick.Add(this, &Self::LdClick);
  ru->onClick.Add(this, &Self::RuClick);
  rd->onClick.Add(this, &Self::RdClick);
}

bool TevMagicSound::IsMoving() const { return Time::Now() < movingUntil; }

void TevMagicSound::Step(Column& column, const Names& names, int& shown, bool isDown) {
  if (IsMoving() || column.empty()) return;
  const int count = static_cast<int>(names.size());
  shown = Wrap(shown + (isDown ? -1 : 1), count);
  const float top = uppos->LocalPosition().y, bottom = downpos->LocalPosition().y;
  // A tile takes a new name only where it leaves the window, so that the names never jump in sight.
  bool hasRoom = true;
  for (const Ref<Node>& tile : column) {
    const float y = tile->LocalPosition().y;
    // Going down needs the place above the window free, going up the place at its lower edge. A
    // tile already waiting there slides in with the name it has.
    if (isDown ? y > top + kEdgeMargin : y <= bottom) hasRoom = false;
  }
  // The name fetched lies one beyond the one now shown: with five names and shown at 1, a step
  // down makes shown 0 and fetches names[4]. It stays null when there is no room or no name, and
  // then MoveTile slides the tiles without a jump.
  const std::shared_ptr<Sprite> incoming =
      hasRoom && count > 0 ? names[Wrap(shown + (isDown ? -1 : 1), count)] : std::shared_ptr<Sprite>();
  // Lasts exactly as long as the slide in MoveTile; a shorter lock would let a step start from
  // tiles that are still between two places.
  movingUntil = Time::Now() + kStepSeconds;
  PlaySound(spinSound);
  for (const Ref<Node>& tile : column) MoveTile(*tile, incoming, isDown);
}

void TevMagicSound::MoveTile(Node& tile, const std::shared_ptr<Sprite>& name, bool isDown) {
  const float top = uppos->LocalPosition().y, bottom = downpos->LocalPosition().y;
  Vec3 at = tile.LocalPosition();
  const bool wraps = name && (isDown ? at.y <= bottom + kEdgeMargin : at.y > top + kEdgeMargin);
  if (wraps) {
    // The jump ends one step before the resting place, because the slide below still follows. With
    // a step of 0.5813, a tile going down is set at top + 0.5813 and rests at top; one going up is
    // set at bottom and rests at bottom + 0.5813.
    at.y = isDown ? top + updistance : bottom;
    tile.SetLocalPosition(at);
    tile.Require<SpriteRenderer>().sprite = name;
  }
  Tweens::LocalMoveY(tile, at.y + (isDown ? -updistance : updistance), kStepSeconds);
}

void TevMagicSound::Select(TevSoundItem& item) {
  // The old mark goes before the new one is set, so that picking the same shell twice leaves it
  // marked.
  if (target) target->SetPicked(false);
  target = item;
  item.SetPicked(true);
}

void TevSoundItem::InitAll() {
  Base::InitAll();
  onClick.Add(this, &Self::Click);
}

void TevSoundItem::Click() {
  if (magicSound) magicSound->Select(*this);
  Tweens::PunchScale(node(), Vec3(0.15f), 0.3f);
}

void TevSoundItem::SetPicked(bool picked) {
  if (bg) bg->SetActive(picked);
}

// The seat that keeps hands still

void TevHideHandVessel::InitAll() {
  Base::InitAll();
  onChildAddedFin.Add(this, &Self::ChildAdd);
}

void TevHideHandVessel::ChildAdd(Goods& goods) { StartRoutine(HoldHands(goods)); }

Task TevHideHandVessel::HoldHands(Ref<Goods> goods) {
  // Once she has sat down: sitting sets her hands as the chair's motion wants them, and this comes after.
  co_await Seconds(kSitDownSeconds);
  // She may have left during the wait. OutVessel has then freed her hands already, and blocking
  // them now would leave them blocked away from the seat.
  if (goods && std::ranges::count(childGoodss, goods) > 0) SetHandsFree(*goods, false);
}

bool TevHideHandVessel::InitInVessel(Goods& goods) {
  const bool taken = Base::InitInVessel(goods);
  // No wait here, unlike HoldHands; goods that the base refuses keep their hands as they were.
  if (taken) SetHandsFree(goods, false);
  return taken;
}

void TevHideHandVessel::OutVessel(Goods& goods) {
  Base::OutVessel(goods);
  SetHandsFree(goods, true);
}

void TevHideHandVessel::OnCollect() {
  const std::vector<Ref<Goods>> inside = GoodsInside();
  // Comes before the base collects the seat, so that the sitter does not go on with blocked hands.
  if (!inside.empty() && inside.front()) SetHandsFree(*inside.front(), true);
  onChildAddedFin.Remove(this, &Self::ChildAdd);
  Base::OnCollect();
}

void TevHideHandVessel::SetHandsFree(Goods& goods, bool free) const {
  if (needhidehand) return;
  const Ref<Humanoid> character = goods.node().Get<Humanoid>();
  if (!character) return;
  for (const Ref<CharaInsideVessel>& hand : character->SlotsOf(_MyTitleEnum::characters_hand)) {
    if (hand) hand->SetVesselCanUse(free);
  }
}

// The fish that swim about

void TevFishBg1::Start() {
  // Move starts at index 1 and takes remainders by the size, so it needs a second point to swim
  // to.
  if (point.size() >= 2) StartRoutine(Move());
}

Task TevFishBg1::Move() {
  for (size_t index = 1;; index = (index + 1) % point.size()) {
    if (index == 0) {
      // The way back is a jump, not a swim: with three points the fish swims to 1, then 2, is set
      // on 0, and swims to 1 again.
      node().SetPosition(point.front()->Position());
      continue;
    }
    co_await Tweens::Move(node(), point[index]->Position(), speed);
  }
}

}  // namespace tt
