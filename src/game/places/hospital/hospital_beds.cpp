/*
 * Runs two kinds of hospital bed and the collider area on which treatment tools are dropped. A
 * patient bed takes an Orc, moves her to its lay spot, and once that move ends raises the tool
 * board and shows the request she carries or makes a new one. A residents' bed takes a Character
 * or a Ho_Baby, poses the sleeper by kind and registers itself as a trigger on her. Both share one
 * pattern: InitAll subscribes to the vessel's events, and HowDoInVessel fires onChildAddedFin when
 * its tween completes. A rebuilt place goes through InitInVessel instead, without a tween.
 */
#include "game/places/hospital/hospital_beds.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "game/characters/baby.h"
#include "game/characters/character.h"
#include "game/characters/character_prop_data.h"
#include "game/characters/orc.h"
#include "game/core/util/anim_names.h"
#include "game/goods/food.h"
#include "game/goods/toys.h"
#include "game/places/hospital/hospital_room.h"
#include "game/services/analytics.h"
#include "game/touch/my_global.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(Qob_BingChuangHitTar);
DEFINE_TYPE(Qob_HospitalBedVessel);
DEFINE_TYPE(HospitalBedVessel);

namespace {

using enum CharacterRequestType;

// A baby in a residents' bed rests as ever, but looks about her, a little afraid of the place.
constexpr const char* kBabyRest = "moren";
constexpr const char* kBabyInBed = "biaoqing/haipa";

// Null for goods of another kind, so callers use the result as the type test too.
Ref<Orc> AsOrc(Goods& goods) { return Ref(goods).As<Orc>(); }

}  // namespace

// The tools' drop area

Ref<Collider> Qob_BingChuangHitTar::HitColl2D() {
  // Looked up on first use and kept. While the node has no collider, col stays null and the next
  // call looks again.
  if (!col) col = node().Get<Collider>();
  return col;
}

// The patient bed

Qob_HospitalBedVessel::Qob_HospitalBedVessel() {
  Mytitle = _MyTitleEnum::justCharacter;
  maxCount = 1;
  // With one point, LaySpot and LayAngles read the node's first child, so the bed's node needs
  // that child.
  pointCount = 1;
  onlyInclude = true;
}

void Qob_HospitalBedVessel::InitAll() {
  Base::InitAll();
  onChildAdded.Add(this, &Qob_HospitalBedVessel::OnChildAdded);
  onChildAddedFin.Add(this, &Qob_HospitalBedVessel::OnChildAddedFin);
  onChildRemoved.Add(this, &Qob_HospitalBedVessel::OnChildRemoved);
}

Ref<HospitalRoomBase> Qob_HospitalBedVessel::Room() {
  // Kept once found. With no active room, or one without a HospitalRoomBase, this returns null and
  // the next call tries again, so callers must test the result.
  if (!theRoom) {
    if (const Ref<Node> place = MyGlobal::activeRoom_Tf()) theRoom = place->Get<HospitalRoomBase>();
  }
  return theRoom;
}

bool Qob_HospitalBedVessel::CanInVessel(Goods& goods) { return AsOrc(goods) && Base::CanInVessel(goods); }

bool Qob_HospitalBedVessel::IsAsking(const Orc& visitor) {
  // Reads the sickness stored in her data, not the request now on show, which is how a rebuilt bed
  // still knows what she wants.
  const CharacterRequestType sick = visitor.dataSource().propData.sick;
  return IsSickness(sick) || IsPatientsWish(sick);
}

std::vector<CharacterRequestType> Qob_HospitalBedVessel::GetAskList() {
  std::vector<CharacterRequestType> wishes;
  const Ref<Node> place = MyGlobal::activeRoom_Tf();
  if (!place) return wishes;
  // Food adds a single Hospital_Eat however much there is, and it always comes first. Toys follow
  // in the order found, and the search through wishes drops repeats: food plus two toys matching
  // Hospital_Toy2 give {Hospital_Eat, Hospital_Toy2}.
  if (!place->GetAllBelow<Food>(Search::All).empty()) wishes.push_back(Hospital_Eat);
  for (const Ref<Toys>& toy : place->GetAllBelow<Toys>(Search::All)) {
    const int baseId = toy->saveEntity().id().baseId;
    for (const CharacterRequestType wish : {Hospital_Toy1, Hospital_Toy2, Hospital_Toy3}) {
      if (WishedToyId(wish) == baseId && std::ranges::find(wishes, wish) == wishes.end()) wishes.push_back(wish);
    }
  }
  return wishes;
}

void Qob_HospitalBedVessel::RandomCreateAskFun(Orc& visitor) {
  // The comparison is strict: a health of 98 goes straight to None, while 99 may get a wish. A
  // healthy visitor in a place with nothing to wish for ends at None as well.
  if (visitor.dataSource().propData.health > kHealthOfTheSick) {
    const std::vector<CharacterRequestType> wishes = GetAskList();
    if (!wishes.empty()) return visitor.requestData().CreateReqSickRightNow(Random::Pick(wishes));
  }
  visitor.requestData().CreateReqSickRightNow(None);
}

