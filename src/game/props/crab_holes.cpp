/*
 * Pressing a hole's button sends its crabs out with a gift. Run locks the hole, makes the gift and
 * starts the crabs in turn; Walk moves each one by tweens, calling Release on the way and CrabHome
 * at the end; IsEnd unlocks the hole when no crab is showing. CrabGiftMachine keeps this order and
 * the state of each hole, while HallowenShowPx supplies the holes, gifts, eyes and paths.
 * FinishRuns cuts a run short and leaves the hole in the same state as a finished one.
 */
#include "game/props/crab_holes.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/storage/key_value_file.h"
#include "game/core/audio/sound.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/goods.h"
#include "game/goods/head_wear.h"
#include "game/services/analytics.h"
#include "game/touch/my_coll_button.h"

namespace tt {

DEFINE_TYPE(CrabGiftMachine);
DEFINE_TYPE(HallowenShowPx);

namespace {

/// Each crab of a group sets off this long after the one before it.
constexpr float kCrabStagger = 0.2f;
/// The crown that a gift entry of this name is: a head wear of this configuration id, showing the crown.
constexpr std::string_view kCrownEntry = "wangguan8";
constexpr int kHeadWearId = 1508;
constexpr std::string_view kFirstGiftMark = "Ok";

/// A child of that name: a direct child first, then each child's subtree in order.
Ref<Node> FindDeep(const Node& under, std::string_view name) {
  for (Node* child : under.Children()) {
    if (child->Name() == name) return child;
  }
  for (Node* child : under.Children()) {
    if (const Ref<Node> found = FindDeep(*child, name)) return found;
  }
  return {};
}

Tween Linear(Tween move) { return move.SetEase(Ease::Linear); }

// The whole entry must be a number: "23016" gives 23016, while "23016a", an empty entry or a
// number too big for int gives 0, which MakeGift takes as no gift.
int IdOf(const std::string& entry) {
  int id = 0;
  const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), id);
  return error == std::errc() && end == entry.data() + entry.size() ? id : 0;
}

}  // namespace

void CrabGiftMachine::Start() {
  // The holes must be found first, because the handlers below keep an index into this list. Adding
  // or reordering holes later would make those indexes point elsewhere.
  FindHoles();
  for (int i = 0; i < static_cast<int>(holes.size()); ++i) {
    CrabHole& hole = holes[i];
    if (hole.crabs) {
      for (Node* crab : hole.crabs->Children()) crab->SetActive(false);
    }
    // A touch-down, not a finished tap, starts a run.
    if (hole.button) hole.button->onTouchDown.Add(this, [this, i] { Run(i); });
  }
  EventManager::Register(EventID::SaveRoomData_BeforeB, this, &CrabGiftMachine::FinishRuns);
}

// Mirrors Start: whatever is registered there has to be taken off here.
void CrabGiftMachine::OnDestroy() {
  EventManager::UnRegister(EventID::SaveRoomData_BeforeB, this);
  for (CrabHole& hole : holes) {
    if (hole.button) hole.button->onTouchDown.RemoveAll(this);
    for (const Tween& move : hole.moves) move.Kill();
  }
}

bool CrabGiftMachine::IsRunning(int hole) const {
  return hole >= 0 && hole < static_cast<int>(holes.size()) && holes[hole].isRunning;
}

// Every leg of a walk has to be recorded here, or FinishRuns could not stop it. The index is not
// checked, so it must be that of an existing hole.
void CrabGiftMachine::Track(int hole, Tween move) { holes[hole].moves.push_back(move); }

void CrabGiftMachine::Run(int index) {
  CrabHole& hole = holes[index];
  // The lock is set before the gift is made, so a second press during a run cannot make a second
  // gift.
  if (hole.isRunning || !hole.button || !hole.button->canClick) return;
  LogRun();
  hole.isRunning = true;
  hole.button->canClick = false;
  hole.button->SetCanTouch(false);
  ShowEyes(index, false);
  PlaySound(SoundType::snip);
  hole.gift = MakeGift(CreateGoods(), index);
  if (hole.crabs) {
    int order = 0;
    for (const Ref<Node>& crab : hole.crabs->CopyOfChildren()) {
      // Three crabs set off after 0, 0.2 and 0.4 s. The delays are recorded too, so a crab still
      // waiting can be stopped with the rest.
      Track(index, Tweens::After(*this, kCrabStagger * static_cast<float>(order++), [this, index, crab] {
              if (!crab) return;
              crab->SetActive(true);
              Walk(index, *crab);
            }));
    }
  }
  // A group without crabs lets its gift go at once, and is ready again.
  if (!hole.crabs || hole.crabs->ChildCount() == 0) {
    Release(index);
    IsEnd(index);
  }
}

