/*
 * Ties a hopper, a cup place, a spout and a bag together through two signals. OpenFunc on the cup
 * place starts or stops the spout; it is raised by a cup going in or out, and by the hopper when
 * it is filled. The CDC_CoffeeBeans event goes to the bag: true when a cup arrives at an empty
 * hopper, false when the hopper is filled. The spout keeps its state in isOpen and waterOpen, and
 * its Pour routine fills the cups and uses up the beans.
 */
#include "game/props/cafe/coffee_machine.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "game/core/audio/sound.h"
#include "game/core/events/event_manager.h"
#include "game/core/util/my_extension.h"
#include "game/goods/cup.h"
#include "game/services/analytics.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(CocoVessel);
DEFINE_TYPE(CoffeeCupVessel);
DEFINE_TYPE(XCoffeePoolBtn);
DEFINE_TYPE(CocoBag);

namespace {

// The stream looks for a cup, and looks again half a second later; a cup still there is filled, and the stream stops
// half a second after that.
constexpr float kScanSeconds = 0.5f, kFillSeconds = 0.5f;
// The bag tips over the hopper a moment after it is picked up, and straightens when let go.
constexpr float kTiltDelay = 0.1f, kTiltSeconds = 0.2f;
// Under the bag's spout, the hopper must be this close.
constexpr float kBagReach = 0.5f;
// The hint: a squash and stretch now and then.
constexpr float kBounceMinWait = 1, kBounceMaxWait = 3, kBounceSeconds = 0.3f, kBagSettleSeconds = 0.2f;
const Vec2 kSquashed{0.9f, 1.45f};

constexpr std::string_view kHopperName = "CocoVessel", kHintMarker = "whitePoint";

}  // namespace

// The hopper

std::vector<Ref<Node>> CocoVessel::GetAllFlagChild(bool shown) const {
  std::vector<Ref<Node>> beans;
  for (Node* child : node().Children()) {
    // Tests the child's own flag, not whether it can be seen, so hiding a parent of the hopper
    // leaves the bean count unchanged.
    if (child->ActiveSelf() == shown) beans.emplace_back(child);
  }
  return beans;
}

void CocoVessel::RandCloseChild() {
  const std::vector<Ref<Node>> beans = GetAllFlagChild(true);
  if (!beans.empty()) beans.front()->SetActive(false);
}

void CocoVessel::OpenAllChild() {
  MyFlurry::LogEvent("猫咖咖啡机倒咖啡的次数");
  // The beans must be shown before OpenFunc fires, because SwitchWater does not start the stream
  // while IsEmpty is true.
  for (const Ref<Node>& bean : GetAllFlagChild(false)) bean->SetActive(true);
  EventManager::Send(EventID::CDC_CoffeeBeans, false);
  if (coffeeCupVessel) coffeeCupVessel->OpenFunc(true);
}

// The cup place

void CoffeeCupVessel::InitAll() {
  Base::InitAll();
  onChildAdded.Add(this, [this](Goods&) {
    // With no beans, SwitchWater clears isOpen again and the event below calls for the bag;
    // filling the hopper then raises OpenFunc a second time, which starts the stream.
    OpenFunc(true);
    if (cocoVessel && cocoVessel->IsEmpty()) EventManager::Send(EventID::CDC_CoffeeBeans, true);
  });
  onChildRemoved.Add(this, [this](Goods&) { OpenFunc(false); });
}

// The spout

void XCoffeePoolBtn::Start() {
  Base::Start();
  if (node().Name() == kPoolName) onTouchClick.Add(this, &XCoffeePoolBtn::SwitchWater);
  if (const Ref<Node> area = FindChild(node(), "WaterColl")) water_Coll = area->Get<Collider>();
  if (coffeeCupVessel) coffeeCupVessel->OpenFunc.Add(this, &XCoffeePoolBtn::SetOpen);
}

void XCoffeePoolBtn::SetOpen(bool isOpened) {
  isOpen = isOpened;
  isOpened ? SwitchWater() : CloseWater();
}

void XCoffeePoolBtn::SwitchWater() {
  if (!isOpen) return;
  if (waterOpen || !CocoVesselComp || CocoVesselComp->IsEmpty()) {
    waterOpen = false;
    // With isOpen cleared too, further taps do nothing until SetOpen(true) comes again, from a new
    // cup or a filled hopper.
    isOpen = false;
    PlayStream(false);
    pouring.Stop();
    StopSound(sourceItem);
    return;
  }
  waterOpen = true;
  PlayStream(true);
  sourceItem = PlaySound(dragSoundType);
  pouring = StartRoutine(Pour());
}

void XCoffeePoolBtn::CloseWater() {
  if (!waterOpen) return;
  waterOpen = false;
  PlayStream(false);
  pouring.Stop();
}

void XCoffeePoolBtn::OpenWater() {
  if (waterOpen) return;
  waterOpen = true;
  PlayStream(true);
  pouring = StartRoutine(Pour());
}

void XCoffeePoolBtn::PlayStream(bool play) const {
  for (const Ref<ParticleSystem>& stream : {WaterPar, WaterPar2}) {
    if (stream) play ? stream->Play() : stream->Stop();
  }
}

std::vector<Ref<Cup>> XCoffeePoolBtn::CupsUnderStream() const {
  std::vector<Ref<Cup>> cups;
  if (!water_Coll) return cups;
  for (const Ref<Cup>& cup : HitSth::HitSthOnDrag<Cup>(*water_Coll)) {
    if (std::ranges::find(tarType, cup->Pairing().entityType) != tarType.end()) cups.push_back(cup);
  }
  return cups;
}

