#include "game/places/treasure_cave/crab_gifts.h"

#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "game/touch/my_coll_button.h"

namespace tt {

DEFINE_TYPE(TreasureCave_SpiderManagerSaveData);
DEFINE_TYPE(TreasureCave_SpiderManager);
DEFINE_TYPE(TreasureCaveCrabHoles);

namespace {

/// How deep into the beach a run goes is drawn from these ranges, and scaled to our beach, which is a tenth as deep as
/// the ranges are.
constexpr float kDepthScale = 0.1f;
constexpr Vec2 kUpDepth{3, 7}, kDownDepth{5, 8}, kUpUpDepth{4, 7};
/// How far across: the lower button's run goes a whole 2 to 4 west of the upper button; the others up to 2 either
/// side of the lower one.
constexpr int kDownAcrossNear = 2, kDownAcrossFar = 4;
constexpr float kAcross = 2;
/// How far past its own button a crab first walks, and, for the lower run, how far it climbs back.
constexpr float kOut = 1.5f, kBack = 0.5f;

Ref<Node> FindPart(const Node& under, std::string_view name) {
  for (Node* child : under.Children()) {
    if (child->Name() == name) return child;
  }
  for (Node* child : under.Children()) {
    if (const Ref<Node> found = child->FindDeep(name)) return found;
  }
  return {};
}

Tween Linear(Tween move) { return move.SetEase(Ease::Linear); }

}  // namespace

std::string TreasureCave_SpiderManager::CreateGoods(const std::vector<std::string>& createObjectID) {
  if (createObjectID.empty()) return {};
  if (!clickGem) {
    clickGem = true;
    return createObjectID.front();
  }
  if (createObjectID.size() == 1) return createObjectID.front();
  return createObjectID[Random::Range(1, static_cast<int>(createObjectID.size()))];
}

// The cave's own treasure, 29200, stands where a gift box of the post office's once stood in this list, which made
// the crabs bring up an empty box.
TreasureCaveCrabHoles::TreasureCaveCrabHoles() {
  createObjectID = {"20062", "20041", "20031", "29200", "20033", "20049", "20052", "20013", "20005", "wangguan8"};
}

std::string TreasureCaveCrabHoles::CreateGoods() {
  const Ref<TreasureCave_SpiderManager> manager = node().Get<TreasureCave_SpiderManager>();
  return manager ? manager->CreateGoods(createObjectID) : std::string();
}

void TreasureCaveCrabHoles::FindHoles() {
  holes.clear();
  for (const std::string_view name : {"上按钮", "下按钮", "上上按钮"}) {
    CrabHole hole;
    if (const Ref<Node> button = FindPart(node(), name)) {
      hole.button = button->Get<MyCollButton>();
      hole.crabs = FindPart(*button, "螃蟹");
      hole.createPos = FindPart(*button, "生成位置");
      hole.eyes = button->Find("眼睛");
    }
    holes.push_back(hole);
  }
}

void TreasureCaveCrabHoles::ShowEyes(int hole, bool shown) {
  if (holes[hole].eyes) holes[hole].eyes->SetActive(shown);
}

void TreasureCaveCrabHoles::DrawOffsets(int hole) {
  switch (hole) {
    case kUp:
      offsets[hole] = {Random::Range(-kAcross, kAcross), Random::Range(kUpDepth.x, kUpDepth.y) * kDepthScale};
      break;
    case kDown:
      offsets[hole] = {static_cast<float>(Random::Range(-kDownAcrossFar, -kDownAcrossNear + 1)),
                       Random::Range(kDownDepth.x, kDownDepth.y) * kDepthScale};
      break;
    default:
      offsets[hole] = {Random::Range(-kAcross, kAcross), Random::Range(kUpUpDepth.x, kUpUpDepth.y) * kDepthScale};
  }
}

void TreasureCaveCrabHoles::Walk(int hole, Node& crab) {
  const CrabHole& up = holes[kUp];
  const CrabHole& down = holes[kDown];
  const CrabHole& upUp = holes[kUpUp];
  if (!up.button || !down.button || !upUp.button) return CrabHome(hole, crab);
  if (crab.SiblingIndex() == 0) DrawOffsets(hole);
  constexpr float kUpAcrossSeconds = 0.9f, kUpUpAcrossSeconds = 1;
  switch (hole) {
    case kUp:
      return WalkOut(hole, crab, up.button->node().Position(), kUpAcrossSeconds);
    case kDown:
      return WalkDown(hole, crab);
    default:
      return WalkOut(hole, crab, upUp.button->node().Position(), kUpUpAcrossSeconds);
  }
}

void TreasureCaveCrabHoles::WalkOut(int hole, Node& crab, Vec3 from, float acrossSeconds) {
  const Vec3 down = holes[kDown].button->node().Position();
  const Vec2 offset = offsets[hole];
  const Ref<Node> walker = &crab;
  Track(hole, Linear(Tweens::MoveX(crab, from.x + kOut, 1)).OnComplete(this, [=, this] {
    if (!walker) return;
    Track(hole, Linear(Tweens::MoveX(*walker, down.x - offset.x, acrossSeconds)).OnComplete(this, [=, this] {
      if (!walker) return;
      Track(hole, Linear(Tweens::Move(*walker, down, 1)).OnComplete(this, [=, this] {
        if (walker) CrabHome(hole, *walker);
      }));
    }));
  }));
  Track(hole, Linear(Tweens::MoveY(crab, down.y - offset.y, 2)).OnComplete(this, [this, hole] { Release(hole); }));
}

void TreasureCaveCrabHoles::WalkDown(int hole, Node& crab) {
  const Vec3 up = holes[kUp].button->node().Position();
  const Vec3 down = holes[kDown].button->node().Position();
  const Vec2 offset = offsets[hole];
  const Ref<Node> walker = &crab;
  // The first move across keeps the tweens' own easing.
  Track(hole, Tweens::MoveX(crab, up.x + offset.x, 1));
  Track(hole, Linear(Tweens::MoveY(crab, down.y - offset.y, 1)).OnComplete(this, [=, this] {
    Release(hole);
    if (!walker) return;
    Track(hole, Linear(Tweens::MoveY(*walker, down.y + kBack, 1)));
    Track(hole, Linear(Tweens::MoveX(*walker, up.x + kBack, 1)).OnComplete(this, [=, this] {
      if (!walker) return;
      Track(hole, Linear(Tweens::Move(*walker, up, 2)).OnComplete(this, [=, this] {
        if (walker) CrabHome(hole, *walker);
      }));
    }));
  }));
}

}  // namespace tt
