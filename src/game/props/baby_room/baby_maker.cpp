/*
 * Makes a baby out of the looks of two seated characters. Each seat copies its sitter's look and
 * calls MakeBabyHandle, which Start ties to MakeBaby, and the machine sets off once both seats
 * have a look. MakeBaby then locks the seats, builds the baby out of sight, bobs the machine and
 * sets a timer for CreateFinish. That unlocks the seats, plays the effects and shows the baby
 * after a further delay. The flag `making` stays set from MakeBaby to CreateFinish, so that a
 * second run cannot start in between.
 */
#include "game/props/baby_room/baby_maker.h"

#include <chrono>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "game/characters/baby.h"
#include "game/characters/character.h"
#include "game/core/config/look_configs.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/maker/random_look.h"
#include "game/props/baby_room/triggers.h"
#include "game/shell/platform.h"

namespace tt {

DEFINE_TYPE(BabyRoom_Vessel_Create);
DEFINE_TYPE(BabyRoom_CreateTool);

namespace {

using enum ClothesPartType;

constexpr std::string_view kBabyLook = "npc_c78", kNamePrefix = "baby_create_", kSeatedAnim = "daiji/moren1";
constexpr float kHintDelaySeconds = 0.1f;
constexpr float kBobHeight = 0.3f, kBobSeconds = 0.4f;
constexpr int kBobs = 5;
constexpr float kBabySpreadX = 0.7f, kEffectSeconds = 4;
constexpr int kGarments = 10;
/// The tails of our wardrobe sit in the folders "yuxiayi" and "yulianyi"; dresses and trousers are anywhere else.
constexpr std::string_view kTailFolder = "yu";

/// Each colour is taken from one parent or the other, with a seed from its own range.
struct ColourDraw {
  // A pointer to member, so that one loop can copy every listed colour from either parent.
  std::string MakeCharaColorData::*key;
  int seedFrom;
};
constexpr ColourDraw kColourDraws[] = {{&MakeCharaColorData::CurFigureColorKeyName, 0},
                                       {&MakeCharaColorData::CurBangsColorKeyName, 100},
                                       {&MakeCharaColorData::CurEyeColorKeyName, 200},
                                       {&MakeCharaColorData::CurBrowColorKeyName, 300}};
constexpr int kSeedSpan = 100;

const std::string& SkinOn(const CharaLook& look, ClothesPartType part) {
  // The fallback is static because the function returns a reference, which has to outlive the
  // call.
  static const std::string none;
  const std::string* skin = look.SkinDict.Find(part);
  return skin ? *skin : none;
}

std::string MillisecondsNow() {
  using namespace std::chrono;
  return std::to_string(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

}  // namespace

// A seat

void BabyRoom_Vessel_Create::InitAll() {
  Base::InitAll();
  EventManager::Register(EventID::ApplyRoomData_Done, this, &BabyRoom_Vessel_Create::DelayCheck);
  onChildAddedFin.Add(this, &BabyRoom_Vessel_Create::AddCharaFinish);
  onChildRemoved.Add(this, &BabyRoom_Vessel_Create::RemoveChara);
}

void BabyRoom_Vessel_Create::OnCollect() {
  Base::OnCollect();
  EventManager::UnRegister(EventID::ApplyRoomData_Done, this);
  onChildAddedFin.Remove(this, &BabyRoom_Vessel_Create::AddCharaFinish);
  onChildRemoved.Remove(this, &BabyRoom_Vessel_Create::RemoveChara);
}

bool BabyRoom_Vessel_Create::CanInVessel(Goods& goods) {
  const Ref<Character> character = Ref(goods).As<Character>();
  if (!character) return false;
  // The seat reads the character's figure and takes adults and elders; anyone else, and goods that
  // are no character, are turned away.
  const std::string& code = character->CurMakeData.SkinOf(figure);
  return code == Figure::kAdult || code == Figure::kElder;
}

void BabyRoom_Vessel_Create::AddCharaFinish(Goods& goods) {
  const Ref<Character> character = Ref(goods).As<Character>();
  // The look must be stored before the handle is called, because MakeBaby reads it from both
  // seats.
  curCharaData = character ? std::optional<CharaLook>(character->CurMakeData) : std::nullopt;
  if (MakeBabyHandle) MakeBabyHandle();
  SetMsgState();
  if (character) AttachTrigger(*character, *this);
}

void BabyRoom_Vessel_Create::RemoveChara(Goods& goods) {
  // Without this the machine could start with the look of someone who has already left.
  curCharaData.reset();
  SetMsgState();
  const Ref<Character> character = Ref(goods).As<Character>();
  if (!character) return;
  character->stateDefAnim = kSeatedAnim;
  character->PlayAnim(kSeatedAnim, true);
  DetachTrigger(*character, *this);
}

void BabyRoom_Vessel_Create::DelayCheck() {
  // Whether the seat is empty is read when the delay ends, not when the event arrives.
  Tweens::After(*this, kHintDelaySeconds, [this] { SetMsgState(); });
}

void BabyRoom_Vessel_Create::SetMsgState() {
  if (obj_msg) obj_msg->SetActive(childGoodss.empty());
}

// The machine

void BabyRoom_CreateTool::Start() {
  for (const Ref<BabyRoom_Vessel_Create>& seat : {comp_left, comp_right}) {
    if (seat) seat->MakeBabyHandle = [this] { MakeBaby(); };
  }
}

void BabyRoom_CreateTool::MakeBaby() {
  // The first sitter's call ends here, as the other seat has no look yet; the second sitter's call
  // goes through.
  if (making || !comp_left || !comp_right || !comp_left->curCharaData || !comp_right->curCharaData) return;
  making = true;
  LockSeats(true);
  MixCharaData(*comp_left->curCharaData, *comp_right->curCharaData);
  Bob();
  // The timer is set even if no baby could be made, so that CreateFinish still unlocks the seats.
  Tweens::After(*this, kMakingSeconds, [this] { CreateFinish(); });
}

// The parents are held by a lock, which a save does not record, so that leaving in the middle never saves them
// untouchable.
void BabyRoom_CreateTool::LockSeats(bool locked) {
  for (const Ref<BabyRoom_Vessel_Create>& seat : {comp_left, comp_right}) {
    if (const Ref<Collider> collider = seat->this_Coll2D()) collider->SetEnabled(!locked);
    for (const Ref<Goods>& parent : seat->GoodsInside()) {
      if (!parent) continue;
      locked ? parent->LockTouch() : parent->UnlockTouch();
    }
  }
}

bool BabyRoom_CreateTool::RandomBool(int seed) {
  // The draw from the game's generator stands for the clock's millisecond.
  constexpr int kMilliseconds = 1000;
  std::mt19937 own(static_cast<uint32_t>(seed + Random::Range(0, kMilliseconds)));
  constexpr int kHighest = 20, kThreshold = 10;
  // Of the 21 equally likely values from 0 to 20, the ten from 11 to 20 give true, so the chance
  // is 10 in 21, a little under half.
  return std::uniform_int_distribution<int>(0, kHighest)(own) > kThreshold;
}

// The first garment that is not empty decides, and the suit is asked before the trousers. A suit
// from "yulianyi" gives true, while a suit from a folder that does not start with "yu" gives false
// whatever the trousers are.
bool BabyRoom_CreateTool::IsFish(const CharaLook& look) {
  for (const ClothesPartType part : {suit, pants}) {
    const std::string& skin = SkinOn(look, part);
    if (!skin.empty()) return skin.starts_with(kTailFolder);
  }
  return false;
}

void BabyRoom_CreateTool::MixCharaData(const CharaLook& left, const CharaLook& right) {
  const Ref<Node> root = tran_createRoot ? tran_createRoot : Ref(node());
  newBaby = SpawnManager::CreateObject(kBabyId, root, root->Position()).Get<Ho_Baby>();
  if (!newBaby) return Log::Error("the baby maker could not make a baby");
  MakeCharaData& look = newBaby->CurMakeData;
  // The order counts from here on: the starting look is laid down first, the random look goes over
  // it, and the parents' colours and the matching garments replace parts of that.
  if (const std::optional<CharaLook> start = DefCharaConfig::GetMakeCharaData(kBabyLook)) look.SetData(*start);
  newBaby->node().SetName(std::string(kNamePrefix) + MillisecondsNow());
  // The baby stays hidden until the delayed step in CreateFinish shows it.
  newBaby->node().SetActive(false);
  RandomLook::RandomBaby(look);

  Vec3 spot = newBaby->node().LocalPosition();
  // Only x is drawn anew, up to 0.7 to either side of the root; y and z stay as they were.
  spot.x = Random::Range(-kBabySpreadX, kBabySpreadX);
  newBaby->node().SetLocalPosition(spot);

  for (const ColourDraw& draw : kColourDraws) {
    // Each colour has its own draw, so a baby can have one parent's eyes and the other's brows.
    const bool fromLeft = RandomBool(Random::Range(draw.seedFrom, draw.seedFrom + kSeedSpan));
    look.curMakeCharaColorData.*draw.key = (fromLeft ? left : right).curMakeCharaColorData.*draw.key;
  }

  const bool leftIsFish = IsFish(left);
  if (leftIsFish != IsFish(right)) return;  // Mixed parents keep the garments that the random look gave.
  const std::string number = std::to_string(Random::Range(1, kGarments + 1));
  // One of the two parts is filled and the other cleared, so nothing from the random look remains
  // beside it. With number 7, two fish parents give an empty bbznk and "yuwei/yuwei7", and two
  // others give "neiku/neiku7" and an empty bbwb.
  look.SkinDict[bbznk] = leftIsFish ? "" : "neiku/neiku" + number;
  look.SkinDict[bbwb] = leftIsFish ? "yuwei/yuwei" + number : "";
}

void BabyRoom_CreateTool::Bob() {
  if (!tran_build) return;
  storeBuildPos = tran_build->Position();
  // Five legs of 0.4 s take 2 s. Being odd in number they end at the top, so the stored position
  // is put back on completion.
  Tweens::MoveY(*tran_build, storeBuildPos.y + kBobHeight, kBobSeconds)
      .SetLoops(kBobs, LoopType::Yoyo)
      .OnComplete(this, [this] { tran_build->SetPosition(storeBuildPos); });
}

void BabyRoom_CreateTool::CreateFinish() {
  DontDestory::CollectFurniturePiece("BabyRoomPiece6", node().Position());
  Platform::LogEvent(BabyArgs::times_hcbb);
  LockSeats(false);
  for (const Ref<ParticleSystem>& effect : {effect2, effect1}) {
    if (!effect) continue;
    effect->node().SetActive(true);
    effect->Play();
  }
  Tweens::After(*this, kShowDelaySeconds, [this] {
    // The baby may be missing, either because none was made or because it has gone during the
    // delay.
    if (!newBaby) return;
    // The look is applied while the baby is still inactive, so it is complete when it appears.
    newBaby->NewBabyInit(newBaby->CurMakeData);
    newBaby->node().SetActive(true);
  });
  // These 4 s run from the start of the effects, not from the moment the baby is shown.
  Tweens::After(*this, kEffectSeconds, [this] {
    for (const Ref<ParticleSystem>& effect : {effect1, effect2}) {
      if (effect) effect->node().SetActive(false);
    }
  });
  making = false;
}

}  // namespace tt
