/*
 * Gives a town character its look at start-up, saves and restores it, and reacts to dragging,
 * vessels, sitting and idling. The look lives in CurMakeData, which InitAll builds as a plain
 * adult and which Init_FirstRun or LoadFrom can then fill in. Init_DoneData expects that data to
 * be settled: it removes a garment that no longer exists, builds the skin, and then makes the
 * accessories that the look names. The clothes-changing methods work on the same CurMakeData.
 * stateDefAnim holds the resting motion, which SitDown and StandUp switch.
 */
#include "game/characters/character.h"

#include "engine/core/text.h"
#include "engine/physics/geometry.h"
#include "engine/skeleton/skeleton.h"
#include "game/characters/character_point.h"
#include "game/core/config/look_configs.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/save_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/anim_names.h"
#include "game/core/util/my_const.h"
#include "game/maker/make_chara_dont_destroy.h"
#include "game/shell/room_base.h"
#include "game/vessels/vessel.h"

namespace tt {

DEFINE_TYPE(CharaSaveData);
DEFINE_TYPE(Character);

namespace {

constexpr float kMiniPlayScale = 0.5f;

}  // namespace

void Character::InitAll() {
  Base::InitAll();
  // The adult base has to exist first, because TakeLookOf writes the ready-made look into this
  // object and leaves it as it is when the name is unknown.
  CurMakeData = MakeCharaData(skAnim, Figure::kAdult);
  MakeCharaDontDestroy::UpdateCharacterSkin(CurMakeData);
  TakeLookOf(looksLike);
  PlayAnim(stateDefAnim, true);
  skAnim->onEvent.Add(this, &Character::UndressEarring);
  EventManager::Register(EventID::deleteDiyClothesCallBack, this, &Character::DeleteDiyClothesCallBack);
}

bool Character::TakeLookOf(std::string_view charaName) {
  const std::optional<CharaLook> look = DefCharaConfig::GetMakeCharaData(charaName);
  if (look) CurMakeData.SetData(*look);
  return look.has_value();
}

void Character::Init_FirstRun() {
  const std::string name = node().Name();
  if (name.starts_with("npc_")) {
    // "npc_c5&2" is a second one who looks like npc_c5.
    const std::vector<std::string_view> pieces = Split(name, '&');
    // For "npc_c5&2" the look comes from "npc_c5" and the node is renamed "npc_c52". The pieces
    // are views into the local copy of the name, so renaming the node does not disturb them.
    TakeLookOf(pieces[0]);
    if (pieces.size() > 1) node().SetName(fmt::format("{}{}", pieces[0], pieces[1]));
  } else if (!TakeLookOf(name) && !TakeLookOf(looksLike)) {
    Log::Error("表里没这个人：{}", name);
  }
}

void Character::Init_DoneData() {
  Base::Init_DoneData();
  // Must come before InitSkin, so that the skin is built from a look without deleted garments. The
  // accessories follow last, since they are read from the same look.
  TakeOffLostDiyClothes();
  MakeCharaDontDestroy::InitSkin(CurMakeData);
  MakeMissingAccessories();
  SetInterSaveData(std::exchange(interSaveData, std::nullopt));
}

void Character::SaveTo(CharaSaveData& data) const {
  data.CurMakeData = CurMakeData;
  if (SaveManager::isSaveInitData) data.interSaveData = interSaveData;
}

void Character::LoadFrom(const CharaSaveData& data) {
  // A record without skins keeps the look that the character already has instead of wiping it.
  if (!data.CurMakeData.SkinDict.empty()) CurMakeData.Restore(data.CurMakeData);
  interSaveData = data.interSaveData;
}

// The finger

void Character::OnTouchDrag() {
  Base::OnTouchDrag();
  if (!canMove) return;
  DangleOrWalk(CharaAnimType::draged, CharaAnimType::walk_ren);
  DecInMiniPlay();
}

void Character::DecInMiniPlay() {
  isInMiniPlay = false;
  const Ref<RoomBase> place = RoomBase::Instance();
  if (!place || place->miniPlayRange.empty()) return;
  // The flag was cleared above, so a place without ranges leaves it false and the scale untouched.
  // Otherwise the scale is worked out afresh from defScale on each drag step, so halving it inside
  // an area does not add up.
  isInMiniPlay = std::ranges::any_of(place->miniPlayRange, [this](auto& area) { return IsInsidePolygon(pos(), area); });
  SetLocalScale(defScale * kCarriedScale * (isInMiniPlay ? kMiniPlayScale : 1));
}

void Character::TouchUp() {
  EventManager::Send(EventID::OrcSelected, this);
  // The idle comes before the base call, so that a motion started there is not overwritten.
  PlayAnim(CharaAnimType::moren, true);
  Base::TouchUp();
}

void Character::OnEnterVessel(Vessel& vessel) {
  if (!dynamic_cast<IMiniPlayVessel*>(&vessel)) return Base::OnEnterVessel(vessel);
  isInMiniPlay = true;
  SetDressingSlotsCanUse(false);
  ScaleTo(kMiniPlayScale);
}

void Character::BeforeSaveReturnBan() {
  onReturnBan();
  for (const Ref<Skeleton>& skeleton : node().GetAllBelow<Skeleton>(Search::All)) skeleton->maskInteraction = {};
  if (const auto vessel = parentVessel.As<IVessel_GoodsBackBan>()) vessel->BackBan(*this);
  // The marker takes its parent and position from the character, so it is made before the bag
  // receives it. If no marker can be made, the character is not put in the bag.
  const GoData point = SpawnManager::CreateObject(MyConst::returnCharaPoint, node().Parent(), pos());
  if (!point) return;
  point.obj->Require<CharacterPoint>().SetData(*this);
  IDrawer::Main()->PutInBagBan(*this, stuffData().belongTitle);
}

// Animations

std::string Character::ResolveAnim(std::string_view animName) const {
  // Some eyes have an idle of their own: for them "moren" becomes "moren2", and other motions pass
  // unchanged.
  const bool hasOwnIdle = Contains(MakeCharaDontDestroy::EyeChangeMorenAnim, CurMakeData.SkinOf(ClothesPartType::eye));
  return std::string(hasOwnIdle && animName == CharaAnimType::moren ? CharaAnimType::moren2 : animName);
}

Ref<TrackEntry> Character::PlayAnim(std::string_view animName, bool isLoop) {
  const bool isIdle = animName == CharaAnimType::moren || animName == CharaAnimType::moren2;
  const Ref<TrackEntry> entry = Base::PlayAnim(animName, isLoop);
  if (isIdle) StartAnywhere(entry);
  return entry;
}

std::vector<InterType> Character::OwnInteractions(bool isInBed) const {
  if (isInBed) return {};
  std::vector<InterType> kinds{InterType::emoji, InterType::talk};
  if (CurMakeData.Wears(ClothesPartType::earrings)) kinds.push_back(InterType::takeoff_earrings);
  if (CurMakeData.Wears(ClothesPartType::necklace)) kinds.push_back(InterType::takeOff_necklace);
  return kinds;
}

void Character::SitDown() {
  // Set before the base call, so that the base already finds the new resting motion.
  stateDefAnim = CharaAnimType::sitdown;
  Base::SitDown();
}

void Character::StandUp() {
  stateDefAnim = CharaAnimType::moren;
  Base::StandUp();
}

}  // namespace tt
