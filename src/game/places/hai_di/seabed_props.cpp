/*
 * Runs the seabed's tap props, the grill with its standing spot, the kebab and the launcher. Most
 * hook their handlers to touch or vessel events in InitAll or Start, and the volcano, grass and
 * whale refuse taps until their own show has ended. The grill and its spot react to goods entering
 * and leaving: one drives steam and sound, the other offers a character her motions. The launcher
 * is a chain: seating switches input off, a delay leads to the flight, and landing switches input
 * on again. That input switch is shared by the whole screen, so whoever turns it off must see that
 * it comes back on.
 */
#include "game/places/hai_di/seabed_props.h"

#include "engine/core/random.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/event_system.h"
#include "game/characters/actor.h"
#include "game/characters/baby.h"
#include "game/core/active_place.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/sound.h"
#include "game/core/dont_destory.h"
#include "game/core/entity/effect.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/anim_names.h"
#include "game/core/util/delay.h"
#include "game/core/util/my_extension.h"
#include "game/goods/drawer.h"
#include "game/goods/goods.h"
#include "game/goods/toward.h"
#include "game/props/steam.h"
#include "game/shell/game_ui.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"
#include "game/touch/touch_frame.h"

namespace tt {

DEFINE_TYPE(HD_ClickVolcanoEff);
DEFINE_TYPE(HD_PlayAnimSeaGrass);
DEFINE_TYPE(HD_WhaleClickFade);
DEFINE_TYPE(HD_ToyClickAnim);
DEFINE_TYPE(Qob_HaiMaChangBtn);
DEFINE_TYPE(HD_PinkShell);
DEFINE_TYPE(MB_BBQVessel);
DEFINE_TYPE(HD_Kebab);
DEFINE_TYPE(Qob_RenShaoKaoVessel);
DEFINE_TYPE(HD_PureColorSpine);
DEFINE_TYPE(HD_FireCharaVessel);

namespace {

/// The smoke and fire are drawn over the volcano's cone.
constexpr int kEffectOrder = 5;
/// The sea grass stays closed for 3 to 6 seconds.
constexpr float kClosedLeast = 3, kClosedMost = 6;
// The sign slides in a second and stays until 10 seconds from the start of its slide; its slide off and its time away
// take 5.
constexpr float kSlideSeconds = 1, kShownSeconds = 10, kAwaySeconds = 5;

}  // namespace

// Touch and the UI event system go off and on as a pair, so that neither the place nor the panels
// react during a ride. The switch keeps no count: a single call with true ends however many calls
// with false came before it.
void SetSeabedRideInput(bool on) {
  TouchFrame::SetAllTouchCanUse(on);
  GameUI::eventSystem().SetEnabled(on);
}

// The volcano

void HD_ClickVolcanoEff::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, &HD_ClickVolcanoEff::OnClick);
}

// Spawns the effect under the volcano at its own position and starts the particle systems below
// it. An empty result tells OnClick that there is nothing to tint.
Ref<Node> HD_ClickVolcanoEff::Erupt(int effectId) {
  const Ref<Node> effect = SpawnManager::CreateObject_Temp(effectId, &node(), node().Position()).obj;
  if (!effect) return {};
  effect->SetLocalScale(Vec3(1));
  if (const Ref<Effect> entity = effect->Get<Effect>()) entity->SetSortingOrder(kEffectOrder);
  for (const Ref<ParticleSystem>& ps : effect->GetAllBelow<ParticleSystem>(Search::All)) ps->Play();
  return effect;
}