Vec3 Qob_HospitalBedVessel::LaySpot() const { return pointCount == 1 ? node().Child(0).LocalPosition() : Vec3(0); }

Vec3 Qob_HospitalBedVessel::LayAngles() const { return pointCount == 1 ? node().Child(0).LocalAngles() : Vec3(0); }

void Qob_HospitalBedVessel::OnChildAdded(Goods& goods) {
  const Ref<Orc> visitor = AsOrc(goods);
  if (!visitor) return;
  MyFlurry::LogEvent("医院病床放人的次数");
  // Locked as soon as she is added, before she has landed and Ask runs.
  // HospitalRoomBase::EndTreatment unlocks it after a completed treatment.
  visitor->requestData().SetLocked(true);
  visitor->SwitchToward(kFacingRight);
}

void Qob_HospitalBedVessel::HowDoInVessel(Goods& goods, Vec3) {
  goods.KillMoveTweens();
  // The tween heads for the spot SortingGoods returns, not for the bare LaySpot. Where she was
  // dropped plays no part.
  const Vec3 spot = HitSth::SortingGoods(this, LaySpot(), goods);
  // The callback runs 0.3 seconds later, after this call has returned, so it holds its own Ref to
  // the goods.
  goods.move_Tween =
      Tweens::LocalMove(goods.node(), spot, kLieDownSeconds).OnComplete(this, [this, goods = Ref(goods)] {
        onChildAddedFin(*goods);
      });
  goods.rotateTween = Tweens::LocalRotate(goods.node(), LayAngles(), kLieDownSeconds);
}

void Qob_HospitalBedVessel::SettleAsAuthored(Goods& goods) {
  goods.SetLocalPos(HitSth::SortingGoods(this, LaySpot(), goods));
  goods.SetLocalAngle(LayAngles());
}

void Qob_HospitalBedVessel::OnChildAddedFin(Goods& goods) {
  if (const Ref<Orc> visitor = AsOrc(goods)) Ask(*visitor);
}

void Qob_HospitalBedVessel::Ask(Orc& visitor) {
  // ShowTool does nothing when the board is already up, so Ask may run repeatedly for the same
  // visitor.
  if (const Ref<HospitalRoomBase> room = Room(); room && room->theTool) room->theTool->ShowTool();
  // A new request is left unlocked at a rebuild, as its bubble then comes and goes as any other.
  if (!IsAsking(visitor)) return RandomCreateAskFun(visitor);
  const CharacterRequestType sick = visitor.dataSource().propData.sick;
  visitor.requestData().SetLocked(true);
  visitor.requestData().ShowSpecialReq(sick);
  // A wish gets its bubble only; the sick animation is for real sicknesses.
  if (IsSickness(sick)) visitor.PlaySickAnimaFun();
}

bool Qob_HospitalBedVessel::InitInVessel(Goods& goods) {
  // Taken in first, since entering a vessel frees her request; then shown as she was left, board and all, with no
  // tween.
  const bool isIn = Base::InitInVessel(goods);
  if (const Ref<Orc> visitor = AsOrc(goods); visitor && isIn) {
    visitor->SwitchToward(kFacingRight);
    Ask(*visitor);
  }
  return isIn;
}

void Qob_HospitalBedVessel::ShowAgain() {
  for (const Ref<Goods>& goods : GoodsInside()) {
    // Visitors who carry no request are passed over, since Ask would make a new one for them.
    if (const Ref<Orc> visitor = AsOrc(*goods); visitor && IsAsking(*visitor)) Ask(*visitor);
  }
}

void Qob_HospitalBedVessel::OnChildRemoved(Goods& goods) {
  if (const Ref<Orc> visitor = AsOrc(goods)) visitor->PlayAndSetDefault(CharaAnimType::moren);
  // Leaving keeps her request locked: only a finished treatment frees it.
  if (const Ref<HospitalRoomBase> room = Room()) room->JudgeToolFun();
}

// The residents' bed

HospitalBedVessel::HospitalBedVessel() {
  interType = InterType::bed;
  Mytitle = _MyTitleEnum::rock;
  pointCount = 1;
  maxCount = 1;
}

void HospitalBedVessel::InitAll() {
  Base::InitAll();
  childPos = node().FindDeep("childPos");
  badyPos = node().FindDeep("badyPos");
  onChildAdded.Add(this, &HospitalBedVessel::OnChildAdded);
  onChildRemoved.Add(this, &HospitalBedVessel::OnChildRemoved);
  // A baby let go goes back to her rest as the finger leaves, after the bed has posed her: she looks about her again
  // once she has landed.
  onChildAddedFin.Add(this, [](Goods& goods) {
    if (const Ref<Ho_Baby> baby = Ref(goods).As<Ho_Baby>()) baby->PlayAnim(kBabyInBed, true);
  });
}

