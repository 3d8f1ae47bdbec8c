/*
 * Runs a baby: its look, its moods, its answer to the finger and the toy it shakes. CurMakeData
 * holds the look, and the goods in the head vessel mirror part of it, so changes to either have to
 * keep the two in step. stateDefAnim is the animation it rests in, and SetMood keeps `crying` in
 * agreement with it. InitAll finds the slots and gives a first look; Init_DoneData later draws the
 * look, fills the head and hands over the saved interactions.
 */
#include "game/characters/baby.h"

#include "engine/core/text.h"
#include "engine/skeleton/skeleton.h"
#include "game/characters/baby_clothes.h"
#include "game/characters/baby_slots.h"
#include "game/core/config/inter_anim_config.h"
#include "game/core/config/look_configs.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/delay.h"
#include "game/core/util/my_const.h"
#include "game/maker/make_chara_dont_destroy.h"
#include "game/props/animal_mouth.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(BabySaveData);
DEFINE_TYPE(Ho_Baby);

namespace {

using enum ClothesPartType;
using Builder = MakeCharaDontDestroy;

constexpr std::string_view kShakeAnim = "wanju/huangdong", kTossEvent = "huang", kTossBone = "reng";
constexpr std::string_view kHeadWearPrefix = "toushi";
constexpr int kHeadWearCount = 10;

constexpr ClothesPartType kHeadGoods[] = {hat, hdj, wg, glasses};
// Earrings sparkle on the head when changed, but are not in kHeadGoods, so InitChangeTouShi makes
// no goods for them from the look.
constexpr ClothesPartType kChangedOnHead[] = {hat, earrings, glasses, hdj, wg};
constexpr ClothesPartType kChangedOnBody[] = {suit, jacket, pants, shoe};

template <class T>
Ref<T> SlotUnder(Node& root, std::string_view child) {
  return root.FindDeep(child)->GetBelow<T>(Search::All);
}

void Sparkle(Vec3 at) { SpawnManager::CreatEffect(EffectBaseIdType::changeClothes, MyGlobal::activeRoom_Tf(), at); }

// Any name but these three counts as a hat, even an unknown one.
ClothesPartType PartOfHeadWear(std::string_view name) {
  if (name == "toushi4" || name == "toushi10") return hdj;
  return name == "toushi8" ? wg : hat;
}

}  // namespace

Ho_Baby::Ho_Baby() {
  using enum _MyTitleEnum;
  hitTitles = {ground, groundVessel, rock, chair, shelf, justCharacter, door, bagBan};
  hitCharaTitles = {characters_hand};
  interType = InterType::baby;
  followBoneType = FollowBoneSetting::BoneType::baby;
}

void Ho_Baby::InitAll() {
  Base::InitAll();
  touVessel = SlotUnder<BabyTouVessel>(node(), "head");
  leftHandVessel = SlotUnder<Ho_Vessel_BabyToy>(node(), "hand_left");
  rightHandVessel = SlotUnder<Ho_Vessel_BabyToy>(node(), "hand_right");
  mouth = SlotUnder<AnimalMouth>(node(), "mouth");
  mouth->onEatFood.Add(this, [this] { OnEatFood(); });
  stateDefAnim = animName_moren;
  StartLook();
  // A first look only: a look found under the baby's own name, or a saved one, replaces it.
  TakeLookOf(looksLike);
}

void Ho_Baby::Init_FirstRun() {
  // "npc_c78&2" is a second one who looks like npc_c78.
  const std::string& name = node().Name();
  // Without an '&' find gives npos, and the whole name is looked up. A name that has no look
  // leaves the one from looksLike.
  TakeLookOf(std::string_view(name).substr(0, name.find('&')));
  if (crying) SetMood(animName_daku);
}

