#include "game/props/home/ovens.h"

#include <fmt/format.h>

#include "engine/scene/template.h"
#include "engine/text/text_renderer.h"
#include "game/core/entity/effect.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/delay.h"
#include "game/goods/food.h"
#include "game/props/open_close.h"
#include "game/touch/my_coll_button.h"

namespace tt {

DEFINE_TYPE(TevKaoxiang);
DEFINE_TYPE(TevHotSmoke);
DEFINE_TYPE(Vessel_FurnKaoXiang);

namespace {

constexpr float kBakeSeconds = 4;
constexpr int kCountFrom = 4;
/// The clock's second at which the food starts to steam.
constexpr int kSteamAt = 3;
constexpr float kSteamSeconds = 5;
/// The name that our steam effect's object carries.
constexpr std::string_view kSteamName = "hotSmoke";

bool IsSteam(const Node& node) { return node.Name().find(kSteamName) != std::string::npos; }

}  // namespace

// The oven with a door

void TevKaoxiang::Start() {
  if (!closeShelf) return;
  closeShelf->onOpenCloseShelf.Add(this, &TevKaoxiang::OpenClose);
  // Left in the middle of a bake, the door was saved shut and locked, and no timer is left to open it.
  if (!closeShelf->isOpened && !closeShelf->canUse) {
    closeShelf->SetCanUse(true);
    closeShelf->ChangeState(true, true);
  }
}

void TevKaoxiang::OnDestroy() {
  tweener.Kill();
  if (closeShelf) closeShelf->onOpenCloseShelf.RemoveAll(this);
}

void TevKaoxiang::OpenClose(bool open) {
  if (open) return;
  closeShelf->SetCanUse(false);
  // The oven's own scale, tweened to what it is, times the bake.
  tweener.Kill();
  tweener = Tweens::Scale(node(), Vec3(1), kBakeSeconds).OnComplete(this, &TevKaoxiang::Baked);
}

void TevKaoxiang::Baked() {
  closeShelf->SetCanUse(true);
  closeShelf->ChangeState(true, false);
  if (!vessel || !smoke) return;
  for (const Ref<Goods>& goods : vessel->GoodsInside()) {
    if (!goods || !goods->IsFood() || goods->node().GetBelow<TevHotSmoke>(Search::All)) continue;
    Node& steam = Duplicate(*smoke, goods->node());
    steam.SetLocalPosition(Vec3(0));
    steam.SetActive(true);
  }
}

// Its steam

void TevHotSmoke::OnEnable() {
  wait.Stop();
  wait = ThisDelayCall(this, time, [this] { node().Destroy(); });
}

void TevHotSmoke::OnDestroy() { wait.Stop(); }

// The oven with a clock

void Vessel_FurnKaoXiang::InitAll() {
  Base::InitAll();
  ShowTime(0);
  // Open as it is made; the end of a place's loading then shuts it on what it holds.
  SwitchFun(true);
  if (openBtn)
    openBtn->onTouchClick.Add(this, [this] {
      if (!isCooking) SwitchFun(true);
    });
  if (closeBtn)
    closeBtn->onTouchClick.Add(this, [this] {
      SwitchFun(false);
      if (!childGoodss.empty()) CookingFun();
    });
  EventManager::Register(EventID::CloseLoading, this, &Vessel_FurnKaoXiang::CloseLoadingCallBack);
}

void Vessel_FurnKaoXiang::OnDele() {
  Base::OnDele();
  EventManager::UnRegister(EventID::CloseLoading, this);
  cookCor.Stop();
  isCooking = false;
}

void Vessel_FurnKaoXiang::CloseLoadingCallBack() {
  if (childGoodss.empty()) return SwitchFun(true);
  SwitchFun(false);
  CookingFun();
}

void Vessel_FurnKaoXiang::SwitchFun(bool isOpen) {
  SetVesselCanUse(isOpen);
  for (const Ref<Goods>& goods : GoodsInside()) {
    if (goods) goods->SetCanTouch(isOpen);
  }
  if (closeBtn) closeBtn->node().SetActive(isOpen);
  if (openBtn) openBtn->node().SetActive(!isOpen);
}

void Vessel_FurnKaoXiang::CookingFun() {
  if (isCooking) return;
  cookCor = StartRoutine(Cooking());
}

Task Vessel_FurnKaoXiang::Cooking() {
  isCooking = true;
  for (int left = kCountFrom; left > 0; --left) {
    ShowTime(left);
    if (left == kSteamAt) {
      for (const Ref<Goods>& goods : GoodsInside()) {
        if (goods && goods->IsFood()) Steam(*goods);
      }
    }
    co_await Seconds(1);
  }
  ShowTime(0);
  SwitchFun(true);
  isCooking = false;
}

void Vessel_FurnKaoXiang::Steam(Goods& food) {
  Ref<Effect> steam;
  for (const Ref<Effect>& effect : food.node().GetAllBelow<Effect>(Search::All)) {
    if (IsSteam(effect->node())) steam = effect;
  }
  if (!steam) steam = SpawnManager::CreatEffect(EffectBaseIdType::hotSmoke, food.node(), food.pos()).Get<Effect>();
  if (steam) steam->DelayDestroy(Effect::DestroyType::collect, kSteamSeconds);
}

void Vessel_FurnKaoXiang::ShowTime(int seconds) {
  if (timeText) timeText->SetText(fmt::format("00:{:02}", seconds));
}

}  // namespace tt
