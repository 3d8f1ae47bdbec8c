#include "game/places/beauty_store/makeup_machine.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/characters/character.h"
#include "game/core/audio/sound.h"
#include "game/core/dont_destory.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/util/my_extension.h"
#include "game/maker/random_look.h"
#include "game/vessels/chara_inside_vessel.h"

namespace tt {

DEFINE_TYPE(TevRandomHZ);

namespace {

constexpr std::string_view kPiece = "BeautyShopPiece10";
constexpr float kBlinkSeconds = 0.25f;
constexpr int kBlinks = 4;
constexpr Vec3 kShakeStrength{0.25f, 0.1f, 1};

}  // namespace

void TevRandomHZ::Start() {
  if (chair) chair->onChildAdded.Add(this, &TevRandomHZ::ChildAdd);
  if (front) front->SetVesselCanUse(false);
  EventManager::Register(EventID::SaveRoomData_BeforeB, this, &TevRandomHZ::MyReset);
}

void TevRandomHZ::OnDestroy() {
  EventManager::UnRegister(EventID::SaveRoomData_BeforeB, this);
  if (chair) chair->onChildAdded.Remove(this, &TevRandomHZ::ChildAdd);
}

void TevRandomHZ::ChildAdd(Goods& goods) {
  if (goods.node().Get<Character>()) Change();
}

void TevRandomHZ::Change() {
  if (!canchange || !chair) return;
  Ref<Character> customer;
  for (const Ref<Goods>& goods : chair->childGoodss) {
    if (const Ref<Character> sitter = goods ? goods->node().Get<Character>() : nullptr) customer = sitter;
  }
  if (!customer) return;
  DontDestory::CollectFurniturePiece(std::string(kPiece), node().Position());
  SetCanUse(*customer, false);
  SetIdle(false);
  run = StartRoutine(Run(customer));
}

// Our sitter is held by the touch lock rather than the saved switch, so that a save made mid-run can never leave her
// untouchable.
void TevRandomHZ::SetCanUse(Character& character, bool canchange) {
  if (canchange) {
    character.UnlockTouch();
  } else {
    character.LockTouch();
  }
  for (const auto& [kind, slots] : character.childCharaVesselDic) {
    for (const Ref<CharaInsideVessel>& slot : slots) {
      if (!slot) continue;
      slot->SetVesselCanUse(canchange);
      for (const Ref<Goods>& goods : slot->childGoodss) {
        if (!goods) continue;
        if (canchange) {
          goods->UnlockTouch();
        } else {
          goods->LockTouch();
        }
      }
    }
  }
}

void TevRandomHZ::SetIdle(bool idle) {
  canchange = idle;
  if (chair) chair->SetVesselCanUse(idle);
  if (front) front->SetVesselCanUse(!idle);
}

Task TevRandomHZ::Run(Ref<Character> customer) {
  if (top) {
    PlaySound(SoundType::motor);
    co_await Tweens::LocalMoveY(*top, kHoodDown, kHoodSeconds).SetEase(Ease::Linear);
    if (light2) Tweens::Fade(*light2, 1, kBlinkSeconds).SetEase(Ease::Linear).SetLoops(kBlinks, LoopType::Yoyo);
    co_await Tweens::ShakeScale(*top, kShakeStrength, kShakeSeconds).SetEase(Ease::Linear);
  }
  if (customer) {
    RandomLook::MakeupRandom(customer->CurMakeData);
    SetCanUse(*customer, true);
    PlaySound(SoundType::sparkle);
  }
  if (particle) {
    particle->SetActive(false);
    particle->SetActive(true);
  }
  if (top) co_await Tweens::LocalMoveY(*top, kHoodUp, kHoodSeconds).SetEase(Ease::Linear);
  SetIdle(true);
}

// A save may come without the place being left (the decoration board makes one), so this neither stops listening nor
// lets go of the seat, which would leave the machine dead for the rest of the stay. A run under way ends at once with
// the hood up, rather than going on while the machine reads idle and could start a second run over it.
void TevRandomHZ::MyReset() {
  if (!chair) return;
  bool anyone = false;
  for (const Ref<Goods>& goods : chair->childGoodss) {
    if (const Ref<Character> sitter = goods ? goods->node().Get<Character>() : nullptr) {
      SetCanUse(*sitter, true);
      anyone = true;
    }
  }
  if (!anyone) return;
  run.Stop();
  if (top) {
    Tweens::Kill(*top);
    top->SetLocalPosition(WithY(top->LocalPosition(), kHoodUp));
    top->SetLocalScale(Vec3(1));
  }
  if (light2) {
    Tweens::Kill(*light2);
    light2->color = light2->color.WithAlpha(0);
  }
  SetIdle(true);
}

}  // namespace tt
