#include "game/places/mermaid_house/mermaid_props.h"

#include "engine/core/random.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/props/pets.h"
#include "game/touch/my_global.h"
#include "game/vessels/hand_slot.h"

namespace tt {

DEFINE_TYPE(MH_Beike);
DEFINE_TYPE(MH_Computer);
DEFINE_TYPE(MH_Lin);
DEFINE_TYPE(MH_Maojin);
DEFINE_TYPE(PetsVessel);
DEFINE_TYPE(DG_FishSwim);
DEFINE_TYPE(MH_Water);

namespace {

constexpr std::string_view kShellInside = "Opened/容器";
/// In front of the things of the place's backdrop that it swims past.
constexpr int kFishOrder = 1;

/// -1 or 1, evenly.
float EitherWay() { return Random::Chance(0.5f) ? 1.f : -1.f; }

}  // namespace

// The treasure shell

void MH_Beike::InitAll() {
  Base::InitAll();
  EventManager::Register(EventID::CloseLoading, this, &MH_Beike::OnClosing);
}

// Whatever state it was saved in, the shell's treasures start hidden, and opening it shows one.
void MH_Beike::OnClosing() {
  container = node().Find(kShellInside);
  if (!container) return;
  for (const Ref<Goods>& treasure : container->GetAllBelow<Goods>(Search::All)) treasure->node().SetActive(false);
}

void MH_Beike::ShowOneTreasure() const {
  if (!container) return;
  const std::vector<Ref<Goods>> treasures = container->GetAllBelow<Goods>(Search::All);
  if (!treasures.empty()) Random::Pick(treasures)->node().SetActive(true);
}

void MH_Beike::ChangeState(bool open, bool isInit) {
  isOpened = open;
  if (!isInit) {
    if (open) ShowOneTreasure();
    if (!open) PlaySound(closeShlf_Sound);
  }
  Show(isOpened);
  onOpenCloseShelf(open);
}

// The computer

void MH_Computer::InitAll() {
  Base::InitAll();
  clickPlaySound = false;
  onTouchClick.Add(this, [this] {
    const int pictures = static_cast<int>(node().Children().size());
    index = pictures == 0 ? 0 : (index + 1) % pictures;
    Show(index);
  });
}

void MH_Computer::Show(int picture) {
  int position = 0;
  for (Node* child : node().Children()) child->SetActive(position++ == picture);
}

// The shower

void MH_Lin::InitAll() {
  Base::InitAll();
  lightObj = node().Children().empty() ? nullptr : Ref<Node>(node().Child(0));
  onTouchClick.Add(this, [this] {
    isOpen = !isOpen;
    SwitchLight();
  });
}

void MH_Lin::SwitchLight() {
  if (lightObj) lightObj->SetActive(isOpen);
  // The running water is heard for as long as it runs.
  if (isOpen && soundID == kNoSound) soundID = PlaySound(SoundType::shower, true);
  if (!isOpen) StopSound(std::exchange(soundID, kNoSound));
}

// The towel

void MH_Maojin::Start() {
  Base::Start();
  sr = node().GetBelow<SpriteRenderer>();
  if (sr) normalSp = sr->sprite;
  onInVessel.Add(this, [this](Vessel&) {
    if (IsInAHand()) Look(sp_draging);
  });
  onOutVessel.Add(this, [this](Vessel& vessel) {
    if (dynamic_cast<CharaHandVessel*>(&vessel) && !HasFinger()) Look(normalSp);
  });
}

bool MH_Maojin::IsInAHand() const { return parentVessel.Is<CharaHandVessel>(); }

void MH_Maojin::Look(const SpritePtr& sprite) {
  if (sr && sprite) sr->sprite = sprite;
}

void MH_Maojin::TouchDown() {
  Base::TouchDown();
  Look(sp_draging);
}

void MH_Maojin::TouchUp() {
  Base::TouchUp();
  if (!IsInAHand()) Look(normalSp);
}

// The pet's place

bool PetsVessel::CanInVesselTitle(Goods& goods) { return bool(goods.node().Get<Ho_Pet>()); }

// The swimming fish

void DG_FishSwim::InitAll() {
  Base::InitAll();
  EventManager::Register(EventID::CloseLoading, this, &DG_FishSwim::CloseLoading);
  EventManager::Register(EventID::SaveRoomData_Before, this, &DG_FishSwim::SaveBefore);
}

void DG_FishSwim::Init_DoneData() {
  Base::Init_DoneData();
  canClick = false;
  canMove = false;
  // Nor does a finger that lands on it take it up: it pans the view.
  canTouch = false;
}

void DG_FishSwim::CloseLoading() {
  if (node().Parent() == MyGlobal::activeRoom_Tf()) StartSwimming();
  init = true;
}

void DG_FishSwim::OnEnable() {
  Base::OnEnable();
  if (!init) return;
  node().SetParent(MyGlobal::activeRoom_Tf());
  StartSwimming();
}

void DG_FishSwim::StartSwimming() {
  SetThisSortingOrder(kFishOrder);
  PlayAnim();
}

// Saved at the spot that it swims about rather than wherever the save finds it, so that a place saved twice without
// being played gives the same record; it sets out from there again on the next visit.
void DG_FishSwim::SaveBefore() {
  if (hasHome && node().Parent() == MyGlobal::activeRoom_Tf()) endlocalPos = home;
}

void DG_FishSwim::Face(float way) {
  const Vec3 scale = node().LocalScale();
  node().SetLocalScale({-way * std::abs(scale.x), scale.y, scale.z});
}

void DG_FishSwim::PlayAnim() {
  swim.Kill();
  if (!hasHome) home = endlocalPos;
  hasHome = true;
  const float way = EitherWay();
  Face(way);
  // Every swim sets out from home, not from wherever the last one was cut off: a fish is hidden and shown again
  // many times in a visit, and one that set out afresh from each stop would wander out of the house.
  const Vec3 start = home;
  const float backX = start.x + way * Random::Range(1.5f, 3.f);
  const Vec3 first{backX, start.y + way * Random::Range(0.5f, 1.5f), 0};
  swim =
      Tweens::LocalMove(node(), first, 1).OnComplete(this, [this, backX] { Patrol(localPos().x, EitherWay(), backX); });
}

// Out one way, back past home the other way, and home again, for ever.
void DG_FishSwim::Patrol(float homeX, float way, float backX) {
  Face(way);
  const auto flip = [this] {
    const Vec3 scale = node().LocalScale();
    node().SetLocalScale({scale.x == -1 ? 1.f : -1.f, scale.y, scale.z});
  };
  swim = Sequence(*this)
             .Append(Tweens::LocalMoveX(node(), homeX + way * Random::Range(3.5f, 5.5f), Random::Range(4.f, 6.f)))
             .AppendCallback(flip)
             .Append(Tweens::LocalMoveX(node(), homeX - way * Random::Range(3.5f, 5.5f), Random::Range(5.f, 7.f)))
             .AppendCallback(flip)
             .Append(Tweens::LocalMoveX(node(), backX, Random::Range(3.f, 5.f)))
             .SetLoops(kLoopForever);
}

}  // namespace tt
