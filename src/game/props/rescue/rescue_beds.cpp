#include "game/props/rescue/rescue_beds.h"

#include "engine/skeleton/skeleton.h"
#include "game/characters/baby.h"
#include "game/characters/humanoid.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/anim_names.h"
#include "game/props/home/beds.h"
#include "game/props/rescue/clip_line.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(RC_ShuYeVes);
DEFINE_TYPE(RC_ShuYeDai);
DEFINE_TYPE(RC_BedVessel);

namespace {

constexpr std::string_view kBagName = "ShuYeDai";
constexpr const char* kStandHanging = "moren";
constexpr const char* kStandDripping = "dian";
// Bare once the drip has run, so that the stand is not left holding the drip's last frame.
constexpr const char* kStandBare = "kong";

// Our townsfolk and her own characters are both humanoids; the bed takes either.
Ref<Humanoid> AsHumanoid(Goods& goods) { return Ref(goods).As<Humanoid>(); }
Ref<Ho_Baby> AsBaby(Goods& goods) { return Ref(goods).As<Ho_Baby>(); }

}  // namespace

// The drip stand

RC_ShuYeVes::RC_ShuYeVes() {
  Mytitle = _MyTitleEnum::shelf;
  pointCount = 1;
  maxCount = 1;
}

void RC_ShuYeVes::InitAll() {
  Base::InitAll();
  sk = node().Get<Skeleton>();
  onChildAdded.Add(this, &RC_ShuYeVes::OnBagAdded);
  if (!isEmpty) ShowHanging();
}

bool RC_ShuYeVes::CanInVessel(Goods& goods) {
  if (goods.node().Name().find(kBagName) == std::string::npos) return false;
  if (isEmpty && !goods.node().Get<RC_ShuYeDai>()) return false;
  return Base::CanInVessel(goods);
}

void RC_ShuYeVes::ShowHanging() {
  if (sk) sk->Loop(kStandHanging);
}

void RC_ShuYeVes::OnBagAdded(Goods& goods) {
  // A stand that already holds a bag keeps the new one as it would any other thing.
  if (!isEmpty) return;
  isEmpty = false;
  ShowHanging();
  goods.OutVessel(true);
  SpawnManager::MyDestory(Ref<IEntityBase>(&goods), kBagGoneSeconds);
}

void RC_ShuYeVes::StartShuYe() {
  if (sk) {
    sk->Play(kStandDripping);
    sk->Queue(kStandBare, true);
  }
  isEmpty = true;
}

// The bed

RC_BedVessel::RC_BedVessel() {
  interType = InterType::bed;
  Mytitle = _MyTitleEnum::rock;
  pointCount = 1;
  maxCount = 1;
}

void RC_BedVessel::InitAll() {
  Base::InitAll();
  onChildAdded.Add(this, &RC_BedVessel::OnChildAdded);
  onChildRemoved.Add(this, &RC_BedVessel::OnChildRemoved);
}

bool RC_BedVessel::CanInVessel(Goods& goods) {
  return (AsHumanoid(goods) || AsBaby(goods)) && Base::CanInVessel(goods);
}

void RC_BedVessel::OnChildAdded(Goods& goods) {
  if (const Ref<RC_ShuYeVes> stand = sk ? sk->node().Get<RC_ShuYeVes>() : nullptr; stand && !stand->isEmpty) {
    stand->StartShuYe();
  }
  Ref<Actor> patient;
  if (const Ref<Humanoid> character = AsHumanoid(goods)) {
    interType = InterType::bed;
    character->SwitchToward(kFacingRight);
    TevHo_Bed::ChangeMask(goods.node(), MaskInteraction::VisibleInsideMask);
    character->PlayAndSetDefault(CharaAnimType::sleep);
    patient = character;
  } else if (const Ref<Ho_Baby> baby = AsBaby(goods)) {
    baby->stateDefAnim = Ho_Baby::animName_shui;
    baby->PlayAnim(Ho_Baby::animName_shui, true);
    interType = InterType::baby_bed;
    patient = baby;
  } else {
    return;
  }
  patient->AddTrigger(this);
  patient->SendSelected(1, this);
}

bool RC_BedVessel::InitInVessel(Goods& goods) {
  if (const Ref<Ho_Baby> baby = AsBaby(goods)) {
    interType = InterType::baby_bed;
    baby->stateDefAnim = Ho_Baby::animName_shui;
    baby->PlayAnim(Ho_Baby::animName_shui, true);
    baby->AddTrigger(this);
    baby->SendSelected(1, this);
  } else {
    // A character's pose comes back with her own saved motion.
    interType = InterType::bed;
  }
  const bool isIn = Base::InitInVessel(goods);
  // A baby, too, is drawn inside the mask once the place is rebuilt with her in bed.
  if (!childGoodss.empty()) TevHo_Bed::ChangeMask(goods.node(), MaskInteraction::VisibleInsideMask);
  // The drip is not started by a rebuild.
  return isIn;
}

void RC_BedVessel::OnChildRemoved(Goods& goods) {
  if (const Ref<Humanoid> character = AsHumanoid(goods)) {
    TevHo_Bed::ChangeMask(goods.node(), MaskInteraction::None);
    character->PlayAndSetDefault(CharaAnimType::moren);
    character->RemoveTrigger(this);
    character->SendSelected(-1);
  } else if (const Ref<Ho_Baby> baby = AsBaby(goods)) {
    baby->PlayAndSetDefault(CharaAnimalAnimType::moren);
    baby->RemoveTrigger(this);
    baby->SendSelected(-1);
  }
  if (rC_LineToolCtrl) rC_LineToolCtrl->ResumeInit();
}

Node& RC_BedVessel::Anchor() const { return pointCount == 1 ? node().Child(0) : node(); }

Vec3 RC_BedVessel::TargetFor(Goods& goods) {
  // Sorted at the anchor first, which also sets the drawing order and depth, then at a child's or a baby's own spot.
  const Vec3 atAnchor = HitSth::SortingGoods(this, Anchor().LocalPosition(), goods);
  const Ref<Humanoid> character = AsHumanoid(goods);
  if (character && character->stuffData().belongTitle == BagBanTitleType::child) {
    return HitSth::SortingGoods(this, childPos, goods);
  }
  if (AsBaby(goods)) return HitSth::SortingGoods(this, badyPos, goods);
  return atAnchor;
}

void RC_BedVessel::HowDoInVessel(Goods& goods, Vec3) {
  goods.KillMoveTweens();
  goods.move_Tween =
      Tweens::LocalMove(goods.node(), TargetFor(goods), kLieDownSeconds).OnComplete(this, [this, goods = Ref(goods)] {
        if (goods->parentVessel.get() == this) onChildAddedFin(*goods);
      });
  goods.rotateTween = Tweens::LocalRotate(goods.node(), Anchor().LocalAngles(), kLieDownSeconds);
}

void RC_BedVessel::SettleAsAuthored(Goods& goods) {
  if (goods.node().Parent().get() != &node()) return;
  goods.SetLocalPos(TargetFor(goods));
  goods.SetLocalAngle(Anchor().LocalAngles());
}

}  // namespace tt