void HD_ClickVolcanoEff::OnClick() {
  canTouch = false;
  // The upper bound is left out of the draw, so it gives 0, 1 or 2 and only 2 means fire: one tap
  // in three. With no colours the draw is skipped and it smokes.
  const bool fire = !colors.empty() && Random::Range(0, kFireOdds) == kFireOdds - 1;
  float rest = kSmokeRest;
  if (!fire) {
    Erupt(kSmokeId);
  } else if (const Ref<Node> flames = Erupt(kFireId)) {
    rest = kFireRest;
    // One colour is picked for the whole eruption, so the flames and their light match.
    const Color colour = Random::Pick(colors);
    for (const Ref<ParticleSystem>& ps : flames->GetAllBelow<ParticleSystem>(Search::All)) ps->colorOverLife = colour;
    if (const Ref<Light> light = flames->GetBelow<Light>(Search::All)) light->color = colour;
  }
  ThisDelayCall(this, rest, [this] { canTouch = true; });
}

// The sea grass

void HD_PlayAnimSeaGrass::Start() {
  Base::Start();
  skAnim = node().GetBelow<Skeleton>(Search::All);
  ps = node().GetBelow<ParticleSystem>(Search::All);
  // Read before any tap can change the animation, so this is the pose the grass goes back to after
  // opening. An empty name means that nothing is looped afterwards.
  if (skAnim) defAnim = std::string(skAnim->CurrentName());
  onTouchClick.Add(this, &HD_PlayAnimSeaGrass::ClickPlayAnim);
}

void HD_PlayAnimSeaGrass::ClickPlayAnim() {
  if (!skAnim) return;
  StartRoutine(CloseAndOpen());
}

Task HD_PlayAnimSeaGrass::CloseAndOpen() {
  const Ref<Collider> collider = this_Coll2D();
  // With the collider off, no second tap can start another run over this one. It comes back on the
  // last line, after the grass has opened.
  if (collider) collider->SetEnabled(false);
  if (ps) ps->Stop();
  // Each wait lasts until the animation has played through, so the 3 to 6 seconds count from the
  // moment the grass is shut. The two plays run in opposite directions: forwards then backwards by
  // default, the other way round with isClickReverse.
  co_await skAnim->Play(clickAnim).SetReverse(isClickReverse);
  co_await Seconds(Random::Range(kClosedLeast, kClosedMost));
  co_await skAnim->Play(clickAnim).SetReverse(!isClickReverse);
  if (!defAnim.empty()) skAnim->Loop(defAnim);
  if (ps) ps->Play();
  if (collider) collider->SetEnabled(true);
}

// The whale

void HD_WhaleClickFade::InitAll() {
  Base::InitAll();
  skAnim = node().GetBelow<Skeleton>(Search::All);
  onTouchClick.Add(this, &HD_WhaleClickFade::OnClick);
}

// Fades from whatever alpha the skeleton has now, so a fade that cuts another short does not jump.
// The old tween is killed first, or both would write the colour. The colour is written whole, with
// white for red, green and blue.
void HD_WhaleClickFade::FadeTo(float alpha, Action then) {
  if (!skAnim) return;
  const Ref<Skeleton> skeleton = skAnim;
  fade.Kill();
  fade = Tweens::Between(*this, skeleton->color.a, alpha, kFadeSeconds, [skeleton](float value) {
           if (skeleton) skeleton->color = Color(1, 1, 1, value);
         }).SetEase(Ease::Linear);
  if (then) fade.OnComplete(this, std::move(then));
}

// Its collider stays where it is while it is away, so a tap there finds nothing else.
void HD_WhaleClickFade::OnClick() {
  if (!canClick) return;
  canClick = false;
  FadeTo(0);
  // The 30 seconds run from the tap and include the second of fading out. The whale takes taps
  // again only when it is fully back: 30 + 1 = 31 s after the tap.
  ThisDelayCall(this, kAwaySeconds, [this] { FadeTo(1, [this] { canClick = true; }); });
}

// The toy figures

void HD_ToyClickAnim::InitAll() {
  Base::InitAll();
  skAnim = node().GetBelow<Skeleton>(Search::All);
  if (skAnim) defAnimName = std::string(skAnim->CurrentName());
  onTouchClick.Add(this, &HD_ToyClickAnim::OnTouchClick);
}

