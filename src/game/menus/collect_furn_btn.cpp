#include "game/menus/collect_furn_btn.h"

#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "game/core/events/event_manager.h"
#include "game/menus/diamond_panels.h"
#include "game/menus/furniture_book.h"
#include "game/services/analytics.h"
#include "game/shell/game_ui.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(CollectFurnBtn);

namespace {

constexpr std::string_view kPieceTemplate = "general/menus/flyingPiece";
constexpr float kPulseScale = 1.2f, kPulseUpSeconds = 0.3f, kPulseDownSeconds = 0.4f, kShowHideSeconds = 0.3f;

}  // namespace

void CollectFurnBtn::Start() {
  btnUI = node().Child(0);
  btnUI->Get<Button>()->onClick.Add(this, &CollectFurnBtn::OnClick);
  EventManager::Register(EventID::DoneLoading, this, &CollectFurnBtn::CheckRoom);
  EventManager::Register(EventID::OnGotFurniturePiece, this, &CollectFurnBtn::OnGotPiece);
  EventManager::Register(EventID::onOpenCloseShellPhone, this, &CollectFurnBtn::OnOpenCloseShellPhone);
  CheckRoom();
}

void CollectFurnBtn::CheckRoom() {
  EBookData::DoInit();
  btnUI->SetActive(EBookData::GetByScene(MyGlobal::activeRoomType()) != nullptr);
}

Node& CollectFurnBtn::TakeIcon() {
  if (!cache.empty()) {
    Node& icon = *cache.front();
    cache.pop_front();
    icon.SetActive(true);
    return icon;
  }
  return Instantiate(kPieceTemplate, node().Parent());
}

void CollectFurnBtn::OnGotPiece(const Args& args) {
  if (args.empty() || !args.Is<Vec3>(0)) return;
  ++effectCount;
  Node& icon = TakeIcon();
  icon.SetLocalScale(Vec3(1));
  const Vec3 from = PanelPointOf(args.Get<Vec3>(0), *icon.Parent());
  icon.SetLocalPosition({Vec2(from), 0});
  const Vec3 target = icon.Parent()->ToLocal(btnUI->Position());
  Tweens::LocalJump(icon, icon.LocalPosition(), kHopHeight, 1, kHopSeconds)
      .OnComplete(this, [this, icon = Ref<Node>(icon), target] {
        if (!icon) return;
        Tweens::Scale(*icon, kIconEndScale, kFlySeconds).SetDelay(kFlyDelay);
        Tweens::LocalMove(*icon, target, kFlySeconds).SetDelay(kFlyDelay).OnComplete(this, [this, icon] {
          Arrive(icon);
        });
      });
}

void CollectFurnBtn::Arrive(Ref<Node> icon) {
  selfTween.Kill();
  btnUI->SetLocalScale(Vec3(1));
  selfTween = Tweens::Scale(*btnUI, kPulseScale, kPulseUpSeconds).OnComplete(this, [this] {
    selfTween = Tweens::Scale(*btnUI, 1, kPulseDownSeconds).SetEase(Ease::OutBack);
  });
  --effectCount;
  if (!icon) return;
  icon->SetActive(false);
  cache.push_back(icon);
}

void CollectFurnBtn::OnOpenCloseShellPhone(const Args& args) {
  const bool open = !args.empty() && args.Is<bool>(0) && args.Get<bool>(0);
  scaleTween.Kill();
  scaleTween = Tweens::Scale(node(), open ? 0.f : 1.f, kShowHideSeconds);
}

void CollectFurnBtn::OnClick() {
  // Until every found piece has landed, the book would show it missing.
  if (effectCount > 0) return;
  GameUI::ShowUI(UIPanelEnum::UI_FurnitureCollectionPanel);
  MyFlurry::LogEvent("碎片按钮的点击次数");
}

}  // namespace tt
