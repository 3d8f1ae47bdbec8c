/*
 * Gives the witch's props their behaviour, mostly by hooking events at start-up and working in the
 * handlers. The kettle ties its sound to the touch and its water to the pouring animation, while
 * its Topple reports the beds it hits. The tap props change at once or through a timed routine.
 * The cushion waits for its vessels, and the drawn line is built from its fields.
 */
#include "game/places/witch_house/witch_props.h"

#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/skeleton/skeleton.h"
#include "game/characters/character.h"
#include "game/core/audio/sound.h"
#include "game/core/enums/effect_base_id_type.h"
#include "game/core/enums/sound_type.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/props/flower_bed.h"
#include "game/props/topple.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(NWJ_FlowerKettle);
DEFINE_TYPE(NWJ_ClickNewItem);
DEFINE_TYPE(NWJ_Click_Child);
DEFINE_TYPE(NWJ_DragResetSR);
DEFINE_TYPE(NWJRandomSprite);
DEFINE_TYPE(NWJManYu);
DEFINE_TYPE(NWJ_manyu);
DEFINE_TYPE(NWJ_LineRendererItem);

namespace {

constexpr const char* kTapAnimation = "dian";
constexpr const char* kIdleAnimation = "moren";

bool IsPouringMotion(const std::string& animName) {
  return animName == "shuihu/chahu_daoshui" || animName == "shuihu/chahu_ganga";
}

}  // namespace

// The kettle

NWJ_FlowerKettle::NWJ_FlowerKettle() {
  interType = InterType::flower_kettle;
  // The cottage's one kettle never goes in the cauldron: the beds would have nothing to water them after.
  std::erase(hitTitles, _MyTitleEnum::trash);
}

void NWJ_FlowerKettle::InitAll() {
  Base::InitAll();
  topple = node().Require<Topple>();
  topple->onHitIn.Add(this, [](IDragHitTar& target) {
    if (auto* bed = dynamic_cast<NWJ_FlowerLand*>(&target)) bed->SeedFun();
  });
  onPlayAnim.Add(this, &NWJ_FlowerKettle::OnPlayInterAnim);
  if (waterEffect) waterEffect->SetActive(false);
}

void NWJ_FlowerKettle::TouchDown() {
  Base::TouchDown();
  // An audioId of -1 means that no sound is playing. Without the check, a second touch before the
  // release would overwrite the id, and the first sound could no longer be stopped.
  if (audioId < 0) audioId = PlaySound(dragPlaySound, true);
}

void NWJ_FlowerKettle::TouchUp() {
  Base::TouchUp();
  StopSound();
}

void NWJ_FlowerKettle::OnCollect() {
  Base::OnCollect();
  StopSound();
}

// Resetting the id makes a second call harmless, as when a release and a collecting both end one
// hold. The member hides the free function of the same name, hence the tt:: in front.
void NWJ_FlowerKettle::StopSound() {
  if (audioId >= 0) tt::StopSound(audioId);
  audioId = -1;
}

// The animation's own start and end events switch the water and the toppling together, so this
// pouring reaches the beds through the onHitIn handler too. Other animations and events change
// nothing.
void NWJ_FlowerKettle::OnPlayInterAnim(const std::string& animName, const std::string& spineEvent) {
  if (!IsPouringMotion(animName) || !topple) return;
  if (spineEvent == kMotionStart) {
    if (waterEffect) waterEffect->SetActive(true);
    topple->StartTopple(false);
  } else if (spineEvent == kMotionEnd) {
    if (waterEffect) waterEffect->SetActive(false);
    topple->StopTopple();
  }
}

// Tap to make

void NWJ_ClickNewItem::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, &NWJ_ClickNewItem::Tap);
  canNewItem = true;
}

// canNewItem is the lock: it closes here and opens at the end of Create, or sooner through
// ResetNewItem. Taps in between do nothing.
void NWJ_ClickNewItem::Tap() {
  if (!canNewItem) return;
  AnnounceTap();
  canNewItem = false;
  if (skeletonAnimation) {
    TrackEntry& tap = skeletonAnimation->Play(kTapAnimation, false, 0);
    tap.onComplete.Add(this, [this](TrackEntry&) {
      if (skeletonAnimation) skeletonAnimation->Loop(kIdleAnimation, 0);
    });
  }
  const Ref<Node> where = ParentTRS ? ParentTRS : Ref<Node>(&node());
  if (!BurstParticles()) SpawnManager::CreatEffect(EffectBaseIdType::smoke_Chara, where, where->Position());
  StartRoutine(Create());
}

