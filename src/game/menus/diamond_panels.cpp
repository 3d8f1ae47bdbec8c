#include "game/menus/diamond_panels.h"

#include <algorithm>
#include <string>

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/core/audio/sound.h"
#include "game/core/dont_destory.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/modules/vibration_module.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/shell/game_ui.h"

namespace tt {

DEFINE_TYPE(DiamondCounter);
DEFINE_TYPE(CoinPanel);
DEFINE_TYPE(DiamondPanel);
DEFINE_TYPE(CoinPanel_Display);

namespace {

constexpr std::string_view kDiamondTemplate = "general/menus/flyingDiamond";
/// No more than this many fly for one collection, however many it adds.
constexpr int kMostInFlight = 100;
/// The burst: diamonds scatter this far round the point, then leave it one after another over `kSpread`.
constexpr float kBurstRadius = 140, kBurstSeconds = 0.3f, kFirstLeaves = 0.6f, kSpread = 0.3f;
constexpr float kFlySeconds = 0.5f, kShrinkSeconds = 0.7f, kFlownScale = 0.5f;
constexpr float kGrowSeconds = 0.5f, kOneFlySeconds = 1, kOneFlyDelay = 0.5f;
constexpr float kPopScale = 1.12f, kPopSeconds = 0.1f;

}  // namespace

namespace Diamonds {

int Count() { return SaveManager::DataInfo_Room().diamond; }

void Add(int count) {
  SaveManager::DataInfo_Room().diamond += count;
  // The count lives in the room-info record; writing only the player-wide one would leave it to the next save.
  SaveManager::SaveDataInfo_Room();
}

}  // namespace Diamonds

// ---- the counters

void DiamondCounter::Start() {
  if (!diamondIconTf) diamondIconTf = node().FindDeep("diamondIcon");
  if (!diamondText) diamondText = node().FindDeep("diamondText")->Get<Label>();
  collectScaleTween = Tweens::Scale(*diamondIconTf, kPopScale, kPopSeconds).SetLoops(2, LoopType::Yoyo).KeepAlive();
  collectScaleTween.Rewind();
}

void DiamondCounter::ShowCount(int count) {
  shown = count;
  if (diamondText) diamondText->SetText(std::to_string(count));
}

Vec3 PanelPointOf(Vec3 worldPoint, const Node& space) {
  const Ref<Camera> world = Camera::Main();
  const Ref<Camera> ui = GameUI::uiCanvas().ViewCamera();
  const Vec3 onCanvas = world && ui ? ui->ScreenToWorld(world->WorldToScreen(Vec2(worldPoint))) : worldPoint;
  return space.ToLocal({Vec2(onCanvas), space.Position().z});
}

Vec3 DiamondCounter::LocalOf(Vec3 worldPoint) const { return PanelPointOf(worldPoint, *diamondIconTf->Parent()); }

Node& DiamondCounter::MakeDiamond(Vec3 localPoint) {
  Node& diamond = Instantiate(kDiamondTemplate, diamondIconTf->Parent());
  diamond.SetLocalPosition(localPoint);
  createdDiamonds.push_back(diamond);
  return diamond;
}

void DiamondCounter::Land(Node& diamond, bool last) {
  std::erase(createdDiamonds, Ref<Node>(diamond));
  ModuleManager::Get<VibrationModule>().TriggerLightImpact();
  collectScaleTween.Restart();
  diamond.Destroy();
  ShowCount(createdDiamonds.empty() || last ? Diamonds::Count() : shown + 1);
}

void DiamondCounter::CollectDiamond_Eff(Vec3 effectPos, int addCount) {
  Diamonds::Add(addCount);
  const int flying = std::min(addCount, kMostInFlight);
  const Vec3 from = LocalOf(effectPos);
  const Vec3 to = diamondIconTf->LocalPosition();
  for (int i = 0; i < flying; ++i) {
    Node& diamond = MakeDiamond(from);
    const float angle = Random::Range(0.f, 6.2832f);
    const Vec3 scattered = from + Vec3(std::cos(angle), std::sin(angle), 0) * Random::Range(0.3f, 1.f) * kBurstRadius;
    Tweens::LocalMove(diamond, scattered, kBurstSeconds).SetEase(Ease::OutCubic);
    const float leaves = kFirstLeaves + kSpread * i / flying;
    if (shrinks) Tweens::Scale(diamond, kFlownScale, kShrinkSeconds).SetDelay(leaves);
    Tweens::LocalMove(diamond, to, kFlySeconds)
        .SetDelay(leaves)
        .SetEase(Ease::InCubic)
        .OnComplete(this, [this, d = Ref<Node>(diamond)] {
          if (d) Land(*d, false);
        });
  }
}

void DiamondCounter::CollectDiamond_One(Vec3 creatPos) {
  Diamonds::Add(1);
  Node& diamond = MakeDiamond(LocalOf(creatPos));
  const Vec3 to = diamondIconTf->LocalPosition();
  Tweens::Scale(diamond, 1, kGrowSeconds).From(0.f).OnComplete(this, [this, d = Ref<Node>(diamond), to] {
    if (!d) return;
    if (shrinks) Tweens::Scale(*d, kFlownScale, kShrinkSeconds);
    Tweens::LocalMove(*d, to, kOneFlySeconds).SetDelay(kOneFlyDelay).SetEase(Ease::InCubic).OnComplete(this, [this, d] {
      if (d) Land(*d, false);
    });
  });
}

void CoinPanel::Start() {
  DiamondCounter::Start();
  EventManager::Register(EventID::DoneLoading, this,
                         [this] { node().SetActive(DontDestory::Instance().nextRoomName != RoomNameType::StartRoom); });
  EventManager::Register(EventID::OnUpdateDiamond, this, &CoinPanel::UpdateDiamond);
  // The decoration board's tabs take the top of the screen while it is out.
  for (const EventID board : {EventID::ToggleFurnPanel, EventID::OnToggleBlueprintUI}) {
    EventManager::Register(board, this, [this](const Args& args) {
      const bool opening = !args.empty() && args.Is<bool>(0) && args.Get<bool>(0);
      node().SetActive(!opening && DontDestory::Instance().nextRoomName != RoomNameType::StartRoom);
    });
  }
  UpdateDiamond();
}

void CoinPanel::CollectDiamond_Eff(Vec3 effectPos, int addCount) {
  PlaySound(SoundType::coinFlyToPanel);
  const int before = Diamonds::Count();
  DiamondCounter::CollectDiamond_Eff(effectPos, addCount);
  EventManager::Send(EventID::OnUpdateDiamond);
  // The landings count it up from the old number.
  ShowCount(before);
}

void CoinPanel::CollectDiamond_One(Vec3 creatPos) {
  const int before = Diamonds::Count();
  DiamondCounter::CollectDiamond_One(creatPos);
  EventManager::Send(EventID::OnUpdateDiamond);
  ShowCount(before);
}

void DiamondPanel::Start() {
  shrinks = false;
  DiamondCounter::Start();
  EventManager::Register(EventID::DoneLoading, this, [this] {
    const RoomNameType place = DontDestory::Instance().nextRoomName;
    node().SetActive(place != RoomNameType::StartRoom && place != RoomNameType::SelectRoom);
  });
  UpdateShowDiamond(0);
}

void DiamondPanel::UpdateShowDiamond(int addCount) { ShowCount(Diamonds::Count() + addCount); }

void CoinPanel_Display::Start() {
  if (!diamondText) diamondText = node().FindDeep("diamondText")->Get<Label>();
  EventManager::Register(EventID::OnUpdateDiamond, this, &CoinPanel_Display::UpdateDiamond);
}

void CoinPanel_Display::UpdateDiamond() { diamondText->SetText(std::to_string(Diamonds::Count())); }

}  // namespace tt
