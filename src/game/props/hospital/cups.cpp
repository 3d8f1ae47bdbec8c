#include "game/props/hospital/cups.h"

#include <cmath>

#include "engine/render/particle_system.h"
#include "game/characters/character.h"
#include "game/core/enums/sound_type.h"
#include "game/shell/platform.h"
#include "game/touch/my_coll_button.h"

namespace tt {

DEFINE_TYPE(Qob_NewCup);
DEFINE_TYPE(Qob_CupVessel);
DEFINE_TYPE(Qob_YSJCupVessel);
DEFINE_TYPE(Qob_ChairSingle);

namespace {

constexpr std::string_view kCupVessel = "cupVessel";
constexpr float kPourSeconds = 0.5f;
/// How far a grown-up sits from the middle of the seat, towards the way it faces.
constexpr float kSideShift = 0.44f;

}  // namespace

// Stacking cups

void Qob_NewCup::OnLoaded() {
  Base::OnLoaded();
  // Its inside is named like a drink, but is none: hidden with the drinks, it would hide the cup stacked in it.
  std::erase_if(waterList, [](const Ref<Node>& drink) { return drink->Name() == kCupVessel; });
}

Ref<Qob_CupVessel> Qob_NewCup::CupVessel() {
  if (!theCupVessel) {
    if (const Ref<Node> inside = node().Find(kCupVessel)) theCupVessel = inside->Get<Qob_CupVessel>();
  }
  return theCupVessel;
}

Qob_CupVessel::Qob_CupVessel() {
  pointCount = 1;
  onlyInclude = true;
  Mytitle = _MyTitleEnum::cup;
  maxCount = 1;
}

Ref<Qob_NewCup> Qob_CupVessel::SelfCup() {
  if (!selfCup) selfCup = node().GetAbove<Qob_NewCup>(Search::All);
  return selfCup;
}

bool Qob_CupVessel::CanInVessel(Goods& goods) {
  const Ref<Qob_NewCup> own = SelfCup();
  // Only into an empty cup: a cup would drown in water.
  if (!own || !own->isEmpty || !goods.node().Get<Cup>()) return false;
  return Base::CanInVessel(goods);
}

void Qob_CupVessel::JudgeCupFun() {
  if (const Ref<Cup> inside = node().GetBelow<Cup>()) inside->OutVessel(true);
}

// The water dispenser

Qob_YSJCupVessel::Qob_YSJCupVessel() {
  pointCount = 1;
  onlyInclude = true;
  Mytitle = _MyTitleEnum::shelf;
  maxCount = 1;
}

void Qob_YSJCupVessel::Start() {
  Base::Start();
  if (const Ref<MyCollButton> tap = node().Get<MyCollButton>()) tap->onTouchClick.Add(this, &Qob_YSJCupVessel::OnTap);
  onChildAddedFin.Add(this, [this](Goods& goods) {
    const Ref<Cup> cup = goods.node().Get<Cup>();
    // Whatever it is doing: the cup that has just been put there is poured for.
    if (cup && cup->isEmpty) RestartFilling();
  });
}

bool Qob_YSJCupVessel::CanInVessel(Goods& goods) { return goods.node().Get<Cup>() && Base::CanInVessel(goods); }

void Qob_YSJCupVessel::OnTap() {
  Platform::LogEvent("医院饮水机的点击次数");
  if (canAdd) RestartFilling();
}

void Qob_YSJCupVessel::RestartFilling() {
  filling.Stop();
  filling = StartRoutine(Fill());
}

Task Qob_YSJCupVessel::Fill() {
  canAdd = false;
  if (waterEffect) waterEffect->Play();
  PlaySound(SoundType::yinshuiji);
  co_await Seconds(kPourSeconds);
  canAdd = true;
  const Ref<Cup> cup = node().GetBelow<Cup>();
  if (cup && cup->isEmpty) cup->ChangeCupState(std::string(kWater));
}

// The visitor's seat

Vec3 Qob_ChairSingle::SpotOnPoint(Goods& sitter) {
  const Ref<Character> character = sitter.node().Get<Character>();
  const int toward = character ? character->GetNowToward() : 0;
  if (toward != kFacingLeft && toward != kFacingRight) return Vec3(0);
  const float size = std::abs(sitter.node().LocalScale().x);
  const Ref<Node> point = PointFor(sitter);
  const float pointX = point ? point->LocalPosition().x : 0;
  return {size * kSideShift * static_cast<float>(toward), (1 - size) * pointX, 0};
}

}  // namespace tt