void Ho_Baby::Init_DoneData() {
  Base::Init_DoneData();
  Builder::InitSkin(CurMakeData);
  // Goods already on the head are kept; making them again from the look would replace them.
  if (touVessel->childGoodss.empty()) InitChangeTouShi();
  // The exchange empties the field, so the saved interactions are handed over only once.
  SetInterSaveData(std::exchange(interSaveData, std::nullopt));
  // Brings `crying` into line with the resting animation, as BabySaveData has no field of its own
  // for it.
  SetMood(std::string(stateDefAnim));
  PlayAnim(stateDefAnim, true);
}

void Ho_Baby::SaveTo(BabySaveData& data) const {
  data.babyMakeData = CurMakeData;
  data.toward = nowToward;
  data.interSaveData = GetInterSaveData();
}

void Ho_Baby::LoadFrom(const BabySaveData& data) {
  // A save without skins keeps the look that InitAll gave.
  if (!data.babyMakeData.SkinDict.empty()) CurMakeData.Restore(data.babyMakeData);
  SwitchToward(data.toward);
  interSaveData = data.interSaveData;
}

// The finger

void Ho_Baby::TouchDown() {
  Base::TouchDown();
  const auto isMirror = [](auto& trigger) { return trigger && trigger->interType == InterType::mirror; };
  // Searched from the back, so of several mirrors only the last one in the list is removed.
  const auto mirror = std::find_if(interTriggerList.rbegin(), interTriggerList.rend(), isMirror);
  if (mirror != interTriggerList.rend()) RemoveTrigger(*mirror);
  PlayAnim(animName_linqi, true);
  SendSelected(-1);
}

void Ho_Baby::OnTouchDrag() {
  Base::OnTouchDrag();
  if (canMove) DangleOrWalk(animName_linqi, animName_Pa);
}

void Ho_Baby::TouchUp() {
  Base::TouchUp();
  EventManager::Send(EventID::OrcSelected, this);
  // Goes back to the current mood: a baby that was crying when lifted cries again when put down.
  PlayAnim(stateDefAnim, true);
}

// Animations and moods

Ref<TrackEntry> Ho_Baby::PlayAnim(std::string_view animName, bool isLoop) {
  // Sitting legs are laid over everything but dangling, crawling and plain sitting. So
  // "biaoqing/ku" folds them, while "zuo" takes the overlay away.
  FoldLegs(animName != animName_linqi && animName != animName_Pa && animName != animName_moren);
  const Ref<TrackEntry> entry = Base::PlayAnim(animName, isLoop);
  if (animName == animName_moren) StartAnywhere(entry);
  return entry;
}

std::vector<InterType> Ho_Baby::OwnInteractions(bool isInBed) const {
  return isInBed ? std::vector<InterType>() : std::vector{InterType::baby_emoji};
}

void Ho_Baby::SetMood(std::string_view restAnim) {
  crying = restAnim == animName_daku;
  stateDefAnim = restAnim;
}

void Ho_Baby::CryFunc() {
  SetMood(animName_daku);
  PlayAnim(stateDefAnim, true);
}

void Ho_Baby::HappyFunc() {
  // The mood changes before the smile is played, so that the baby comes to rest sitting and not
  // crying.
  SetMood(animName_moren);
  PlaySound(SoundType::babyGiggle);
  PlayAnim_Back({animName_kaixin});
}

void Ho_Baby::SetAsleep(bool isAsleep) {
  // Either way `crying` becomes false, so a baby that cried before it slept wakes up calm.
  SetMood(isAsleep ? animName_shui : animName_moren);
  PlayAnim(stateDefAnim, true);
}

void Ho_Baby::OnEatFood() {
  SetMood(animName_moren);
  PlayAnim_Back({animName_chi, animName_kaixin});
}

// Shaking a toy

void Ho_Baby::PlayMotion(const InterEventArgs& choice, const IAMotionData& motion) {
  motion.animName == kShakeAnim ? HuangDongAnim(choice, motion) : Base::PlayMotion(choice, motion);
}