Ref<Goods> CrabGiftMachine::MakeGift(const std::string& entry, int index) {
  CrabHole& hole = holes[index];
  // The crown's entry is a name and not a number, so it is picked out before IdOf would turn it
  // down.
  const bool isCrown = entry == kCrownEntry;
  const int id = isCrown ? kHeadWearId : IdOf(entry);
  if (!id) {
    Log::Warning("A crab hole's gift \"{}\" is not a configuration id", entry);
    return {};
  }
  const Ref<Goods> gift = SpawnManager::CreateObject(id, hole.createPos).Get<Goods>();
  if (!gift) return {};
  if (isCrown) {
    if (const Ref<TouShi> crown = gift->node().Get<TouShi>()) {
      crown->toushiName = std::string(kCrownEntry);
      crown->ChangeClothes(kCrownEntry);
    }
  }
  gift->node().SetLocalPosition(Vec3(0));
  gift->node().SetActive(true);
  // The gift cannot be taken from the crabs; Release makes it touchable.
  gift->SetCanTouch(false);
  return gift;
}

// Each crab of a group calls this on its way, but the gift is handed over once: the first call
// clears hole.gift, and later ones find nothing. A run whose gift could not be made passes through
// here the same way.
void CrabGiftMachine::Release(int index) {
  CrabHole& hole = holes[index];
  const Ref<Goods> gift = hole.gift;
  hole.gift = {};
  if (!gift) return;
  gift->node().SetParent(&node());
  gift->SetCanTouch(true);
  if (DropsGift()) gift->HitVessel();
}

void CrabGiftMachine::CrabHome(int index, Node& crab) {
  // The crab is hidden before IsEnd looks, since IsEnd takes any active crab as still out. The
  // position is reset for the next run.
  crab.SetActive(false);
  crab.SetLocalPosition(Vec3(0));
  IsEnd(index);
}

void CrabGiftMachine::IsEnd(int index) {
  CrabHole& hole = holes[index];
  if (hole.crabs) {
    for (Node* crab : hole.crabs->Children()) {
      // A crab that has not set off yet is inactive too and counts as home. A walk must therefore
      // outlast the stagger, or the first crab home would end the run early.
      if (crab->ActiveSelf()) return;
    }
  }
  hole.isRunning = false;
  hole.moves.clear();
  if (hole.button) {
    hole.button->canClick = true;
    hole.button->SetCanTouch(true);
  }
  ShowEyes(index, true);
}

void CrabGiftMachine::FinishRuns() {
  for (int i = 0; i < static_cast<int>(holes.size()); ++i) {
    CrabHole& hole = holes[i];
    if (!hole.isRunning) continue;
    // The tweens are stopped before the crabs are put back, or they would go on moving them.
    for (const Tween& move : hole.moves) move.Kill();
    hole.moves.clear();
    // The gift is let go where the crabs have carried it, and they are home at once.
    Release(i);
    if (hole.crabs) {
      for (Node* crab : hole.crabs->Children()) {
        crab->SetActive(false);
        crab->SetLocalPosition(Vec3(0));
      }
    }
    // All crabs are hidden by now, so this unlocks the hole at once.
    IsEnd(i);
  }
}

HallowenShowPx::HallowenShowPx() {
  createObjectID = {"23016", "23017", "23018", "23019", "23020", "23021", "23036", "23037", "23038", "23039"};
}

