/*
 * Runs a food from its set-up to its end. Its table row, found in InitAll, decides whether it can
 * carry a pile and how it is coloured when eaten. A release tries characters, then other foods,
 * then vessels, while a tap unwraps first and cuts only later. Cutting and combining replace foods
 * with new ones, so foodElemIds carries the ids of the saved foods along, and InTrash asks for
 * them back once the last product is gone. The packaged state is kept both as it is now and as the
 * template had it, because foods are pooled.
 */
#include "game/goods/food.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/bone_follower.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/entity/effect.h"
#include "game/core/enums/sound_type.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/anim_names.h"
#include "game/goods/food_compose.h"
#include "game/touch/my_global.h"
#include "game/vessels/hand_slot.h"
#include "game/vessels/hit_sth.h"
#include "game/vessels/pile_vessels.h"

namespace tt {

DEFINE_TYPE(FoodSaveData);
DEFINE_TYPE(Food);
DEFINE_TYPE(Food_Cut);
DEFINE_TYPE(DragRotateFood);
DEFINE_TYPE(Egg);

namespace {

constexpr std::string_view kPackageName = "food_package";
constexpr std::string_view kPileVesselName = "pileVessel";
constexpr float kUnwrappedMargin = 0.1f;
constexpr float kScanInterval = 0.5f;
constexpr float kCrumbsSeconds = 1;

}  // namespace

Food::Food() {
  using enum _MyTitleEnum;
  hitTitles = {ground, groundVessel, rock, trash, chair, shelf, food};
  hitCharaTitles.insert(hitCharaTitles.begin(), character_Mouth);
  canRebuild = true;
  followBoneType = FollowBoneSetting::BoneType::food;
  interType = InterType::food;
  foodInfo_.foodType = FoodStateType::other;
  foodInfo_.foodEatType = FoodEatType::both;
}

// Life

void Food::InitAll() {
  const Ref<SpriteRenderer> own = node().Get<SpriteRenderer>();
  if (!orginSpr) orginSpr = own;
  // The sprite's order moves up to the group, so it is not counted twice: a sprite at 5 gives a
  // group at 5 and drops to 0 inside it.
  if (!node().Get<SortingGroup>())
    node().Add<SortingGroup>().sortingOrder = own ? std::exchange(own->sortingOrder, 0) : 0;
  // Without a row, foodInfo_ keeps what the template or the constructor put there.
  if (const FoodConfigModel* row = FoodCompose::GetFoodInfo(saveEntity().id().baseId)) foodInfo_ = *row;
  if (foodInfo_.stack != 0) CreatPileVessel();
  Base::InitAll();

  onTouchClick.Add(this, &Food::OnTouchClick);
  onPlayAnim.Add(this, &Food::OnPlayInterAnim);
  if (const auto picture = node().GetBelow<SpriteRenderer>()) startColor = picture->color;
  // Has to be noted before a tap can unwrap the food, as OnCollect restores the wrapping from it.
  comesPackaged = isPackaging;
}

void Food::CreatPileVessel() {
  // Uncut elements get no vessel of their own here; they have to be cut before they can carry a
  // piece.
  if (pileVessel || foodInfo_.foodType == FoodStateType::element) return;
  if (const Ref<Node> child = node().Find(kPileVesselName)) pileVessel = child->Get<FoodCutPileVessel>();
  if (pileVessel) return;

  if (!HasTitle(_MyTitleEnum::cutFood)) hitTitles.push_back(_MyTitleEnum::cutFood);
  Node& top = Node::Create(std::string(kPileVesselName), node());
  // Smaller z is nearer the camera, so what is piled on lies in front of this piece.
  top.SetLocalPosition({0, this_Coll2D()->offset.y, -0.001f});
  // Undoes the enlargement of this piece, so that a pile does not grow wider towards the top.
  top.SetLocalScale(Vec3(1 / kCutFoodScale));
  BoxCollider& area = top.Add<BoxCollider>();
  area.offset = {0, 0.15f};
  area.size = {1.24f, 0.9f};
  top.Add<SortingGroup>();
  pileVessel = top.Add<FoodCutPileVessel>();
  // With one place in each vessel, a pile is a chain: the third piece lies in the vessel of the
  // second, not of the first.
  pileVessel->maxCount = 1;
  pileVessel->InitAll();
}

void Food::Init_DoneData() {
  Base::Init_DoneData();
  // Done this late so that the look follows an isPackaging changed by a beforeDoneData hook, as
  // OpenPackage does.
  SetPackaging(isPackaging);
}

void Food::SaveTo(FoodSaveData& data) const {
  data.foodElemIds = foodElemIds;
  data.isPackaging = isPackaging;
}

void Food::LoadFrom(const FoodSaveData& data) {
  foodElemIds = data.foodElemIds;
  isPackaging = data.isPackaging;
}

void Food::OnCollect() {
  Base::OnCollect();
  // It comes out of the pool as a new food, not as the one that was eaten.
  foodElemIds.clear();
  isPackaging = comesPackaged;
}

// Carrying

void Food::TouchDown() {
  Base::TouchDown();
  rotateTween = Tweens::LocalRotate(node(), {Vec2(localAngle()), dragRotateZ}, kSettleSeconds);
  // Ends a search left from an earlier touch, so that two never run at once.
  scannerCheck.Stop();
  scannerCheck = StartRoutine(LookForScanner());
}

Task Food::LookForScanner() {
  while (MyGlobal::activeRoomType() == RoomNameType::Supermarket) {
    // Waits before it looks, so a food held for less than half a second is not scanned.
    co_await Seconds(kScanInterval);
    const Ref<IFoodScanner> scanner = IFoodScanner::inUse;
    if (scanner && scanner->CanPay(*this)) scanner->ScannerPayItemFun(*this);
  }
}

void Food::TouchUp() {
  Base::TouchUp();
  scannerCheck.Stop();
}

void Food::ToHitAllVessel() {
  // The order matters, and the first taker ends it: a food held at a mouth is not also combined
  // with one behind it.
  if (!HitSth::HitCharaVessel(*this) && !ComplateFood()) HitVessel();
}

bool Food::ComplateFood() {
  return !isPackaging && !ActiveDecorator() && HitSth::_CompoundFood(*this, EffectBaseIdType::smoke_Food);
}

// Tapping

void Food::OnTouchClick() {
  // A short drag is a click too, and its release may have used the food up already.
  if (!canTouch || !node().ActiveInHierarchy()) return;
  // Comes before the lock and the cut: a package can be opened even on a shop's shelf, and the tap
  // that opens it does not also cut the food.
  if (isPackaging) return OpenPackage();
  if (IsInLockFoodVessel()) return Log::Warning("当前在不可合成的容器里");
  if (canClickCut) ClickCutFood();
}

bool Food::ClickCutFood() {
  if (!FoodCompose::CanCutFood({this})) return false;
  // The smoke needs this food's bounds and colour, so it comes before CutFood, which bins the food
  // and returns another.
  HitSth::CreateFoodEffect(EffectBaseIdType::smoke_Food, *this);
  if (const Ref<Food> piece = HitSth::CutFood(*this)) piece->HitVessel();
  return true;
}

void Food::OpenPackage() {
  PlaySound(AudioManager::RandomSoundType({SoundType::cutPackage1, SoundType::cutPackage2}));
  SpawnManager::CreatEffect(EffectBaseIdType::smoke_Food, MyGlobal::Instance().node(), pos());
  SetPackaging(false);

  // The others are made from the same template and could come wrapped. The hook clears that before
  // Init_DoneData sets their look.
  const SpawnHooks unwrapped{
      .beforeDoneData = [](IEntityBase& made) { dynamic_cast<Food&>(made).isPackaging = false; }};
  // Starts at 1 because this food is one of the contents: a packFoodNum of 3 makes two more, and 1
  // makes none.
  for (int i = 1; i < packFoodNum; ++i) {
    const Vec3 spot = pos() + Vec3(Random::Range(-size.x / 2, size.x / 2), Random::Range(0.f, size.y), 0);
    const GoData more =
        SpawnManager::CreateObject(saveEntity().id().baseId, MyGlobal::activeRoom_Tf(), spot, {}, unwrapped);
    if (const Ref<Food> food = more.Get<Food>()) food->HitVessel();
  }
}

void Food::SetPackaging(bool packaged) {
  isPackaging = packaged;
  const Ref<Node> package = node().Find(kPackageName);
  const bool showsPackage = packaged && package;
  // Hidden by its alpha only. A packaged food without a package child stays visible, and keeps its
  // collider as it was.
  if (orginSpr) orginSpr->color.a = showsPackage ? 0 : 1;
  if (!package) return;
  package->SetActive(packaged);
  if (const Ref<SpriteRenderer> shown = packaged ? package->Get<SpriteRenderer>() : orginSpr) {
    FitColliderTo(*shown, packaged ? 0 : kUnwrappedMargin);
  }
}

void Food::FitColliderTo(const SpriteRenderer& picture, float margin) {
  const Ref<BoxCollider> box = this_Coll2D().As<BoxCollider>();
  if (!box || !picture.sprite) return;
  // The offset keeps the bottom edge at the food's origin. An unwrapped picture of 1 by 0.6 gets a
  // box of 1.1 by 0.7, raised by 0.35.
  box->size = picture.sprite->Size() + margin;
  box->offset = {0, box->size.y / 2};
}

// Being eaten

void Food::OnPlayInterAnim(const std::string& animName, const std::string& eventName) {
  // The event alone is not enough: a food that is not in a mouth vessel at that moment is not
  // swallowed.
  if (animName == CharaAnimType::eat && eventName == "chi" && parentVessel.Is<CharaMouthVessel>()) BeSwallowed();
  FollowHandBone(animName);
}

void Food::BeSwallowed() {
  const GoData crumbs =
      SpawnManager::CreatEffect(EffectBaseIdType::eat_Effect, parentVessel->node(), parentVessel->pos());
  if (const Ref<Qob_Effect> effect = crumbs.Get<Qob_Effect>()) effect->PlayEffectFun(foodInfo_.color, kCrumbsSeconds);
  InTrash();
}

void Food::FollowHandBone(const std::string& animName) {
  const Ref<CharaHandVessel> hand = parentVessel.As<CharaHandVessel>();
  if (!hand || hand->handVesselType() != CharaHandVesselType::lHand || !hand->isHold() || !hand->boneFollower) return;
  const std::string_view bone = FollowBoneSetting::GetBoneAttr(hand->Held()->followBoneType).boneName;
  // One motion borrows another bone; the next animation event with a different name sets the usual
  // one again.
  hand->boneFollower->SetBone(std::string(animName == "naqi_diaoluo" ? "shiwu" : bone));
}

// The bin

void Food::AddFoodElemIds(const Food& food) {
  // The list is flat. Cutting saved food 7 gives a piece with 7 in its list, and a dish made of
  // that piece takes over the 7 even if the piece itself is not saved.
  if (food.canRebuild && food.saveEntity().canBeSaved) foodElemIds.push_back(food.saveEntity().id());
  foodElemIds.insert(foodElemIds.end(), food.foodElemIds.begin(), food.foodElemIds.end());
}

void Food::InTrash() {
  // The list is emptied before its ids are handed over, so a second call does not ask for them
  // again.
  for (const Id& id : std::exchange(foodElemIds, {})) MyGlobal::WaitRebuild(id);
  Base::InTrash();
}

void Food::InTrash(bool isRebuild) {
  // Passing true cannot turn on a canRebuild that is off. The ingredients are not asked back here,
  // because the base InTrash is called directly; whoever takes them over must call AddFoodElemIds
  // first.
  const bool couldRebuild = std::exchange(canRebuild, canRebuild && isRebuild);
  Base::InTrash();
  canRebuild = couldRebuild;
}

void Food::InTrashReset() {
  // The listeners are taken out before they run, so a food that is reused from the pool does not
  // call them again.
  std::exchange(onFoodRebuild, {})(*this);
  Base::InTrashReset();
  if (const auto picture = node().GetBelow<SpriteRenderer>()) picture->color = startColor;
}

bool Food_Cut::isPile() const {
  // Looks both ways, up to a piece that it carries and down to one that it lies on.
  return (pileVessel && !pileVessel->childGoodss.empty()) || parentVessel.Is<FoodCutPileVessel>();
}

void DragRotateFood::TouchDown() {
  Base::TouchDown();
  // Takes the place of the tilt to dragRotateZ that Food::TouchDown has just begun.
  rotateTween = Tweens::Rotate(node(), {0, 0, rotateZ}, kSettleSeconds);
  if (!dragShowPart) return;
  dragShowPart->node().SetActive(true);
  dragShowPart->Play();
}

void DragRotateFood::TouchUp() {
  if (dragShowPart) dragShowPart->Stop();
  Base::TouchUp();
}

}  // namespace tt