// Shakes the toy at once if it is in the left hand already, or if there is none. Otherwise the
// left hand drops what it holds and takes the toy over, and the motion waits until the toy has
// settled. `choice` is a copy because its trigger is then changed to the left hand.
void Ho_Baby::HuangDongAnim(InterEventArgs choice, const IAMotionData& motion) {
  const Ref<Goods> toy = choice.interTrigger ? choice.interTrigger->triggerGoods() : nullptr;
  if (!toy || toy->parentVessel == leftHandVessel) return PlayRengAnim(choice, motion);
  // Only the left hand shakes.
  for (const Ref<Goods>& held : leftHandVessel->GoodsInside()) held->DropInGroundLine(leftHandVessel->pos());
  leftHandVessel->TakeOver(*toy);
  choice.interTrigger = leftHandVessel;
  // TakeOver moves the toy for the same kSettleSeconds. The lambda keeps copies of both arguments,
  // since the caller's may be gone by then.
  ThisDelayCall(this, kSettleSeconds, [this, choice, motion] {
    if (!allowMove) PlayRengAnim(choice, motion);
  });
}

void Ho_Baby::PlayRengAnim(const InterEventArgs& choice, const IAMotionData& motion) {
  // Has to come first: the events are followed on the body track's current entry, which should be
  // this motion's.
  Base::PlayMotion(choice, motion);
  // The whole holder flies, so that the toy is in its vessel whenever a finger or a save comes.
  FollowMotion(*skAnim->Current(kBodyTrack), [this](const std::string& eventName) {
    if (eventName == kTossEvent) leftHandVessel->FollowBone(kTossBone);
    if (eventName == kMotionEnd) leftHandVessel->ReturnToHand();
  });
}

// Dressing

void Ho_Baby::StartLook() {
  CurMakeData = MakeCharaData(skAnim, Figure::kBaby);
  Builder::UpdateCharacterSkin(CurMakeData);
}

// An unknown name changes nothing, so callers may try names that have no look.
void Ho_Baby::TakeLookOf(std::string_view charaName) {
  if (const auto look = DefCharaConfig::GetMakeCharaData(charaName)) CurMakeData.SetData(*look);
}

void Ho_Baby::NewBabyInit(const CharaLook& newData) {
  // It may be handed its own look.
  const CharaLook look = newData;
  // Replaces CurMakeData, which would spoil `look` if it were a reference to it and not a copy.
  StartLook();
  CurMakeData.SetData(look);
  Builder::InitSkin(CurMakeData);
  InitChangeTouShi();
}

void Ho_Baby::ChangeClothes(std::optional<ClothesPartType> partType, std::string skinName, bool isInit) {
  if (!partType) partType = Builder::FindPart(skinName);
  if (!partType) return Log::Error("no part is known for the skin \"{}\"", skinName);
  if (!isInit && MyGlobal::activeRoomType() != RoomNameType::SelectRoom) {
    // Pants and tails sparkle only when put on; an empty name, which takes them off, gives no
    // sparkle.
    const bool isGarmentPutOn = (partType == bbznk || partType == bbwb) && !skinName.empty();
    if (Contains(kChangedOnHead, *partType)) Sparkle(touVessel->pos());
    if (Contains(kChangedOnBody, *partType) || isGarmentPutOn) Sparkle(pos());
  }
  // The builder takes off whatever cannot be worn with it.
  Builder::MakeChara(CurMakeData, *partType, std::move(skinName));
}

namespace {

// A baby's eyes are the grown-ups' shapes and colours, under names of their own.
constexpr std::string_view kGrownEyes = "yanzhu/", kBabyEyes = "yan/";
// At this scope `mouth` is the part; inside the methods of Ho_Baby the same word means the
// AnimalMouth field.
constexpr ClothesPartType kColouredOnFace[] = {eyebrow, mouth, makeup_cheek};

}  // namespace