void HD_ToyClickAnim::OnTouchClick() {
  if (!skAnim || animName.empty()) return;
  skAnim->Play(animName);
  // The trick plays once and the figure's first animation is queued behind it, looping, so it does
  // not freeze on the trick's last frame.
  if (!defAnimName.empty()) skAnim->Queue(defAnimName, true);
}

// The silhouettes

// Our renderer gives a skeleton its look through the renderer's own overrides rather than a material for each atlas:
// switching on "_PureColorOn" draws every picture of it in `col`, each keeping its alpha, as the pure-colour shader
// does with the atlases' textures.
void HD_PureColorSpine::Start() {
  const Ref<Skeleton> skeleton = node().Get<Skeleton>();
  if (!skeleton) return Log::Error("{} has no skeleton to colour", node().Name());
  // Both overrides are set once, here; a later change to `col` does not reach the skeleton by
  // itself.
  skeleton->overrides.SetInt("_PureColorOn", 1);
  skeleton->overrides.SetColor("_PureColor", col);
}

// The sea-horse sign

void Qob_HaiMaChangBtn::OnEnable() {
  Base::OnEnable();
  // The sign starts from its hidden place each time it is enabled, and the named routine is
  // stopped before a new one starts. Otherwise two loops could pull the sign in different
  // directions.
  SetLocalPosX(node(), hiddenX);
  Routines::Stop(*this, "ShowFun");
  Routines::Start(*this, ShowFun(), "ShowFun");
}

// One round takes 15 s: in place at 1, leaving at 10, gone at 11, and back to the start at 15. So
// the sign stands still for 9 s and is out of view for 4.
Task Qob_HaiMaChangBtn::ShowFun() {
  while (true) {
    slide.Kill();
    slide = Tweens::LocalMoveX(node(), shownX, kSlideSeconds);
    co_await Seconds(kShownSeconds);
    slide = Tweens::LocalMoveX(node(), hiddenX, kSlideSeconds);
    co_await Seconds(kAwaySeconds);
  }
}

// The pink shell

void HD_PinkShell::InitAll() {
  Base::InitAll();
  if (!shellVessel) {
    // Looked up by name only when no vessel has been set already. Without one the shell still
    // opens and shuts, but makes no dish.
    if (const Ref<Node> inside = node().FindDeep("shellVessel")) shellVessel = inside->Get<Vessel>();
  }
  onOpenCloseShelf.Add(this, &HD_PinkShell::OnOpenCloseShelf);
  if (shellVessel) shellVessel->onChildRemoved.Add(this, &HD_PinkShell::OnChildRemoved);
}

// Only an empty shell makes a dish, so one opened again with its dish inside makes no second. A dish that is eaten or
// thrown away does not come back with the place.
void HD_PinkShell::OnOpenCloseShelf(bool isOpen) {
  if (!isOpen || !shellVessel || !shellVessel->childGoodss.empty() || creatFoods.empty()) return;
  const Ref<Node> made =
      SpawnManager::CreateObject(Random::Pick(creatFoods), &shellVessel->node(), shellVessel->node().Position()).obj;
  const Ref<Goods> dish = made ? made->Get<Goods>() : Ref<Goods>();
  if (!dish) return;
  dish->canRebuild = false;
  dish->node().SetLocalScale(Vec3(1));
  shellVessel->InVessel(*dish);
}

void HD_PinkShell::OnChildRemoved(Goods&) {
  // Shutting it here leaves an empty shell, and the next opening makes a new dish. A shell that is
  // already shut is left alone.
  if (isOpened) ChangeState(false, false);
}

// The grill

void MB_BBQVessel::InitAll() {
  Base::InitAll();
  onChildAddedFin.Add(this, &MB_BBQVessel::ChildAdded);
  onChildRemoved.Add(this, &MB_BBQVessel::ChildRemoved);
  EventManager::Register(EventID::Init_Done, this, &MB_BBQVessel::OnInit_Done);
}