std::string HallowenShowPx::CreateGoods() {
  if (createObjectID.empty()) return {};
  if (Preferences::Get<std::string>(kFirstGiftKey).empty()) {
    // The very first gift is the front entry, and the stored mark keeps that from happening again.
    // Later draws start at index 1, so with the ten entries above "23016" comes only that once.
    Preferences::Set(kFirstGiftKey, std::string(kFirstGiftMark));
    return createObjectID.front();
  }
  if (createObjectID.size() == 1) return createObjectID.front();
  return createObjectID[Random::Range(1, static_cast<int>(createObjectID.size()))];
}

void HallowenShowPx::LogRun() { MyFlurry::LogEvent("闹鬼街道地洞的点击次数"); }

void HallowenShowPx::FindHoles() {
  const auto below = [](Ref<MyCollButton> button, std::string_view name, Ref<Node> given) -> Ref<Node> {
    // A node that is already set wins; otherwise it is looked up by name under its button.
    if (given || !button) return given;
    return FindDeep(button->node(), name);
  };
  if (!upBtn) {
    if (const Ref<Node> found = FindDeep(node(), "上按钮")) upBtn = found->Get<MyCollButton>();
  }
  if (!downBtn) {
    if (const Ref<Node> found = FindDeep(node(), "下按钮")) downBtn = found->Get<MyCollButton>();
  }
  upPangxie = below(upBtn, "螃蟹", upPangxie);
  downPangxie = below(downBtn, "螃蟹", downPangxie);
  upCreatePos = below(upBtn, "生成位置", upCreatePos);
  downCreatePos = below(downBtn, "生成位置", downCreatePos);
  // The order matters: Walk takes index 0 as the upper hole and any other as the lower.
  holes = {{upBtn, upPangxie, upCreatePos, upyanjing}, {downBtn, downPangxie, downCreatePos, downyanjing}};
}

void HallowenShowPx::ShowEyes(int hole, bool shown) {
  // A finished run opens the eyes of both holes, even while the other's crabs are still out.
  if (shown) {
    for (const Ref<Node>& eyes : {upyanjing, downyanjing}) {
      if (eyes) eyes->SetActive(true);
    }
    return;
  }
  if (holes[hole].eyes) holes[hole].eyes->SetActive(false);
}

void HallowenShowPx::Walk(int index, Node& crab) {
  constexpr int kUp = 0;
  if (!upBtn || !downBtn) return CrabHome(index, crab);
  const Vec3 up = upBtn->node().Position(), down = downBtn->node().Position();
  const Ref<Node> walker = &crab;
  if (index == kUp) {
    // Out along the lane and down to the lower hole's level, where the gift is let go, then home by the lower hole.
    Track(index, Linear(Tweens::MoveX(crab, up.x - 1.5f, 1)).OnComplete(this, [this, index, walker, down] {
      if (!walker) return;
      Track(index, Linear(Tweens::MoveX(*walker, down.x - 0.5f, 2)).OnComplete(this, [this, index, walker, down] {
        if (!walker) return;
        Track(index, Linear(Tweens::Move(*walker, down, 2)).OnComplete(this, [this, index, walker] {
          if (walker) CrabHome(index, *walker);
        }));
      }));
    }));
    Track(index, Linear(Tweens::MoveY(crab, down.y, 1)).OnComplete(this, [this, index] { Release(index); }));
    return;
  }
  // Out past the lower hole and over towards the upper one, letting the gift go on the way, and home into it.
  Track(index, Linear(Tweens::MoveX(crab, down.x + 1.5f, 1)).OnComplete(this, [this, index, walker, up] {
    if (walker) Track(index, Linear(Tweens::MoveX(*walker, up.x - 1.5f, 1)));
  }));
  Track(index, Linear(Tweens::MoveY(crab, down.y, 1)).OnComplete(this, [this, index, walker, up] {
    Release(index);
    if (!walker) return;
    // Both opening legs last 1 s, so the x leg towards up.x - 1.5 may already be running. It is
    // killed here, or two tweens would pull x to different places. The new pair brings the crab
    // home 2 s after it set off.
    Tweens::Kill(*walker);
    Track(index, Linear(Tweens::MoveY(*walker, up.y, 1)));
    Track(index, Linear(Tweens::MoveX(*walker, up.x + 0.5f, 1)).OnComplete(this, [this, index, walker] {
      if (walker) CrabHome(index, *walker);
    }));
  }));
}

}  // namespace tt
