#include "game/places/ice_field/snow_sprite_button.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/my_extension.h"
#include "game/design/snow_sprite_panel.h"
#include "game/drawer/character_drawer.h"
#include "game/places/ice_field/snow_sprite_toys.h"
#include "game/props/motion_panel.h"
#include "game/shell/back_button.h"
#include "game/shell/game_ui.h"
#include "game/touch/ground_line.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"
#include "game/vessels/vessel.h"

namespace tt {

DEFINE_TYPE(EnterUISnowSprite);

void EnterUISnowSprite::InitAll() {
  Base::InitAll();
  initPos = node().LocalPosition();
  CallBackFunc = [this](bool isSpawn, const SnowLook& look) { SpriteResumeInitPos(isSpawn, look); };
  onTouchClick.Add(this, &EnterUISnowSprite::ClickFunc);
  // A place left in the middle of a delivery keeps the snow sprite on its pedestal, never in the flurry.
  EventManager::Register(EventID::SaveRoomData_BeforeB, this, &EnterUISnowSprite::FinishDelivery);
}

void EnterUISnowSprite::OnDele() {
  FinishDelivery();
  // A place left while the designer is up, or while the view pans to a new snow sprite, takes the designer with it and
  // gives back the controls that it took.
  if (busy) {
    busy = false;
    if (GameUI::IsUIShowed(UIPanelEnum::UI_SnowSpritePanel)) GameUI::HideUI(UIPanelEnum::UI_SnowSpritePanel);
    SomethingSwitch(true);
  }
  Base::OnDele();
}

void EnterUISnowSprite::ClickFunc() {
  if (busy) return;
  busy = true;
  LockTouch();
  StartRoutine(Fly());
}

void EnterUISnowSprite::SomethingSwitch(bool isOpen) {
  if (const Ref<Back_Btn> back = GameUI::backBtn()) back->node().SetActive(isOpen);
  // The designer's confirm stands where the pack's button does, and the rest lead out of it.
  GameUI::HoldButtonsAway(!isOpen);
  MoveCam& camera = MoveCam::Instance();
  camera.SetCanUse(isOpen);
  camera.SetIsCanScaleUse(isOpen);
  if (const Ref<BanShi> drawer = BanShi::Instance()) drawer->HoldAway(!isOpen);
  if (!isOpen) InterAnimBan::Instance().HideBan();
}

Task EnterUISnowSprite::Fly() {
  if (const Ref<BanShi> drawer = BanShi::Instance(); drawer && drawer->IsBanShiOpen()) {
    drawer->CloseBanShi(kDrawerCloseSeconds, kDrawerCloseDelay);
    co_await Seconds(kDrawerWait);
  }
  SomethingSwitch(false);
  Node& camera = SceneProperty::MainCam()->node();
  const float camInitY = camera.LocalPosition().y;
  const float x = MoveCam::GetClampXFun(node().Position().x);
  const float rise = std::max(0.0f, kPanelOpensY - camInitY) / moveSpeed;
  Tweens::LocalMove(node(), initPos + Vec3(0, kButtonRise, 0), rise);
  co_await Seconds(kCameraDelay);
  co_await Tweens::LocalMove(camera, {x, kPanelOpensY, camera.LocalPosition().z}, rise);

  // The panel outlives a place that is left while it is up: it calls back only while the button is there.
  const UI_SnowSpritePanel::Callback done = [self = Ref<EnterUISnowSprite>(this)](bool isSpawn, const SnowLook& look) {
    if (self && self->CallBackFunc) self->CallBackFunc(isSpawn, look);
  };
  GameUI::ShowUI(UIPanelEnum::UI_SnowSpritePanel, Args(camInitY, done));
  co_await Tweens::LocalMove(camera, {x, kSkyTopY, camera.LocalPosition().z},
                             std::max(0.0f, kSkyTopY - camera.LocalPosition().y) / moveSpeed);
  co_await Seconds(kButtonBackDelay);
  node().SetLocalPosition(initPos);
}

void EnterUISnowSprite::SpriteResumeInitPos(bool isSpawn, const SnowLook& look) {
  node().SetLocalPosition(initPos);
  bool panning = false;
  if (isSpawn && look.GetOr(std::string(snow::kBody))) {
    FinishDelivery();
    const Ref<Node> pedestal = GetSnowParentVessel();
    panning = pedestal && BringIntoView(*pedestal);
    StartRoutine(Deliver(look, pedestal));
  }
  // A finger on the view would fight the pan, so the controls come back once it is over.
  if (panning) {
    StartRoutine(GiveControlsBackAfter(kFlurrySeconds));
  } else {
    GiveControlsBack();
  }
}

void EnterUISnowSprite::GiveControlsBack() {
  busy = false;
  UnlockTouch();
  SomethingSwitch(true);
}

Task EnterUISnowSprite::GiveControlsBackAfter(float seconds) {
  co_await Seconds(seconds);
  GiveControlsBack();
}

std::vector<Ref<Node>> EnterUISnowSprite::Pedestals() const {
  std::vector<Ref<Node>> all, withVessel;
  if (!spawnSnowVesselParent) return all;
  for (const Ref<Node>& child : spawnSnowVesselParent->CopyOfChildren()) {
    all.push_back(child);
    if (child->Get<Vessel>()) withVessel.push_back(child);
  }
  // Each pedestal is a hole with its vessel; holes not yet given theirs still stand where the pedestals are.
  return withVessel.empty() ? all : withVessel;
}

Ref<Node> EnterUISnowSprite::GetSnowParentVessel() {
  std::vector<Ref<Node>> pedestals = Pedestals();
  if (pedestals.empty()) return {};
  Random::Shuffle(pedestals);
  const auto taken = [](const Ref<Node>& pedestal) {
    return std::ranges::any_of(pedestal->Children(), [](Node* child) { return bool(child->Get<SnowSpriteToys>()); });
  };
  const auto free = std::ranges::find_if(pedestals, [&](const Ref<Node>& pedestal) { return !taken(pedestal); });
  if (free != pedestals.end()) return *free;
  // Every pedestal is taken: the first in the shuffled order makes room, its snow sprites dropped onto the ice.
  const Ref<Node> chosen = pedestals.front();
  const Ref<IGroundLine> ground = MyGlobal::groundLine();
  for (const Ref<Node>& child : chosen->CopyOfChildren()) {
    const Ref<SnowSpriteToys> standing = child->Get<SnowSpriteToys>();
    if (!standing) continue;
    if (ground) {
      // Beside the pedestal, towards the middle, so that the new snow sprite does not stand over it.
      const Vec2 at = Vec2(chosen->Position());
      ground->DropDown(*standing, at + Vec2(at.x < 0 ? kMakeRoomStep : -kMakeRoomStep, 0));
    } else {
      standing->node().SetParent(chosen->Parent());
    }
  }
  return chosen;
}

Task EnterUISnowSprite::Deliver(SnowLook look, Ref<Node> pedestal) {
  const Ref<SnowSpriteToys> toy =
      SpawnManager::CreateObject(snowSpriteId, node(), Vec3(0), Vec3(0)).Get<SnowSpriteToys>();
  if (!toy || !pedestal) {
    if (toy) SpawnManager::MyDestory(toy->node(), true);
    co_return;
  }
  toy->defScale = Vec3(kSpriteScale);
  toy->SetSnowSprite(look);
  toy->LockTouch();
  DontDestory::CollectFurniturePiece(std::string(kBookPiece), node().Position());
  delivering = toy;
  deliveringTo = pedestal;

  // The flurry comes down onto the pedestal with the snow sprite growing inside it.
  const Ref<Node> followObj = ShowSnowEffect ? ShowSnowEffect->Find("followObj") : Ref<Node>();
  if (ShowSnowEffect && followObj) {
    const Vec3 stand = pedestal->Position();
    ShowSnowEffect->SetActive(true);
    ShowSnowEffect->SetPosition(stand + Vec3(0, kFlurryHeight, 0));
    toy->node().SetParent(followObj, Keep::Local);
    toy->node().SetLocalPosition(Vec3(0));
    toy->node().SetLocalScale(Vec3(0));
    for (const Ref<ParticleSystem>& snow : ShowSnowEffect->GetAllBelow<ParticleSystem>(Search::All)) snow->Play();
    Tweens::Scale(toy->node(), Vec3(kSpriteScale), kFlurrySeconds);
    co_await Tweens::Move(*ShowSnowEffect, WithZ(stand, ShowSnowEffect->Position().z), kFlurrySeconds);
  }
  FinishDelivery();
  co_await Seconds(kFlurryLinger);
  if (ShowSnowEffect && !delivering) ShowSnowEffect->SetActive(false);
}

bool EnterUISnowSprite::BringIntoView(const Node& pedestal) const {
  const Ref<Camera> camera = SceneProperty::MainCam();
  if (!camera) return false;
  const float x = pedestal.Position().x;
  const float fromMiddle = std::abs(x - camera->node().Position().x);
  if (fromMiddle <= camera->HalfView().x - kInViewMargin) return false;
  MoveCam::Instance().Move2X(MoveCam::GetClampXFun(x), kFlurrySeconds);
  return true;
}

void EnterUISnowSprite::FinishDelivery() {
  const Ref<SnowSpriteToys> toy = delivering;
  const Ref<Node> pedestal = deliveringTo;
  delivering = {};
  deliveringTo = {};
  if (!toy) return;
  Tweens::Kill(toy->node());
  if (ShowSnowEffect) Tweens::Kill(*ShowSnowEffect);
  if (pedestal) {
    toy->node().SetParent(pedestal, Keep::Local);
    toy->node().SetLocalPosition(Vec3(0));
  }
  toy->node().SetLocalScale(Vec3(kSpriteScale));
  // Where it stands now is where a save finds it.
  toy->RestHere();
  toy->UnlockTouch();
  for (const Ref<ParticleSystem>& snow :
       ShowSnowEffect ? ShowSnowEffect->GetAllBelow<ParticleSystem>(Search::All) : std::vector<Ref<ParticleSystem>>())
    snow->Stop();
}

}  // namespace tt