void MB_BBQVessel::OnDele() {
  Base::OnDele();
  EventManager::UnRegister(EventID::Init_Done, this);
  // The sizzle loops, so it has to be stopped by hand when the grill goes.
  StopSizzle();
}

void MB_BBQVessel::ChildAdded(Goods& goods) {
  SteamOn(goods);
  // All the food shares one sound. A second piece finds the id already set and only gets its
  // steam.
  if (audioId == 0) audioId = AudioManager::Instance().PlaySound(SoundType::sizzle, true);
}

void MB_BBQVessel::ChildRemoved(Goods& goods) {
  SteamOff(goods, kSteamLingers);
  // With two pieces on the grill, taking the first leaves the sizzle running and taking the last
  // ends it.
  if (childGoodss.empty()) StopSizzle();
}

void MB_BBQVessel::StopSizzle() {
  if (audioId != 0) StopSound(audioId);
  // Zero stands for no sound playing; it lets the next food start one and makes a repeated stop
  // harmless.
  audioId = 0;
}

// What lay on the grill when the place was left is still cooking on return.
void MB_BBQVessel::OnInit_Done() {
  for (const Ref<Goods>& goods : GoodsInside()) ChildAdded(*goods);
}

// The grill spot

void Qob_RenShaoKaoVessel::InitAll() {
  Base::InitAll();
  onChildAdded.Add(this, &Qob_RenShaoKaoVessel::OnChildAdded);
  onChildRemoved.Add(this, &Qob_RenShaoKaoVessel::OnChildRemoved);
}

// Only a character cooks; other goods lie on the mat and cause nothing.
Ref<IInteractionTar> Qob_RenShaoKaoVessel::CookOf(Goods& goods) {
  return goods.IsCharacter() ? goods.node().Get<IInteractionTar>() : nullptr;
}

bool Qob_RenShaoKaoVessel::CanInVessel(Goods& goods) {
  return !goods.node().Get<Ho_Baby>() && Base::CanInVessel(goods);
}

bool Qob_RenShaoKaoVessel::InitInVessel(Goods& goods) {
  if (!Base::InitInVessel(goods)) return false;
  // The trigger is added only after the base has accepted her, and SendSelected is left out, which
  // OnChildAdded does call.
  if (const Ref<IInteractionTar> cook = CookOf(goods)) cook->AddTrigger(this);
  return true;
}

void Qob_RenShaoKaoVessel::OnChildAdded(Goods& goods) {
  const Ref<IInteractionTar> cook = CookOf(goods);
  if (!cook) return;
  if (charaTowards != 0) {
    if (const Ref<IToward> turning = goods.node().Get<IToward>()) turning->SwitchToward(charaTowards);
  }
  // The trigger is registered before the selection is sent; leaving undoes both.
  cook->AddTrigger(this);
  cook->SendSelected(1, this);
}

void Qob_RenShaoKaoVessel::OnChildRemoved(Goods& goods) {
  const Ref<IInteractionTar> cook = CookOf(goods);
  if (!cook) return;
  if (auto* actor = dynamic_cast<Actor*>(&goods)) actor->PlayAndSetDefault(CharaAnimType::moren, true);
  cook->RemoveTrigger(this);
  cook->SendSelected(-1);
}

// The kebab

void HD_Kebab::InitAll() {
  Base::InitAll();
  kebabTf = node().Find("kebab");
  if (!kebabTf) return;
  // The resting pose is stored before any touch moves the skewer, so letting go returns to the
  // same tilt however often it is picked up.
  defLPos = kebabTf->LocalPosition();
  defAngle = kebabTf->LocalAngles();
}

