/*
 * Turns taps into bound events, sounds, a change of place, dropped goods and blinking lights. The
 * button components subscribe their own handlers when they start, while the machines and lights
 * subscribe to nothing here and run when one of their methods is called. Repeats are held off in
 * two ways: a time stamp compared with the clock, or a busy flag that the last delayed callback
 * clears. A new effect with a busy flag must therefore clear it on its final step, or it will not
 * run again.
 */
#include "game/places/fish_bus/fish_bus_buttons.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/skeleton/bone.h"
#include "engine/skeleton/skeleton.h"
#include "engine/tween/tween.h"
#include "game/core/audio/sound.h"
#include "game/core/dont_destory.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/goods.h"
#include "game/touch/my_global.h"
#include "game/touch/touch_frame.h"

namespace tt {

DEFINE_TYPE(BaseBtnHierarchy);
DEFINE_TYPE(BaseBtn_with2Sprite);
DEFINE_TYPE(FishBus_ClickPlaySound);
DEFINE_TYPE(FishBus_EnterRoom);
DEFINE_TYPE(FishBus_createobj);
DEFINE_TYPE(FishBus_kaoxiang);
DEFINE_TYPE(FishBus_bootclick);
DEFINE_TYPE(Qob_BusYaoGanPieceTool);

namespace {

// The pressed picture is gone 0.6 s before the next tap can be accepted, so two presses never
// overlap; keep the second value below the first.
constexpr float kButtonGuardSeconds = 1, kPressedSeconds = 0.4f;

/// Subscribes `click` to the taps of the button on the component's node.
template <class C>
void ListenToButton(C& component, void (C::*click)()) {
  // A node without a button is passed over silently, and the handler then runs only if something
  // else calls it.
  if (const Ref<MyCollButton> button = component.node().template Get<MyCollButton>())
    button->onTouchClick.Add(&component, click);
}

/// The goods made by a machine is dropped where it appeared, and never comes back once thrown away.
void DropMade(const GoData& made, Vec2 at, int puffId) {
  // When nothing was made, or it is no goods, there is neither a drop nor a puff. The puff's
  // position is read after the drop, so it appears where the goods ended up.
  const Ref<Goods> goods = made.Get<Goods>();
  if (!goods) return;
  goods->HitVessel(at);
  goods->canRebuild = false;
  SpawnManager::CreateObject_Temp(puffId, {}, goods->node().Position());
}

}  // namespace

// The buttons

void BaseBtnHierarchy::Start() { ListenToButton(*this, &BaseBtnHierarchy::ClickFunc); }

void BaseBtnHierarchy::ClickFunc() {
  // A refused tap does not renew the stamp: with taps at 10.0, 10.6 and 11.1 s, the second is
  // dropped and the third passes, being 1.1 s after the first.
  if (Time::Now() - lstCtime < kButtonGuardSeconds) return;
  lstCtime = Time::Now();
  m_clickHandle();
}

void BaseBtn_with2Sprite::Start() {
  // Sets both pictures at the start, whichever of them was left active.
  ShowPressed(false);
  ListenToButton(*this, &BaseBtn_with2Sprite::ClickFunc);
}

void BaseBtn_with2Sprite::ClickFunc() {
  if (Time::Now() - lstCtime < kButtonGuardSeconds) return;
  lstCtime = Time::Now();
  ShowPressed(true);
  m_clickHandle();
  Tweens::After(*this, kPressedSeconds, [this] { ShowPressed(false); });
}

void BaseBtn_with2Sprite::ShowPressed(bool pressed) {
  if (obj_down) obj_down->SetActive(pressed);
  if (obj_up) obj_up->SetActive(!pressed);
}

void FishBus_ClickPlaySound::Start() { ListenToButton(*this, &FishBus_ClickPlaySound::ClickFunc); }

void FishBus_ClickPlaySound::ClickFunc() { PlaySound(soundType); }

void FishBus_EnterRoom::Start() {
  Base::Start();
  // This component is itself the button, so it subscribes to its own event and needs no lookup on
  // the node.
  onTouchClick.Add(this, &FishBus_EnterRoom::GoIn);
}

void FishBus_EnterRoom::GoIn() {
  PlayClickSound();
  // Touch goes off before the load is asked for, so no further tap gets in between; when the load
  // is accepted, nothing here turns it on again.
  TouchFrame::SetAllTouchCanUse(false);
  // While another change of place is under way the button is refused, and the finger must not stay dead.
  if (!DontDestory::LoadScene(roomType, true)) TouchFrame::SetAllTouchCanUse(true);
}

// The machines

void FishBus_createobj::CreateFunc() {
  constexpr float kGuardSeconds = 0.8f, kMakeDelay = 0.8f;
  // The guard is as long as the delay before making, so taps do not pile up several pending drops.
  if (Time::Now() - lstCtiem < kGuardSeconds) return;
  lstCtiem = Time::Now();
  if (sk) {
    sk->Play("dian");
    sk->Queue("moren", true);
  }
  Tweens::After(*this, kMakeDelay, [this] { MakeOne(); });
}

void FishBus_createobj::MakeOne() {
  constexpr int kStarsPuff = 2002;
  // Checked when the drop is due, not at the tap, so the animation plays even if nothing can be
  // made. With 13027 and 13033 the ids drawn are 13027 to 13032.
  if (!tran_leftdown || !tran_righttop || maxIndex <= minIndex) return;
  const Vec3 low = tran_leftdown->Position(), high = tran_righttop->Position();
  const Vec2 at{Random::Range(low.x, high.x), Random::Range(low.y, high.y)};
  const int id = Random::Range(minIndex, maxIndex);
  const GoData made = SpawnManager::CreateObject(id, MyGlobal::activeRoom_Tf(), Vec3(at, 0), Vec3(0));
  DropMade(made, at, kStarsPuff);
}

void FishBus_kaoxiang::CreateGameObj(int baseID) {
  constexpr int kFoodPuff = 2013;
  if (!tran_left || !tran_right) return;
  const Vec3 right = tran_right->Position();
  // Only x varies; the height is the right end's, and the left end's is ignored.
  const Vec2 at{Random::Range(tran_left->Position().x, right.x), right.y};
  const GoData made = SpawnManager::CreateObject(baseID, MyGlobal::activeRoom_Tf(), Vec3(at, 0), Vec3(0));
  DropMade(made, at, kFoodPuff);
}

// The lights

bool FishBus_bootclick::TakeKey(const std::string& key) {
  // Looking up an unknown key adds it as false, so the first request for any name succeeds.
  bool& busy = kvState[key];
  if (busy) return false;
  busy = true;
  return true;
}

Ref<Node> FishBus_bootclick::FindObj(const std::string& objPath) const {
  const Ref<Node> obj = node().Find(objPath);
  if (!obj) Log::Warning("没有找到物体 {}", objPath);
  return obj;
}

void FishBus_bootclick::ClickLight(const std::string& slotName) {
  constexpr float kStep = 0.45f;
  if (!TakeKey(slotName)) return;
  const Ref<Slot> slot = sk ? sk->FindSlot(slotName) : Ref<Slot>();
  // A slot that is not there keeps its key busy, so that it is not looked for again.
  if (!slot) {
    Log::Warning("没有找到插槽 {}", slotName);
    return;
  }
  // The slot is tested at each call because the later calls come from delayed callbacks.
  const auto set = [slot](bool lit) {
    if (slot) slot->color = lit ? Color::White() : Color::Clear();
  };
  set(false);
  // Dark at 0 s, lit at 0.45, dark at 0.9, and lit at 1.35, when the key is freed.
  Sequence(*this)
      .AppendInterval(kStep)
      .AppendCallback([set] { set(true); })
      .AppendInterval(kStep)
      .AppendCallback([set] { set(false); })
      .AppendInterval(kStep)
      .AppendCallback([this, set, slotName] {
        set(true);
        kvState[slotName] = false;
      });
}

void FishBus_bootclick::ClickLightObj(const std::string& objPath) {
  constexpr float kStep = 0.35f;
  const Ref<Node> obj = FindObj(objPath);
  // The key is the node's own name, not its path, so two nodes of one name under different parents
  // also wait for each other.
  if (!obj || !TakeKey(obj->Name())) return;
  const std::string key = obj->Name();
  const auto show = [obj](bool on) {
    if (obj) obj->SetActive(on);
  };
  show(false);
  Sequence(*this)
      .AppendInterval(kStep)
      .AppendCallback([show] { show(true); })
      .AppendInterval(kStep)
      .AppendCallback([show] { show(false); })
      .AppendInterval(kStep)
      .AppendCallback([this, show, key] {
        show(true);
        kvState[key] = false;
      });
}

void FishBus_bootclick::ClickYiBiaoPan(const std::string& objPath) {
  constexpr float kLitSeconds = 1.5f;
  const Ref<Node> obj = FindObj(objPath);
  if (!obj || !TakeKey(obj->Name())) return;
  Log::Debug("=========");
  // The reverse of the blinking lights: it rests hidden and is shown for 1.5 s. The key is freed
  // even if the node has gone by then.
  obj->SetActive(true);
  Tweens::After(*this, kLitSeconds, [this, obj, key = obj->Name()] {
    if (obj) obj->SetActive(false);
    kvState[key] = false;
  });
}

void FishBus_bootclick::Click2Light() {
  constexpr float kStep = 0.2f;
  constexpr int kSteps = 6;
  if (playing || !obj1 || !obj2) return;
  playing = true;
  Sequence turns(*this);
  // Six steps of 0.2 s take 1.2 s. Steps 0, 2 and 4 light the first and 1, 3 and 5 the second, so
  // both are lit once the closing callback runs.
  for (int step = 0; step < kSteps; ++step) {
    const bool firstLit = step % 2 == 0;
    turns.AppendCallback([this, firstLit] {
      if (obj1) obj1->SetActive(firstLit);
      if (obj2) obj2->SetActive(!firstLit);
    });
    turns.AppendInterval(kStep);
  }
  // The second stays lit as the last turn left it.
  turns.AppendCallback([this] {
    if (obj1) obj1->SetActive(true);
    playing = false;
  });
}

void Qob_BusYaoGanPieceTool::ClickYaoGanCollectPieceFun() {
  // The position passed on is the one this node has at the moment of the call.
  DontDestory::CollectFurniturePiece("FishBusPiece6", node().Position());
}

}  // namespace tt
