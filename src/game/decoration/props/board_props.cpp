#include "game/decoration/props/board_props.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "engine/tween/tween.h"
#include "game/characters/baby.h"
#include "game/characters/baby_slots.h"
#include "game/characters/humanoid.h"
#include "game/core/entity/effect.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/delay.h"
#include "game/core/util/my_const.h"
#include "game/goods/goods.h"
#include "game/goods/toward.h"
#include "game/goods/toys.h"
#include "game/props/kit/kit.h"
#include "game/props/open_light.h"
#include "game/vessels/hand_slot.h"
#include "game/vessels/hit_sth.h"
#include "game/vessels/slot_owner.h"
#include "game/wardrobe/head_model.h"

namespace tt {

DEFINE_TYPE(Chair_Shafa);
DEFINE_TYPE(BagVessel);
DEFINE_TYPE(Cup_banshi_Vessel);
DEFINE_TYPE(BanShi_yigang);
DEFINE_TYPE(furn_ShaoKaoVessel);
DEFINE_TYPE(Toys_DownEvent);
DEFINE_TYPE(CloseSPR);
DEFINE_TYPE(Banshi_CamEndPos);
DEFINE_TYPE(TevCameraOnGround);
DEFINE_TYPE(banshi_camera);
DEFINE_TYPE(CameraShutter);

namespace {

/// A sitter facing right, on a sofa that leaves her facing, sits this much further along, as on a single chair.
constexpr float kFacingRightSeatX = 0.89f;
/// A child's legs are shorter: she sits higher, and a little back from the way she faces.
constexpr float kChildRaise = 0.35f, kChildBackShift = 0.15f;
/// Between the seats she sits just in front of the sofa's back.
constexpr float kBetweenSeatsZ = -0.1f;
constexpr float kSmokeLingerSeconds = 1;
constexpr float kFindModelSeconds = 1;
constexpr float kFlashSeconds = 0.1f, kFlashFadeSeconds = 1;
/// The camera's screen: its picture, and how wide it is drawn.
constexpr glm::ivec2 kScreenPixels{96, 64};
constexpr float kScreenWidth = 0.96f;

int FacingOf(Goods& goods) {
  const auto facing = Ref(goods).As<ITownsperson>().As<IToward>();
  return facing ? facing->GetNowToward() : 0;
}

bool IsSmoke(const Node& node) {
  std::string name = node.Name();
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name.find("hotsmoke") != std::string::npos;
}

}  // namespace

// The sofa for two

void Chair_Shafa::HowDoInVessel(Goods& goods, Vec3 dropPos) {
  const Ref<Node> left = node().Find("charaPoint"), right = node().Find("charaPoint2");
  if (dynamic_cast<ISitChair*>(&goods) == nullptr || !left || !right) return Vessel::HowDoInVessel(goods, dropPos);
  const float x = goods.pos().x;
  Vec3 target{dropPos.x, right->Position().y, kBetweenSeatsZ};
  if (x < left->Position().x) target = left->Position();
  if (x > right->Position().x) target = right->Position();
  Vec3 spot = node().ToLocal(target);
  const int facing = FacingOf(goods);
  if (charaTowards == 0 && facing >= kFacingRight) spot.x += kFacingRightSeatX;
  goods.node().SetParent(node());
  if (goods.saveEntity().id().baseId == MyConst::people_child) {
    if (facing == kFacingRight) spot.x -= kChildBackShift;
    if (facing == kFacingLeft) spot.x += kChildBackShift;
    spot.y += kChildRaise;
  }
  const Ease ownEase = std::exchange(putInEase, Ease::OutQuad);
  HitSth::DropAnim_Nomal(goods, HitSth::SortingGoods(this, spot, goods), this);
  putInEase = ownEase;
}

// The capybara's bag

bool BagVessel::CanInVessel(Goods& goods) { return goods.node().Get<Kapibala_BagTitle>() && Base::CanInVessel(goods); }

void BagVessel::HowDoInVessel(Goods& goods, Vec3 dropPos) {
  Vec3 spot{0, node().ToLocal(dropPos).y, HitSth::_HitRock_EndLPos(goods, dropPos, *this).z};
  if (const Ref<Node> bagPoint = goods.node().Find("bagPoint")) spot.y = bagPoint->LocalPosition().y;
  HitSth::DropAnim_Nomal(goods, spot, this);
}

// The cup stand

void Cup_banshi_Vessel::InitAll() {
  Base::InitAll();
  onChildAdded.Add(this, [this](Goods& goods) {
    const Ref<Kux_banshi_cup> cup = goods.node().Get<Kux_banshi_cup>();
    if (cup && cup->isEmpty) cup->ChangeCupState(ColorName);
  });
}

bool Cup_banshi_Vessel::CanInVessel(Goods& goods) {
  return goods.node().Get<Kux_banshi_cup>() && Base::CanInVessel(goods);
}

// The fish tank

void BanShi_yigang::InitAll() {
  Base::InitAll();
  onChildAdded.Add(this, [](Goods& goods) { ShowThroughGlass(goods, true); });
  onChildRemoved.Add(this, [](Goods& goods) { ShowThroughGlass(goods, false); });
}

void BanShi_yigang::ShowThroughGlass(Goods& goods, bool inside) {
  for (const Ref<Skeleton>& skeleton : goods.node().GetAllBelow<Skeleton>(Search::All)) {
    skeleton->maskInteraction = inside ? MaskInteraction::VisibleOutsideMask : MaskInteraction::None;
  }
}

// The grill

void furn_ShaoKaoVessel::InitAll() {
  Base::InitAll();
  // The switch flips itself on the same click, before or after this hears it: the fire follows at the end of the frame.
  if (collButton) collButton->onTouchClick.Add(this, [this] { ThisDelayEndFrameCall(this, [this] { OpenFire(); }); });
  onChildAddedFin.Add(this, [this](Goods& goods) {
    if (CanOpenFire && goods.IsFood()) Smoke(goods);
  });
  onChildRemoved.Add(this, [](Goods& goods) {
    if (goods.IsFood()) StopSmoking(goods);
  });
  CanOpenFire = collButton && collButton->isLighting;
}

bool furn_ShaoKaoVessel::CanInVessel(Goods& goods) { return !goods.node().Get<Ho_Baby>() && Base::CanInVessel(goods); }

void furn_ShaoKaoVessel::OpenFire() {
  CanOpenFire = collButton && collButton->isLighting;
  for (const Ref<Goods>& goods : GoodsInside()) {
    if (!goods || !goods->IsFood()) continue;
    CanOpenFire ? Smoke(*goods) : StopSmoking(*goods);
  }
}

void furn_ShaoKaoVessel::Smoke(Goods& food) {
  Ref<Effect> smoke = food.node().GetBelow<Effect>();
  if (!smoke || !IsSmoke(smoke->node())) {
    smoke = SpawnManager::CreatEffect(EffectBaseIdType::hotSmoke, food.node(), food.pos()).Get<Effect>();
  }
  if (smoke) smoke->DelayDestroy(Effect::DestroyType::collect, -1);
}

void furn_ShaoKaoVessel::StopSmoking(Goods& food) {
  for (const Ref<Effect>& smoke : food.node().GetAllBelow<Effect>(Search::ActiveOnly)) {
    if (IsSmoke(smoke->node())) smoke->DelayDestroy(Effect::DestroyType::collect, kSmokeLingerSeconds);
  }
}

// The toy with two pictures

void Toys_DownEvent::Start() {
  if (!goods) goods = node().Get<Goods>();
  if (!placedPicture && !node().Children().empty()) placedPicture = node().Child(0);
  if (!goods || !placedPicture) return;
  goods->onOutVessel.Add(this, [this](Vessel&) { ShowHeld(true); });
  // Nor does the floor say when it is picked up from it.
  goods->onTouchDown.Add(this, [this] { ShowHeld(true); });
  goods->onInVessel.Add(this, [this](Vessel& vessel) { ShowHeld(IsHand(vessel)); });
  // Let go, it is put down: on the floor too, which is no vessel and says nothing. A hand it was let go into keeps it
  // held, whichever of the two hears the release first.
  goods->onTouchUp.Add(this, [this] {
    if (!InHand()) TouchUP();
  });
  // Lying on the floor it stays put down; in a finger, held.
  ShowHeld(goods->isTouchOn || goods->allowMove);
  // A room being rebuilt puts it down without a word, a little after it starts: look once it has been.
  DelayUntilCall(
      this, [this] { return !goods || goods->parentVessel; },
      [this] {
        if (goods) ShowHeld(IsHand(*goods->parentVessel));
      });
}

bool Toys_DownEvent::InHand() const { return goods && goods->parentVessel && IsHand(*goods->parentVessel); }

// A baby's hands are vessels of their own kind, but hold it as any character's do.
bool Toys_DownEvent::IsHand(Vessel& vessel) {
  return vessel.node().Get<CharaHandVessel>() || vessel.node().Get<Ho_Vessel_BabyToy>();
}

void Toys_DownEvent::ShowHeld(bool held) {
  if (!placedPicture) return;
  if (const Ref<SpriteRenderer> own = node().Get<SpriteRenderer>()) own->SetEnabled(held);
  placedPicture->SetActive(!held);
}

// The head model's stand

void CloseSPR::Start() { StartRoutine(FindModel()); }

Task CloseSPR::FindModel() {
  co_await Seconds(kFindModelSeconds);
  const Ref<CharaTouModel> model = node().GetBelow<CharaTouModel>(Search::ActiveOnly);
  if (!model) co_return;
  charaTouModel = model->node();
  const Ref<Node> holder = model->node().Parent();
  const Ref<Node> stand = holder ? holder->Parent() : nullptr;
  if (!stand) co_return;
  if (const Ref<SpriteRenderer> picture = stand->Get<SpriteRenderer>()) picture->SetEnabled(false);
}

// The marker kept in its rectangle

void Banshi_CamEndPos::Start() {
  ParentToys = node().GetAbove<Toys>();
  if (ParentToys) ParentToys->touchSign().onTouchUp.Add(this, &Banshi_CamEndPos::KeepInside);
}

void Banshi_CamEndPos::KeepInside() {
  if (!left || !right) return;
  Vec3 at = node().Position();
  const Vec3 low = left->Position(), high = right->Position();
  at.x = std::max(at.x, low.x);
  at.y = std::max(at.y, low.y);
  at.x = std::min(at.x, high.x);
  at.y = std::min(at.y, high.y);
  node().SetPosition(at);
}

// The camera

void TevCameraOnGround::InitAll() {
  Base::InitAll();
  ShowScreen(false);
}

void TevCameraOnGround::StartPutFurniture() {
  Base::StartPutFurniture();
  ShowScreen(false);
}

void TevCameraOnGround::FinishedPutFurniture() {
  Base::FinishedPutFurniture();
  ShowScreen(true);
  Snap();
}

void TevCameraOnGround::Snap() {
  if (!ca) {
    if (const Ref<Node> lens = node().Find("w")) ca = lens->Get<Camera>();
  }
  const Ref<SpriteRenderer> screen = quad ? quad->Get<SpriteRenderer>() : nullptr;
  if (!ca || !screen || !quad->ActiveInHierarchy()) return;
  // It sees the place as the view does.
  if (const Ref<Camera> main = Camera::Main()) {
    ca->layerMask = main->layerMask;
    ca->background = main->background;
  }
  const TexturePtr picture = Texture::Create(ca->Capture(kScreenPixels.x, kScreenPixels.y));
  // Fitted to the screen's width.
  screen->sprite = Sprite::Create(picture, Vec2(0.5f), kScreenPixels.x / kScreenWidth);
}

void TevCameraOnGround::ShowScreen(bool show) {
  if (quad) quad->SetActive(show);
  if (takePicture) takePicture->SetActive(show);
}

void CameraShutter::Start() {
  Base::Start();
  if (flash) flash->color.a = 0;
  onTouchClick.Add(this, [this] {
    PlaySound(SoundType::shutter);
    if (const Ref<TevCameraOnGround> camera = node().GetAbove<TevCameraOnGround>()) camera->Snap();
    if (!flash) return;
    fade = Tweens::Fade(*flash, 1, kFlashSeconds).OnComplete(this, [this] {
      fade = Tweens::Fade(*flash, 0, kFlashFadeSeconds);
    });
  });
}

}  // namespace tt