void HD_Kebab::MoveSkewer(Vec3 to, Vec3 angles) {
  if (!kebabTf) return;
  // A quick press and release would otherwise leave two tweens pulling at once. The new ones start
  // from wherever the skewer is.
  moveTween.Kill();
  turnTween.Kill();
  moveTween = Tweens::LocalMove(*kebabTf, to, kTurnSeconds);
  turnTween = Tweens::LocalRotate(*kebabTf, angles, kTurnSeconds);
}

void HD_Kebab::TouchDown() {
  Base::TouchDown();
  MoveSkewer(Vec3(0), Vec3(0));
}

void HD_Kebab::TouchUp() {
  Base::TouchUp();
  MoveSkewer(defLPos, defAngle);
}

// The launcher

void HD_FireCharaVessel::InitAll() {
  Base::InitAll();
  skAnim = node().GetBelow<Skeleton>(Search::All);
  // The skeleton may sit beside the seat rather than below it, so the search widens to the parent.
  if (!skAnim && node().Parent()) skAnim = node().Parent()->GetBelow<Skeleton>(Search::All);
  // This comes before Seated, and covers the time between her being added and being settled in the
  // seat.
  onChildAdded.Add(this, [](Goods& rider) {
    SetSeabedRideInput(false);
    rider.canTouch = false;
  });
  onChildAddedFin.Add(this, &HD_FireCharaVessel::Seated);
}

void HD_FireCharaVessel::Seated(Goods& rider) {
  SetSeabedRideInput(false);
  // The seat takes nobody else until Landed opens it again.
  SetVesselCanUse(false);
  rider.canTouch = false;
  if (skAnim && skAnim->HasAnimation("dian")) skAnim->Play("dian");
  if (const Ref<IDrawer> drawer =
          ActivePlace::Get().drawer ? ActivePlace::Get().drawer->GetBelow<IDrawer>() : nullptr) {
    drawer->CloseBanShi(0.7f, 0.1f);
  }
  const Ref<Goods> flier = &rider;
  ThisDelayCall(this, kLaunchDelay, [this, flier] { Launch(flier); });
}

// Up through the water at 20 to 40 units a second, easing out, with the view rising after her.
void HD_FireCharaVessel::Launch(Ref<Goods> rider) {
  if (!rider) return SetSeabedRideInput(true);
  DontDestory::CollectFurniturePiece("HaiDiPiece9", node().Position());
  rider->OutVessel(true);
  const Ref<Node> place = MyGlobal::activeRoom_Tf();
  if (place) rider->node().SetParent(place);
  // Read after the change of parent, because the tween moves her in local space and the old
  // parent's numbers would not fit.
  const Vec3 from = rider->node().LocalPosition();
  const Vec3 to{node().Position().x + Random::Range(-flightReach, flightReach),
                Random::Range(flightTopLeast, flightTopMost), from.z};
  // The draw gives 2, 3 or 4, hence 20, 30 or 40 units a second. A flight of 15 units at 30 lasts
  // half a second.
  const float seconds = glm::distance(from, to) / (10.f * static_cast<float>(Random::Range(2, 5)));
  rider->move_Tween = Tweens::LocalMove(rider->node(), to, seconds)
                          .SetEase(Ease::OutSine)
                          .OnUpdate(this,
                                    [rider] {
                                      // The view only ever rises: it waits until she passes its
                                      // middle, then keeps level with her.
                                      if (rider && SceneProperty::camPos().y < rider->node().Position().y)
                                        MoveCam::Instance().PlaceAtY(rider->node().Position().y);
                                    })
                          .OnComplete(this, [this, rider] { Landed(rider); });
}

void HD_FireCharaVessel::Landed(Ref<Goods> rider) {
  // Input and seat are restored before the rider is looked at, so losing her in flight does not
  // leave the screen dead.
  SetSeabedRideInput(true);
  SetVesselCanUse(true);
  if (!rider) return;
  rider->canTouch = true;
  rider->HitVessel();
}

}  // namespace tt