Task NWJ_ClickNewItem::Create() {
  co_await Seconds(kCreateDelay);
  Making();
  const Ref<Node> where = ParentTRS ? ParentTRS : Ref<Node>(&node());
  // A made goods is gone for good once thrown away: only the place's own come back.
  if (const Ref<Goods> made =
          SpawnManager::CreateObject(BsetID, MyGlobal::activeRoom_Tf(), where->Position()).Get<Goods>()) {
    made->canRebuild = false;
    made->node().SetActive(true);
    made->HitVessel();
  }
  // The first wait is taken off, so the lock lasts 1.5 s from the tap: 0.4 s before the goods is
  // made and 1.1 s after.
  co_await Seconds(kBusySeconds - kCreateDelay);
  canNewItem = true;
}

// Tap to cycle

void NWJ_Click_Child::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, &NWJ_Click_Child::Tap);
  if (canRandom && node().ChildCount() > 0) {
    // Tap steps on before it shows, so the drawn index is the one before the look that appears:
    // with three children, a draw of 2 shows child 0.
    index = Random::Range(0, node().ChildCount());
    Tap();
  }
}

void NWJ_Click_Child::Tap() {
  const int count = node().ChildCount();
  if (count == 0) return;
  index = (index + 1) % count;
  for (int i = 0; i < count; ++i) node().Child(i).SetActive(i == index);
  if (index == 0 && CanSound) PlaySound(soundType);
}

// The held look

void NWJ_DragResetSR::Start() {
  if (!resetItem) return;
  resetItem->sprite = startSR;
  const Ref<Goods> goods = node().Get<Goods>();
  if (!goods) return;
  goods->onTouchDown.Add(this, [this] {
    if (resetItem) resetItem->sprite = dragSR;
  });
  goods->onTouchUp.Add(this, [this] {
    if (resetItem) resetItem->sprite = startSR;
  });
}

// The cushion of many looks

std::vector<Ref<Vessel>> NWJRandomSprite::Vessels() const {
  std::vector<Ref<Vessel>> all = vesselList;
  if (const Ref<Vessel> own = node().Get<Vessel>()) all.insert(all.begin(), own);
  return all;
}

void NWJRandomSprite::Start() {
  for (const Ref<Vessel>& vessel : Vessels())
    if (vessel) vessel->onChildAdded.Add(this, &NWJRandomSprite::OnChildAdd);
}

void NWJRandomSprite::OnDestroy() {
  for (const Ref<Vessel>& vessel : Vessels())
    if (vessel) vessel->onChildAdded.RemoveAll(this);
}

// Shows the look at Index, then steps on: at Index 2, child 2 shows and the next sitter gets child
// 0. Children from the fourth on are hidden. Random is the member node here, not the engine's
// generator.
void NWJRandomSprite::OnChildAdd(Goods& goods) {
  if (!goods.node().Get<Character>() || !Random) return;
  for (int i = 0; i < Random->ChildCount(); ++i) Random->Child(i).SetActive(i == Index);
  Index = (Index + 1) % kLooks;
}

// The jar

bool NWJ_manyu::CanInVessel(Goods& goods) { return goods.node().Get<NWJManYu>() && Base::CanInVessel(goods); }

// The drawn line

void NWJ_LineRendererItem::Init_DoneData() {
  Base::Init_DoneData();
  ren = node().Get<LineRenderer>();
  if (!isInit || !ren) return;
  ren->sortingOrder = sortingOrder;
  ren->startColor = ren->endColor = choosedColor;
  ren->width = brushSize;
  // lastPos is the line's final point and must join paintPos before the copy: four stored points
  // give a line of five.
  paintPos.push_back(lastPos);
  ren->points.clear();
  for (const Vec3& point : paintPos) ren->points.emplace_back(point);
}

}  // namespace tt
