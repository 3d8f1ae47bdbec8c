#include "game/characters/orc.h"

#include <charconv>

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/render/pixels.h"
#include "engine/skeleton/skeleton.h"
#include "engine/storage/data_folder.h"
#include "game/characters/character_make_data_binder.h"
#include "game/characters/orc_roster.h"
#include "game/core/enums/sound_type.h"
#include "game/core/enums/ui_panel_enum.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/save_ctrl.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/anim_names.h"
#include "game/core/util/delay.h"
#include "game/maker/make_chara_data_read.h"
#include "game/props/supermarket/market_cart.h"
#include "game/styling/hair_strands.h"
#include "game/styling/makeup_paint.h"
#include "game/touch/my_global.h"
#include "game/touch/touch_frame.h"
#include "game/vessels/moving_vessel.h"
#include "game/vessels/vessel.h"

namespace tt {

DEFINE_TYPE(OrcSaveData);
DEFINE_TYPE(Orc);

namespace {

constexpr std::string_view kNamePrefix = "chara_";
/// Her eyes: a shape and a colour, numbered together as the rig's skins are.
constexpr std::string_view kEyeSkins = "yanzhu/yanzhu";
constexpr int kEyeShapes = 8, kEyeColors = 5;
constexpr std::string_view kLanding = "Second/luodi1";
constexpr std::string_view kSoreEyes = "hongyan_yanbai";
constexpr std::string_view kAnimsWithSoreEyes[] = {"xiaoyouxi/hongyan", "xinzeng/zheyan", "xinzeng/yaotou",
                                                   "xinzeng/hongyan1", "xinzeng/toukan"};
/// The pause between two fidgets, in seconds.
constexpr float kShortestRest = 2, kLongestRest = 4;

bool IsInSupermarket() { return MyGlobal::activeRoomType() == RoomNameType::Supermarket; }

std::string_view ReactionTo(UIPanelEnum panel) {
  if (panel == UIPanelEnum::UI_Dressup) return "Second/hzkaixin";
  return panel == UIPanelEnum::UI_MiniGameOverPanel ? "Second/tiao" : "Second/mei";
}

}  // namespace

Orc::Orc() = default;
Orc::~Orc() = default;

void Orc::OnLoaded() {
  Base::OnLoaded();
  const std::string_view name = node().Name();
  if (name.starts_with(kNamePrefix)) id = ParseNumber<int>(name.substr(kNamePrefix.size())).value_or(0);
  if (id < 1 || id > CharacterData::kCount) throw Error("\"{}\" names none of the player's characters", name);
}

void Orc::InitAll() {
  request.emplace(dataSource());
  Base::InitAll();
  lookBinder = std::make_unique<CharacterMakeDataBinder>(*skAnim, dataSource().makeData, id);
  hairStrands->SetData(dataSource().makeData);
  SetUpRequests();
  IdleAnim(true);

  EventManager::Register(EventID::CloseLoading, this, &Orc::OnPlaceShown);
  EventManager::Register(EventID::DressupComplete, this, &Orc::OnDressComplete);
  EventManager::Register(EventID::Emoji, this, [this](const Args& args) {
    if (IsSelected()) ShowEmoji(args.Get<std::string>(0));
  });
}

void Orc::InitCycle() {
  Base::InitCycle();
  OrcRoster::Instance().Enrol(*this);
}

void Orc::Init_DoneData() {
  Base::Init_DoneData();
  if (OrcRoster::GetOrc(id).get() == this) return;
  Log::Warning("{} is about already", node().Name());
  SpawnManager::MyDestory(Ref<IEntityBase>(this), true);
}

// Her face

std::string Orc::EyeSkin() const {
  const CharacterMakeData& look = dataSource().makeData;
  return fmt::format("{}{}", kEyeSkins, (look.eyeShapeId - 1) * kEyeColors + look.eyeColorId);
}

bool Orc::PutOnEyes(std::string_view eyeSkin) {
  if (!eyeSkin.starts_with(kEyeSkins)) return false;
  int number = 0;
  const std::string_view digits = eyeSkin.substr(kEyeSkins.size());
  if (std::from_chars(digits.data(), digits.data() + digits.size(), number).ec != std::errc() || number < 1 ||
      number > kEyeShapes * kEyeColors) {
    return false;
  }
  binder().ChangeEye((number - 1) / kEyeColors + 1, (number - 1) % kEyeColors + 1);
  return true;
}

namespace {

/// How each make-up that a good puts on her is painted: the palette of its colours, the entry of her look that records
/// it, and the layers that it paints, as the make-up panel paints them.
struct FaceLayer {
  ClothesPartType part;
  ColorTable MakeCharaDataRead::*palette;
  CharacterPartType recorded;
  int spread = 0;
};

constexpr FaceLayer kFaceLayers[] = {
    {ClothesPartType::eyebrow, &MakeCharaDataRead::BrowColorData, CharacterPartType::Eyebrow},
    {ClothesPartType::mouth, &MakeCharaDataRead::MouthColorData, CharacterPartType::Mouth},
    {ClothesPartType::makeup_cheek, &MakeCharaDataRead::BlushColorData, CharacterPartType::Blush, kPowderSpread},
    {ClothesPartType::eyeshadow, &MakeCharaDataRead::EyeShadowColorData, CharacterPartType::Eyeshadow, kPowderSpread}};

/// The skin whose pictures are her layers of that make-up.
std::string LayerSkin(const CharacterMakeData& look, CharacterPartType recorded) {
  switch (recorded) {
    case CharacterPartType::Eyebrow:
      // Her brows are make-up from the first, painted or not.
      return look.makeupDict.GetOr(CharacterPartType::Eyebrow);
    case CharacterPartType::Mouth:
      return look.skinDict.GetOr(CharacterPartType::Mouth);
    case CharacterPartType::Blush:
      return std::string(kBlushSkin);
    default:
      return std::string(kEyeshadowSkin);
  }
}

}  // namespace

bool Orc::PaintFace(ClothesPartType part, const std::string& colorKey) {
  const auto layer = std::ranges::find(kFaceLayers, part, &FaceLayer::part);
  if (layer == std::end(kFaceLayers)) return false;
  const ColorDataInfo* row = (MakeCharaDataRead::Instance().*layer->palette).Find(colorKey);
  CharacterMakeData& look = dataSource().makeData;
  const std::string skinName = LayerSkin(look, layer->recorded);
  const Skin* skin = skAnim->Data().FindSkin(skinName);
  if (!row || !skin) {
    Log::Warning("画不上妆：{} {}", skinName, colorKey);
    return false;
  }
  const bool isLips = layer->recorded == CharacterPartType::Mouth;
  for (const Skin::Entry& entry : skin->Entries()) {
    // Of a mouth only the lips take paint, and a bending picture is never painted.
    if (isLips && !entry.key.ends_with("_2")) continue;
    if (!entry.attachment || !entry.attachment->sprite || entry.attachment->mesh) continue;
    const Pixels painted = PaintedOver(entry.attachment->sprite->Read(), row->fixColor, layer->spread);
    DataFolder::Get().Write(CharacterMakeDataBinder::MakeupFile(id, entry.attachment->name), EncodePng(painted));
  }
  look.makeupDict[layer->recorded] = skinName;
  // As painting does in the make-up panel, it takes off a costume, which would hide it.
  look.skinDict.erase(CharacterPartType::MakeupSuit);
  binder().Update();
  CharacterData::Save();
  return true;
}

void Orc::SetAsSelected() {
  CharacterData::ChangeRole(id);
  EventManager::Send(EventID::OrcSelected, id);
}

// The finger

void Orc::TouchDownPlaySound() {
  Base::TouchDownPlaySound();
  ThisDelayFrameCall(this, 1, [this] {
    SetAsSelected();
    dataSource().propData.Consume(1);
  });
}

void Orc::OnClick() {
  SendSelected(1);
  SetAsSelected();
  EventManager::Send(EventID::ShowEmoji);
  PlayRecordedVoice();
}

void Orc::TouchDown() {
  SetAsSelected();
  request->SetLocked(true);
  IdleAnim(false);
  Base::TouchDown();
}

void Orc::TouchUp() {
  Base::TouchUp();
  // A bed has laid her down in the drop, and she stays asleep.
  if (!IsAsleep()) PlayAnim(kLanding, true);
}

void Orc::DropInGroundLine(Vec2 rayOrigin) {
  Base::DropInGroundLine(rayOrigin);
  Settle();
}

void Orc::OnEnterVessel(Vessel& vessel) {
  Base::OnEnterVessel(vessel);
  Settle();
}

void Orc::SetAsleep(bool isAsleep) {
  stateDefAnim = isAsleep ? CharaAnimType::sleep : CharaAnimType::moren;
  Base::SetAsleep(isAsleep);
  // After Settle, which entering the bed has run already.
  request->SetLocked(isAsleep);
}

bool Orc::IsAsleep() const { return stateDefAnim == CharaAnimType::sleep; }

void Orc::Settle() {
  IdleAnim(true);
  request->SetLocked(false);
}

// Looks and animations

std::string Orc::ResolveAnim(std::string_view animName) const {
  return ReplaceAnim(animName, lookBinder && lookBinder->HasHeadMask());
}

Ref<TrackEntry> Orc::PlayAnim(std::string_view animName, bool isLoop) {
  const Ref<TrackEntry> entry = Base::PlayAnim(animName, isLoop);
  if (!entry) return {};
  if (animName == CharaAnimType::Request_Sick_Cold) PlaySound(SoundType::dapenti);
  ShowSoreEyes(Contains(kAnimsWithSoreEyes, animName));
  return entry;
}

void Orc::ShowSoreEyes(bool sore) {
  for (const std::string_view name : {"hongyan_yanbai", "hongyan_yanbai2"}) {
    Slot& slot = skAnim->GetSlot(name);
    sore ? slot.Show(kSoreEyes) : slot.SetAttachment(nullptr);
  }
}

void Orc::IdleAnim(bool toPlay) {
  idleCoroutine.Stop();
  if (!toPlay) return;
  if (stateDefAnim != CharaAnimType::moren) return Rest();
  if (const Ref<TrackEntry> fidget = PlayAnim(CharaAnimType::GetRandomDefaultAnim(), false)) {
    fidget->onComplete.Add(this, &Orc::Rest);
  }
}

void Orc::Rest() {
  idleCoroutine.Stop();
  const Ref<TrackEntry> resting = PlayAnim(stateDefAnim, true);
  if (stateDefAnim != CharaAnimType::moren) return;
  idleCoroutine = ThisDelayCall(this, Random::Range(kShortestRest, kLongestRest), [this, resting] {
    // A fidget must not cut into a meal or an emoji that has begun meanwhile.
    if (resting && resting == skAnim->Current(kBodyTrack)) IdleAnim(true);
  });
}

void Orc::ChangeAtt(CharacterPartType partType, const std::string& attName) {
  lookBinder->ChangeAtt(partType, attName, true);
  hairStrands->SetData(dataSource().makeData);
}

void Orc::OnDressComplete(const Args& args) {
  if (!IsSelected()) return;
  lookBinder->Update();
  hairStrands->SetData(dataSource().makeData);
  if (!IsOnStage()) return;
  if (!args.empty()) PlayAnim_Back({ReactionTo(args.Get<UIPanelEnum>(0))});
  PlaySound(SoundType::changeClothes);
  SpawnManager::CreatEffect(EffectBaseIdType::changeClothes, MyGlobal::activeRoom_Tf(), pos());
}

void Orc::SwitchToward(int toward) {
  Base::SwitchToward(toward);
  SetCarToward(nowToward);
}

void Orc::SetCarToward(int toward) {
  supermarketPos->SetLocalScale({static_cast<float>(toward), 1, 1});
  if (const Ref<SupermarketCarVessel> cart = TheSupermarketCarVessel()) cart->SwitchToward();
}

Ref<SupermarketCarVessel> Orc::TheSupermarketCarVessel() {
  if (!std::exchange(isCartLookedFor, true)) supermarketCart = node().GetBelow<SupermarketCarVessel>(Search::All);
  return supermarketCart;
}

// Coming and going

bool Orc::IsOnStage() const {
  // On a bus that is between two places.
  if (node().IsInside(ModuleManager::Get<MovingVesselModule>().movingVessel->node())) return false;
  return !node().IsInside(*OrcRoster::Instance().backstage) && !node().GetAbove<IDrawer>();
}

void Orc::LetGo() {
  TouchFrame::RemoveTouchItem_Up(*this, true);
  OutVessel(true);
  KillTweens();
  spot.reset();
}

void Orc::DropAt(Vec3 position) {
  LetGo();
  node().SetParent(MyGlobal::activeRoom_Tf());
  SetLocalScale(defScale);
  SetLocalAngle(Vec3(0));
  SetPos(position);
  hadInit = true;
  dataSource().room = MyGlobal::activeRoomType();
  HitVessel();
  ShowCart();
}

void Orc::GoBackstage() {
  LetGo();
  // The prop that kept it busy may be gone before it can undo what it did.
  UnlockTouch();
  SetCanTouch(true);
  SetFaceCanChanged(true);
  ChangeAllVesselCanUse(true);
  request->SetLocked(false);
  stateDefAnim = CharaAnimType::moren;
  StandUp();
  node().SetParent(OrcRoster::Instance().backstage, Keep::Local);
  SetLocalPos(Vec3(0));
}

void Orc::OnInBanShi() {
  Base::OnInBanShi();
  // Or it would be fetched out again on the next visit to the place where it was put away.
  dataSource().room = RoomNameType::None;
  if (hadInit) supermarketPos->SetActive(false);
}

void Orc::OnOutBanShi() {
  Base::OnOutBanShi();
  dataSource().room = MyGlobal::activeRoomType();
  ShowCart();
}

void Orc::ShowCart() { supermarketPos->SetActive(IsInSupermarket()); }

void Orc::OnPlaceShown() {
  ShowCart();
  request->SetLocked(IsInSupermarket() || IsAsleep());
}

// Saving. For the instant of a save it hangs under the roster, and so is written among the travellers.

void Orc::StepOutForSave() {
  const Ref<Node> place = MyGlobal::activeRoom_Tf();
  if (!place || !node().IsInside(*place) || isInSmallFishBus) return;
  parentDuringSave = node().Parent();
  // Tweens run in the parent's space, so none may be left running under another.
  const OrcSpot here{MyGlobal::activeRoomType(),
                     SaveCtrl::GetHierarchyPath(saveEntity()),
                     endlocalPos,
                     endlocalAngle,
                     endlocalScale,
                     ThisSortingOrder(),
                     GetInterSaveData()};
  TakePose(here);
  spot = here;
  node().SetParent(OrcRoster::Instance().node());
}

void Orc::StepBackAfterSave() {
  const Ref<Node> parent = std::exchange(parentDuringSave, nullptr);
  if (!parent) return;
  const OrcSpot left = spot.value();
  node().SetParent(parent);
  TakePose(left);
  const bool isPlaceLeft = !hadInit;
  if (isPlaceLeft) GoBackstage();
  spot = isPlaceLeft ? std::optional(left) : std::nullopt;
}

void Orc::ReturnToSpot() {
  const std::optional<OrcSpot> left = spot;
  if (!left || !node().IsInside(OrcRoster::Instance().node())) return;
  GoBackstage();
  spot = left;
  if (!dataSource().IsHere() || left->place != dataSource().room) return;

  // With its seat gone, taken or shut, it stays backstage and drops in from above when the place is shown.
  const Ref<Node> parent = SaveCtrl::FindPar(left->path);
  const Ref<Vessel> vessel = parent ? parent->GetAbove<Vessel>() : nullptr;
  if (!parent || (vessel && (!vessel->canUseVessel || vessel->IsFull()))) return;
  spot.reset();
  node().SetParent(parent);
  TakePose(*left);
  if (vessel) vessel->InitInVessel(*this);
  SetInterSaveData(left->interSaveData);
  if (GetNowFace() == stateDefAnim || GetNowFace() == kLanding) Rest();
}

void Orc::TakePose(const OrcSpot& pose) {
  KillTweens();
  SetLocalPos(pose.lPos);
  SetLocalAngle(pose.lEulerAngle);
  SetLocalScale(pose.lScale);
  SetThisSortingOrder(pose.order);
}

}  // namespace tt