bool HospitalBedVessel::CanInVessel(Goods& goods) {
  const Ref<Goods> sleeper(goods);
  return (sleeper.Is<Character>() || sleeper.Is<Ho_Baby>()) && Base::CanInVessel(goods);
}

bool HospitalBedVessel::LieDown(Goods& goods) {
  // interType follows the latest sleeper: it is set here for each kind and is not reset when she
  // leaves.
  if (const Ref<Character> townsperson = Ref(goods).As<Character>()) {
    interType = InterType::bed;
    townsperson->SwitchToward(kFacingLeft);
    townsperson->PlayAndSetDefault(CharaAnimType::Request_Hospital);
    return true;
  }
  if (const Ref<Ho_Baby> baby = Ref(goods).As<Ho_Baby>()) {
    // Her default stays the resting animation while another one plays, so anything that returns
    // her to her default ends the frightened look.
    baby->stateDefAnim = kBabyRest;
    baby->PlayAnim(kBabyInBed, true);
    interType = InterType::baby_bed;
    return true;
  }
  return false;
}

void HospitalBedVessel::OnChildAdded(Goods& goods) {
  if (!firebaseStr.empty()) MyFlurry::LogEvent(firebaseStr);
  // LieDown comes first so that interType already fits the sleeper when the bed is added as her
  // trigger. OnChildRemoved undoes both calls below, so the pairs must stay matched.
  if (!LieDown(goods)) return;
  goods.node().Require<IInteractionTar>().AddTrigger(this);
  goods.node().Require<IInteractionTar>().SendSelected(1, this);
}

bool HospitalBedVessel::InitInVessel(Goods& goods) {
  // Posed before the base takes the goods in, the reverse of the patient bed's order.
  LieDown(goods);
  return Base::InitInVessel(goods);
}

void HospitalBedVessel::OnChildRemoved(Goods& goods) {
  if (const Ref<Character> townsperson = Ref(goods).As<Character>()) {
    townsperson->PlayAndSetDefault(CharaAnimType::moren);
  } else if (const Ref<Ho_Baby> baby = Ref(goods).As<Ho_Baby>()) {
    baby->PlayAndSetDefault(kBabyRest);
  } else {
    return;
  }
  goods.node().Require<IInteractionTar>().RemoveTrigger(this);
  goods.node().Require<IInteractionTar>().SendSelected(-1);
}

// Without a single lay point the bed's own node stands in, so its angles are used while TargetFor
// gives zero as the position.
Node& HospitalBedVessel::LayPoint() const { return pointCount == 1 ? node().Child(0) : node(); }

Vec3 HospitalBedVessel::TargetFor(Goods& goods) const {
  const Ref<Character> townsperson = Ref(goods).As<Character>();
  // A child's or baby's own marker is optional: when the bed has none, the sleeper falls through
  // to the common lay point.
  if (townsperson && childPos && townsperson->stuffData().belongTitle == BagBanTitleType::child) {
    return childPos->LocalPosition();
  }
  if (badyPos && Ref(goods).Is<Ho_Baby>()) return badyPos->LocalPosition();
  return pointCount == 1 ? LayPoint().LocalPosition() : Vec3(0);
}

void HospitalBedVessel::HowDoInVessel(Goods& goods, Vec3) {
  goods.KillMoveTweens();
  // Sorted at the lay point first, then at the sleeper's own spot, as the drawing order follows the feet.
  HitSth::SortingGoods(this, pointCount == 1 ? LayPoint().LocalPosition() : Vec3(0), goods);
  const Vec3 target = TargetFor(goods);
  HitSth::SortingGoods(this, target, goods);
  goods.move_Tween =
      Tweens::LocalMove(goods.node(), target, kLieDownSeconds).OnComplete(this, [this, goods = Ref(goods)] {
        onChildAddedFin(*goods);
      });
  // A baby keeps her own angle.
  if (!Ref(goods).Is<Ho_Baby>())
    goods.rotateTween = Tweens::LocalRotate(goods.node(), LayPoint().LocalAngles(), kLieDownSeconds);
}

void HospitalBedVessel::SettleAsAuthored(Goods& goods) {
  // Reaches the same target and angle as HowDoInVessel, but at once and without firing
  // onChildAddedFin, so the pose has to be set here by LieDown.
  const Vec3 target = TargetFor(goods);
  HitSth::SortingGoods(this, target, goods);
  goods.SetLocalPos(target);
  if (!Ref(goods).Is<Ho_Baby>()) goods.SetLocalAngle(LayPoint().LocalAngles());
  LieDown(goods);
}

}  // namespace tt