bool XCoffeePoolBtn::IsReadyForCoffee(const Cup& cup) const {
  return cup.parentVessel && cup.parentVessel->node().Name() == kCupPlaceName && cup.isEmpty &&
         FindChild(cup.node(), kCoffeeMark);
}

// Keeps looking after a cup is filled, with the stream hidden, until the machine is stopped.
Task XCoffeePoolBtn::Pour() {
  for (;;) {
    const std::vector<Ref<Cup>> first = CupsUnderStream();
    canAddWater = !first.empty();
    co_await Seconds(kScanSeconds);
    if (!canAddWater) continue;
    const std::vector<Ref<Cup>> second = CupsUnderStream();
    // A cup has to be in both scans: one that was only passing is missing from the second, and one
    // that arrived in between waits for the next round. The null test stands first because the
    // later ones use the cup.
    for (const Ref<Cup>& cup : first) {
      if (!cup || std::ranges::find(second, cup) == second.end() || !IsReadyForCoffee(*cup)) continue;
      PlaySound(SoundType::addCoffee);
      cup->ChangeCupState(waterName);
      co_await Seconds(kFillSeconds);
      // Only hides the stream: waterOpen stays true, so the scans go on and the next SwitchWater
      // takes the stopping branch.
      PlayStream(false);
      if (CocoVesselComp) CocoVesselComp->RandCloseChild();
    }
  }
}

// The bag of beans

void CocoBag::InitAll() {
  Base::InitAll();
  if (!dragRotateTf) dragRotateTf = node();
  effectPoint = FindChild(node(), kHintMarker);
  if (effectPoint) effectPoint->SetActive(false);
  if (effect) effect->SetActive(false);
  // The handler captures this bag, so OnCollect has to unregister it.
  EventManager::Register(EventID::CDC_CoffeeBeans, this, [this](const Args& args) { StartAnim(args.Get<bool>(0)); });
}

void CocoBag::OnCollect() {
  EventManager::UnRegister(EventID::CDC_CoffeeBeans, this);
  Base::OnCollect();
}

void CocoBag::TouchDown() {
  // Not the loose toy's tilt of the whole bag: only its picture tips, after a moment, to pour.
  Goods_F::TouchDown();
  canAdd = true;
  rotate_Tween.Kill();
  rotate_Tween = Tweens::LocalRotate(*dragRotateTf, {0, 0, dragRotateZ}, kTiltSeconds)
                     .SetDelay(kTiltDelay)
                     .OnComplete(this, [this] {
                       if (effect) effect->SetActive(true);
                     });
  StopSound(soundId);
  soundId = PlaySound(drag_Sound, true);
}

void CocoBag::TouchUp() {
  Base::TouchUp();
  canAdd = false;
  // The tilt is killed before the beans are hidden: if the bag is let go within 0.3 s of the
  // pick-up (0.1 of delay, 0.2 of turning), its completion would otherwise show them again.
  rotate_Tween.Kill();
  if (effect) effect->SetActive(false);
  rotate_Tween = Tweens::LocalRotate(*dragRotateTf, {0, 0, 0}, kTiltSeconds);
  StopSound(soundId);
  soundId = -1;
}

void CocoBag::OnTouchDrag() {
  Base::OnTouchDrag();
  if (canAdd) TryFillHopper();
}

void CocoBag::TryFillHopper() {
  const Node* spout = node().ChildCount() > 0 ? node().Children().front() : &node();
  for (const RayHit& hit : Physics::RaycastAll(spout->Position(), Physics::kDown, kBagReach)) {
    if (hit.node().Name() != kHopperName) continue;
    const Ref<CocoVessel> hopper = hit.node().Get<CocoVessel>();
    // The first hit with the hopper's name decides, and one bean left in it is enough to refuse
    // the bag.
    if (!hopper || !hopper->IsEmpty() || hit.distance > kBagReach) return;
    // One fill for each pick-up; TouchDown sets this again.
    canAdd = false;
    hopper->OpenAllChild();
    return;
  }
}

void CocoBag::StartAnim(bool wanted) {
  // Everything from the last call is stopped first, so a repeated true leaves one Bounce running,
  // and a pending settle cannot reset the scale in the middle of it.
  curCor.Stop();
  xTween.Kill();
  yTween.Kill();
  settle.Kill();
  if (effectPoint) effectPoint->SetActive(wanted);
  if (wanted) {
    curCor = StartRoutine(Bounce());
    return;
  }
  // A killed tween can leave the bag between two sizes, so its scale is put back to 1 after 0.2 s.
  settle = Tweens::After(*this, kBagSettleSeconds, [this] { node().SetLocalScale(Vec3(1)); });
}

Task CocoBag::Bounce() {
  Node& bag = node();
  for (;;) {
    co_await Seconds(Random::Range(kBounceMinWait, kBounceMaxWait));
    xTween = Tweens::ScaleX(bag, kSquashed.x, kBounceSeconds);
    yTween = Tweens::ScaleY(bag, kSquashed.y, kBounceSeconds);
    // Both axes take the same time, so waiting for one is enough. A round lasts 1.6 to 3.6 s: a
    // wait of 1 to 3, then 0.3 out and 0.3 back.
    co_await xTween;
    xTween = Tweens::ScaleX(bag, 1, kBounceSeconds);
    yTween = Tweens::ScaleY(bag, 1, kBounceSeconds);
    co_await xTween;
  }
}

}  // namespace tt