// Swaps the prefix, so "yan/7" is given as "yanzhu/7". A name without the baby prefix, or an empty
// one, is returned as it is.
std::string Ho_Baby::EyeSkin() const {
  const std::string& eyes = CurMakeData.SkinOf(eye);
  if (!eyes.starts_with(kBabyEyes)) return eyes;
  return std::string(kGrownEyes).append(std::string_view(eyes).substr(kBabyEyes.size()));
}

// The reverse of EyeSkin: "yanzhu/7" becomes "yan/7". It returns false and leaves the look alone
// if the prefix differs or the baby's skeleton has no such skin.
bool Ho_Baby::PutOnEyes(std::string_view eyeSkin) {
  if (!eyeSkin.starts_with(kGrownEyes)) return false;
  std::string babyEyes = std::string(kBabyEyes).append(eyeSkin.substr(kGrownEyes.size()));
  if (!CurMakeData.CurSkeleton || !CurMakeData.CurSkeleton->HasSkin(babyEyes)) return false;
  ChangeClothes(eye, std::move(babyEyes), false);
  return true;
}

bool Ho_Baby::PaintFace(ClothesPartType part, const std::string& colorKey) {
  // Brows, lips and cheeks take a colour; a baby's rig has no lids to shadow.
  if (!Contains(kColouredOnFace, part)) return false;
  Sparkle(touVessel->pos());
  MakeCharaDontDestroy::MakeCharaSetColor(CurMakeData, part, colorKey);
  return true;
}

void Ho_Baby::NewChangeCloth(ClothesPartType partType, std::string skinName) {
  // A tail that has fallen off must not go on hiding the legs.
  if (partType == bbznk) CurMakeData.SkinDict[bbwb].clear();
  Builder::MakeChara(CurMakeData, partType, std::move(skinName));
  Sparkle(pos());
}

void Ho_Baby::NewChangeBBToushi(const std::string& hatName, bool wear) {
  // The name is needed for taking off too, since it tells which part to empty: "toushi8" clears wg
  // and not hat.
  Builder::MakeChara(CurMakeData, PartOfHeadWear(hatName), wear ? hatName : "");
  Sparkle(pos());
}

bool Ho_Baby::IsBabyToushi(std::string_view toushiName) {
  // Whole names are compared, so "toushi10" matches, but "toushi11" and "toushi04" do not.
  for (int number = 1; number <= kHeadWearCount; ++number) {
    if (toushiName == fmt::format("{}{}", kHeadWearPrefix, number)) return true;
  }
  return false;
}

// The wanted pieces are listed before the old goods go, because goods leaving the head vessel can
// clear their part of the look through BabyTouVessel::ShowOnBaby. An empty argument does not mean
// a bare head: it means whatever the look wears.
void Ho_Baby::InitChangeTouShi(std::span<const AccInfo> toushiInfoList) {
  std::vector<AccInfo> wanted(toushiInfoList.begin(), toushiInfoList.end());
  for (const ClothesPartType part : kHeadGoods) {
    if (toushiInfoList.empty() && CurMakeData.Wears(part)) wanted.push_back({part, CurMakeData.SkinOf(part)});
  }
  for (const Ref<Goods>& goods : touVessel->GoodsInside()) SpawnManager::MyDestory(Ref<IEntityBase>(goods), true);
  for (const AccInfo& accessory : wanted) WearOnHead(accessory);
}

void Ho_Baby::WearOnHead(const AccInfo& accessory) {
  const int grownId = accessory.partType == glasses ? MyConst::floorGlasses : MyConst::floorToushi;
  const GoData made = SpawnManager::CreateObject(IsBabyToushi(accessory.accName) ? MyConst::babyToushi : grownId,
                                                 touVessel->node(), touVessel->pos());
  if (!made) return;
  // The skin is set before the goods enters the vessel, whose handler reads the part and name from
  // it to dress the baby.
  made.obj->Require<IWornItem>().ShowSkin(accessory.partType, accessory.accName);
  touVessel->InitInVessel(made.obj->Require<Goods>());
}

}  // namespace tt
