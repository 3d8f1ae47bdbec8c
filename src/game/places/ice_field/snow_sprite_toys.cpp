/*
 * Dresses a snow sprite from a set of pictures and keeps that look in two forms: the pictures worn
 * and their names, of which the names are saved. SetSnowSprite writes both together, whoever calls
 * it. On a return visit LoadFrom restores the names, Init_DoneData starts Rebuild, and Rebuild
 * loads the pictures one after another before it dresses the sprite. Touch swings the arms, and a
 * thing put into the mouth vessel gives a puff.
 */
#include "game/places/ice_field/snow_sprite_toys.h"

#include "engine/assets/assets.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "game/core/audio/sound.h"
#include "game/core/enums/sound_type.h"
#include "game/core/util/my_extension.h"
#include "game/vessels/vessel.h"

namespace tt {

DEFINE_TYPE(SnowSpriteToysSaveData);
DEFINE_TYPE(SnowSpriteToys);

namespace {

// A missing holder or "show" child gives an empty Ref, which callers must test.
Ref<SpriteRenderer> ShowOf(const Ref<Node>& holder) {
  const Ref<Node> show = holder ? holder->Find("show") : Ref<Node>();
  return show ? show->Get<SpriteRenderer>() : Ref<SpriteRenderer>();
}

}  // namespace

// Gives each slot an entry, even if empty. LoadFrom and SetSnowSprite fill the entries they find
// and add none, so a slot left out here would be neither worn nor saved.
OrderedMap<std::string, std::string> SnowSpriteToys::EmptyNames() {
  OrderedMap<std::string, std::string> names;
  for (const std::string_view slot : snow::kSlots) names[std::string(slot)] = "";
  return names;
}

void SnowSpriteToys::SaveTo(SnowSpriteToysSaveData& data) const {
  data.curSnowDataSpriteName = curSnowDataSpriteName;
  data.isInitDataDone = isInitDataDone;
}

void SnowSpriteToys::LoadFrom(const SnowSpriteToysSaveData& data) {
  // Reset first, so that a slot the record lacks reads as empty instead of keeping an older name.
  curSnowDataSpriteName = EmptyNames();
  // Only the eight slots are taken, whatever else a record may hold.
  for (const auto& [slot, name] : data.curSnowDataSpriteName) {
    if (std::string* kept = curSnowDataSpriteName.Find(slot)) *kept = name;
  }
  isInitDataDone = data.isInitDataDone;
}

void SnowSpriteToys::InitAll() {
  Base::InitAll();
  FindParts();
  if (MouthVessel) MouthVessel->onChildAdded.Add(this, &SnowSpriteToys::EatFood);
}

void SnowSpriteToys::FindParts() {
  Leg = node().Find(snow::kLeg);
  Arm_you = node().Find(snow::kRightArm);
  Arm_zuo = node().Find(snow::kLeftArm);
  Eye = node().Find(snow::kEye);
  Nose = node().Find(snow::kNose);
  Mouth = node().Find(snow::kMouth);
  Headwear = node().Find(snow::kHeadwear);
  if (const Ref<Node> mouth = node().FindDeep("MouthVessel")) MouthVessel = mouth->Get<Vessel>();
  if (const Ref<Node> smoke = node().FindDeep("Smoke_Food")) Smoke_Food = smoke->GetBelow<ParticleSystem>(Search::All);
}

void SnowSpriteToys::Init_DoneData() {
  Base::Init_DoneData();
  // A snow sprite just built is dressed by the builder; one brought back from its record dresses itself.
  if (isInitDataDone) StartRoutine(Rebuild());
  // Set after the test, so a new sprite skips Rebuild now, while its record carries true and
  // brings Rebuild on the next visit.
  isInitDataDone = true;
}

Task SnowSpriteToys::Rebuild() {
  SnowLook look = EmptySnowLook();
  for (const auto& [slot, name] : curSnowDataSpriteName) {
    if (!name.empty()) co_await LoadPicture(name, look[slot]);
  }
  // A part whose picture is gone stays empty, but without a body nothing would show of it at all.
  const bool hadBody = !curSnowDataSpriteName.GetOr(std::string(snow::kBody)).empty();
  // If the default cannot be loaded either, SetSnowSprite returns at once and the saved names stay
  // as they were.
  if (hadBody && !look.GetOr(std::string(snow::kBody)))
    co_await LoadPicture(defaultBody, look[std::string(snow::kBody)]);
  co_await EndOfFrame();
  SetSnowSprite(look);
}

Task SnowSpriteToys::LoadPicture(std::string name, SpritePtr& into) {
  bool arrived = false;
  Assets::LoadLater<Sprite>(node(), pictureFolder + name, [&](SpritePtr loaded) {
    into = std::move(loaded);
    arrived = true;
  });
  // A null picture ends the wait too, so a missing part does not hold up the rest of Rebuild.
  co_await Until([&] { return arrived; });
}

void SnowSpriteToys::SetSnowSprite(const SnowLook& look) {
  const SpritePtr body = look.GetOr(std::string(snow::kBody));
  if (!body) return;
  // An empty Leg stands for parts not yet looked up, as when a look is put on before InitAll.
  if (!Leg) FindParts();
  curSnowData = EmptySnowLook();
  for (const auto& [slot, picture] : look) {
    if (SpritePtr* kept = curSnowData.Find(slot)) *kept = picture;
  }
  // Names follow the pictures really worn: after Rebuild, a default body is saved in place of the
  // lost one.
  for (auto& [slot, name] : curSnowDataSpriteName) {
    const SpritePtr picture = curSnowData.GetOr(slot);
    name = picture ? picture->name : "";
  }
  const Ref<Node> bodyNode = node().Find(body->name);
  for (const Ref<Node>& each : node().CopyOfChildren()) {
    if (each->Name().starts_with("body_"))
      if (const Ref<SpriteRenderer> renderer = each->Get<SpriteRenderer>()) renderer->SetEnabled(each == bodyNode);
  }
  // A slot without a picture passes null, which clears what an earlier look left there.
  for (const std::string_view holder :
       {snow::kLeg, snow::kLeftArm, snow::kRightArm, snow::kEye, snow::kNose, snow::kMouth, snow::kHeadwear})
    ShowOn(holder, curSnowData.GetOr(std::string(holder)));
  const bool hasMouth = curSnowData.GetOr(std::string(snow::kMouth)) != nullptr;
  if (MouthVessel) MouthVessel->node().SetActive(hasMouth);
  if (Eye) Eye->SetActive(curSnowData.GetOr(std::string(snow::kEye)) != nullptr);
  // Each part sits on the body's mark of its name.
  if (!bodyNode) return;
  for (const Ref<Node>& holder : {Leg, Arm_zuo, Arm_you, Eye, Nose, Mouth, Headwear}) {
    if (!holder) continue;
    const Ref<Node> mark = bodyNode->Find(holder->Name());
    // With the body at (0, 1) and its mark at (0.2, 2), the part goes to (0.2, 3) and keeps its
    // own z. Without a mark it sits at the body's origin.
    const Vec3 at = bodyNode->LocalPosition() + (mark ? mark->LocalPosition() : Vec3(0));
    holder->SetLocalPosition(WithZ(at, holder->LocalPosition().z));
  }
  // The flag lets one blinking routine start, at the first look that has eyes; dressing again adds
  // no second one.
  if (Eye && Eye->ActiveSelf() && !blinking) {
    blinking = true;
    StartRoutine(BlinkEyes(Eye));
  }
}

void SnowSpriteToys::ShowOn(std::string_view holder, const SpritePtr& picture) {
  if (const Ref<SpriteRenderer> renderer = ShowOf(node().Find(holder))) renderer->sprite = picture;
}

void SnowSpriteToys::TouchDown() {
  Base::TouchDown();
  const auto wave = [](Tween& tween, const Ref<Node>& arm) {
    tween.Kill();
    if (!arm) return;
    // Swings to 15 degrees in one second and back in the next, without end, so TouchUp has to kill
    // it before the arm can rest.
    tween = Tweens::LocalRotate(*arm, {0, 0, kWaveAngle}, kWaveSeconds).SetLoops(kLoopForever, LoopType::Yoyo);
  };
  wave(lArm_Tween, Arm_zuo);
  wave(rArm_Tween, Arm_you);
}

void SnowSpriteToys::TouchUp() {
  Base::TouchUp();
  const auto rest = [](Tween& tween, const Ref<Node>& arm) {
    tween.Kill();
    if (arm) tween = Tweens::LocalRotate(*arm, Vec3(0), kRestSeconds);
  };
  rest(lArm_Tween, Arm_zuo);
  rest(rArm_Tween, Arm_you);
}

void SnowSpriteToys::EatFood(Goods&) {
  if (Smoke_Food) Smoke_Food->Play();
  PlaySound(SoundType::puff);
}

void SnowSpriteToys::OnInterBanPreviewTar(Goods& copy) {
  const Ref<SnowSpriteToys> twin = copy.node().Get<SnowSpriteToys>();
  if (!twin) return;
  // The copy holds still: its eyes do not blink.
  twin->blinking = true;
  // The flag must be set before this call, which would otherwise start the blinking. The copy
  // takes the pictures already loaded here.
  twin->SetSnowSprite(curSnowData);
}

}  // namespace tt
