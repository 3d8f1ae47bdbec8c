/*
 * Swaps small toys for large scenery and back, and drives the blinking and sparkling decorations.
 * The tree and topper vessels listen to their own child events: the number in a toy's node name
 * picks the large picture to switch on, while the toy stays in the vessel with its sprite off,
 * still the thing that is grabbed. The light chains run a routine from enabling until disabling,
 * and the sparkles and twinkles draw their timing once, from a generator made for each decoration.
 */
#include "game/places/christmas/christmas_tree.h"

#include <string_view>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/characters/baby.h"
#include "game/core/util/delay.h"
#include "game/core/util/my_extension.h"

namespace tt {

DEFINE_TYPE(ChristmasTreeToys);
DEFINE_TYPE(ChristmasTopToys);
DEFINE_TYPE(ChristmTreeVessel);
DEFINE_TYPE(ChristmTopVessel);
DEFINE_TYPE(ChristmasShelfVessel);
DEFINE_TYPE(ChristmasBeiKeVes);
DEFINE_TYPE(ChristmasLight);
DEFINE_TYPE(ChristmasLightShan);
DEFINE_TYPE(ChristmasRandomNum);
DEFINE_TYPE(ChristmasRandomShan);
DEFINE_TYPE(ChristmasClickNullPlate);
DEFINE_TYPE(Qob_IceFieldBtn);

namespace {

/// While its large tree stands, a tree toy is grabbed anywhere on it: this box, sized to our large trees' drawing.
constexpr Vec2 kLargeTreeGrabOffset{0, 3}, kLargeTreeGrabSize{4.6f, 5.6f};
/// A standing tree sinks behind what is hung on it once it has settled.
constexpr float kTreeSettleSeconds = 1, kTreeDepth = 5;
// Shared by both light chains: two sets come round again after 1 s, three sets after 1.5 s.
constexpr float kBlinkSeconds = 0.5f;
constexpr float kHintDelay = 1;
/// The sparkles' random start, and the twinkles' pace, in seconds.
constexpr float kSparkleDelayMax = 10, kSparkleMin = 3, kSparkleMax = 9;
constexpr float kTwinkleMin = 0.6f, kTwinkleMax = 1.5f;
/// Neighbours are set apart by up to this many draws more than their place among their siblings.
constexpr int kSeedSpread = 99;

/// "Tree3" with the prefix "Tree" is 2; anything else is -1.
int ToyIndex(const Goods& goods, std::string_view prefix, int count) {
  // Exactly one character may follow the prefix. With a count of 6, "Tree6" gives 5, while
  // "Tree0", "Tree7" and "Tree12" all give -1.
  const std::string& name = goods.node().Name();
  if (name.size() != prefix.size() + 1 || !name.starts_with(prefix)) return -1;
  const int index = name.back() - '1';
  return index >= 0 && index < count ? index : -1;
}

// An index past the list or an unset entry is passed over, so a toy without a large picture does
// no harm here.
void ShowEntry(const std::vector<Ref<Node>>& entries, int index, bool shown) {
  if (index < 0 || index >= static_cast<int>(entries.size()) || !entries[index]) return;
  entries[index]->SetActive(shown);
}

void ShowToySprite(Goods& goods, bool shown) {
  if (const Ref<SpriteRenderer> sprite = goods.node().Get<SpriteRenderer>()) sprite->SetEnabled(shown);
}

bool IsBaby(const Goods& goods) { return static_cast<bool>(goods.node().Get<Ho_Baby>()); }

}  // namespace

void ChristmTreeVessel::InitAll() {
  Base::InitAll();
  onChildAdded.Add(this, &ChristmTreeVessel::TreeIn);
  onChildRemoved.Add(this, &ChristmTreeVessel::TreeOut);
}

void ChristmTreeVessel::Init_DoneData() {
  Base::Init_DoneData();
  HintWhileEmpty();
}

void ChristmTreeVessel::HintWhileEmpty() {
  // An id of 0 means that this stand has no bubble.
  if (hintTreeId == 0) return;
  if (childGoodss.empty()) {
    ShowHint(node(), hintPos, kHintDelay);
  } else {
    HideHint();
  }
}

bool ChristmTreeVessel::CanInVessel(Goods& goods) {
  return goods.node().Get<ChristmasTreeToys>() && Base::CanInVessel(goods);
}

void ChristmTreeVessel::TreeIn(Goods& goods) {
  // Comes before the name is checked: a toy without a large tree fills the stand all the same.
  HideHint();
  const int index = ToyIndex(goods, "Tree", static_cast<int>(TopTrees.size()));
  if (index < 0) return;
  ShowEntry(TopTrees, index, true);
  // Only the sprite goes off, not the node, so the toy's collider can still be touched.
  ShowToySprite(goods, false);
  if (const Ref<BoxCollider> box = goods.node().Get<BoxCollider>()) {
    box->offset = kLargeTreeGrabOffset;
    box->size = kLargeTreeGrabSize;
  }
  // The position is read when the call runs, a second later, so x and y stay as the toy settled
  // and only the depth changes.
  const Ref<Goods> toy = &goods;
  DelayCall(toy, kTreeSettleSeconds,
            [toy] { toy->node().SetLocalPosition(WithZ(toy->node().LocalPosition(), kTreeDepth)); });
}

void ChristmTreeVessel::TreeOut(Goods& goods) {
  // Told before the toy has left the list, so it is asked for again once the stand is empty.
  DelayEndFrameCall(this, [this] { HintWhileEmpty(); });
  const int index = ToyIndex(goods, "Tree", static_cast<int>(TopTrees.size()));
  if (index < 0) return;
  ShowEntry(TopTrees, index, false);
  ShowToySprite(goods, true);
  const Ref<SpriteRenderer> sprite = goods.node().Get<SpriteRenderer>();
  const Ref<BoxCollider> box = goods.node().Get<BoxCollider>();
  if (!sprite || !box) return;
  // The box returns to the sprite's own size, with its lower edge at the toy's origin: a sprite 2
  // high gets an offset of 1.
  const Vec2 size = sprite->LocalBounds().Size();
  box->size = size;
  box->offset = {0, size.y / 2};
}

void ChristmTopVessel::InitAll() {
  Base::InitAll();
  onChildAdded.Add(this, [this](Goods& goods) { ShowTop(goods, true); });
  onChildRemoved.Add(this, [this](Goods& goods) { ShowTop(goods, false); });
}

bool ChristmTopVessel::CanInVessel(Goods& goods) {
  return goods.node().Get<ChristmasTopToys>() && Base::CanInVessel(goods);
}

// Serves both events: the large topper and the toy's own sprite are switched opposite ways, so one
// stands in for the other.
void ChristmTopVessel::ShowTop(Goods& goods, bool shown) {
  const int index = ToyIndex(goods, "Top", static_cast<int>(Tops.size()));
  if (index < 0) return;
  ShowEntry(Tops, index, shown);
  ShowToySprite(goods, !shown);
}

bool ChristmasShelfVessel::CanInVessel(Goods& goods) { return !IsBaby(goods) && Base::CanInVessel(goods); }

bool ChristmasBeiKeVes::CanInVessel(Goods& goods) { return !IsBaby(goods) && Base::CanInVessel(goods); }

void ChristmasLight::OnLoaded() {
  if (!open_1) open_1 = node().Find("open_1");
  if (!open_2) open_2 = node().Find("open_2");
}

void ChristmasLight::OnEnable() { curCor = StartRoutine(Blink()); }

// Never ends by itself; OnDisable stops it, and the next enabling starts again with "open_1" lit.
Task ChristmasLight::Blink() {
  for (bool first = true;; first = !first) {
    if (open_1) open_1->SetActive(first);
    if (open_2) open_2->SetActive(!first);
    co_await Seconds(kBlinkSeconds);
  }
}

void ChristmasLightShan::OnEnable() { curCor = StartRoutine(Chase()); }

Task ChristmasLightShan::Chase() {
  // An empty list ends the routine at once, which also keeps the remainder from dividing by zero.
  // An unset entry still takes its turn, as half a second with no set lit.
  for (size_t lit = 0; !shanList.empty(); lit = (lit + 1) % shanList.size()) {
    for (size_t i = 0; i < shanList.size(); ++i) {
      if (shanList[i]) shanList[i]->SetActive(i == lit);
    }
    co_await Seconds(kBlinkSeconds);
  }
}

std::mt19937 DecorationRandom(const Node& decoration) {
  // Drawn from the shared generator, never reseeding it, so that a scripted game plays the same every time.
  const auto seed = static_cast<uint32_t>(Random::Range(0, std::numeric_limits<int>::max()));
  std::mt19937 own(seed);
  // The decoration at sibling index 2 draws a number from 0 to 101 and throws away that many
  // values before its generator is used.
  const int spread = std::uniform_int_distribution<int>(0, decoration.SiblingIndex() + kSeedSpread)(own);
  own.discard(static_cast<unsigned long long>(spread));
  return own;
}

void ChristmasRandomNum::OnLoaded() {
  const Ref<ParticleSystem> sparkle = node().Get<ParticleSystem>();
  if (!sparkle) return;
  // Stopped while its delay and duration are set, so that the run started below uses the new
  // values.
  sparkle->Stop();
  std::mt19937 own = DecorationRandom(node());
  sparkle->delay = std::uniform_real_distribution<float>(0, kSparkleDelayMax)(own);
  sparkle->duration = std::uniform_real_distribution<float>(kSparkleMin, kSparkleMax)(own);
  sparkle->Play();
}

void ChristmasRandomShan::Start() {
  const Ref<SpriteRenderer> sprite = node().Get<SpriteRenderer>();
  if (!sprite) return;
  std::mt19937 own = DecorationRandom(node());
  const float seconds = std::uniform_real_distribution<float>(kTwinkleMin, kTwinkleMax)(own);
  // Each loop is one leg, out or back, so a pace of 0.6 s gives a full twinkle every 1.2 s,
  // without end.
  Tweens::Fade(*sprite, 0, seconds).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
}

}  // namespace tt
