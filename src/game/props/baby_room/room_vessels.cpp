/*
 * Decides what each of the baby room's small vessels accepts, and gives some of them a reaction
 * once a goods is in. Acceptance runs through CanInVessel, where an override either adds to the
 * plain vessel's answer or replaces it outright. The balloon holder also chooses where a goods
 * comes to rest, from a table searched by name. The lit instrument derives its light from the
 * goods it holds, with a timer for taps, while the dye cup uses up a dye and passes its colour to
 * the faucet above it.
 */
#include "game/props/baby_room/room_vessels.h"

#include "engine/core/time.h"
#include "game/characters/baby.h"
#include "game/characters/character.h"
#include "game/core/audio/sound.h"
#include "game/core/entity/effect.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/props/baby_room/faucets.h"
#include "game/props/pets.h"
#include "game/touch/my_coll_button.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(BabyRoom_Vessel_withBaby);
DEFINE_TYPE(BabyRoom_Vessel_withoutBaby);
DEFINE_TYPE(BabyRoom_Vessel_NameType);
DEFINE_TYPE(Bb_VLimitNames);
DEFINE_TYPE(Bb_VessselChara);
DEFINE_TYPE(Bb_VesselQiQiu);
DEFINE_TYPE(BabyRoom_Vessel_Qin);
DEFINE_TYPE(BabyRoom_Toy_RanSe);
DEFINE_TYPE(BabyRoom_Vessel_RanSe);

namespace {

constexpr float kBalloonTurnSeconds = 0.2f;

bool IsBaby(Goods& goods) { return Ref(goods).Is<Ho_Baby>(); }

// Cuts blanks off both ends: for " ab " the first kept index is 1 and the last 2, so two
// characters remain. The result is a view into the caller's text and must not outlive it.
std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The name is searched for the part, case and all. A part that is blank after trimming is found in
// every name.
bool NameHolds(Goods& goods, std::string_view part) {
  return goods.node().Name().find(Trimmed(part)) != std::string::npos;
}

}  // namespace

// A baby is let in before the plain vessel is asked, so no limit checked there can turn it away.
bool BabyRoom_Vessel_withBaby::CanInVessel(Goods& goods) { return IsBaby(goods) || Base::CanInVessel(goods); }

bool BabyRoom_Vessel_withoutBaby::CanInVessel(Goods& goods) { return !IsBaby(goods) && Base::CanInVessel(goods); }

bool BabyRoom_Vessel_NameType::CanInVessel(Goods& goods) {
  if (!Base::CanInVessel(goods) || !NameHolds(goods, nameType)) return false;
  // Asking has an effect here: every accepted query calls HappyFunc on the baby above, whether or
  // not the goods is then put in. The refusals come first so that a wrong goods leaves the baby as
  // it is.
  if (isForBabyMouth) {
    if (const Ref<Ho_Baby> baby = node().GetAbove<Ho_Baby>()) baby->HappyFunc();
  }
  return true;
}

// Babies and pets are answered by their switches before anything else, so neither the name list
// nor the plain vessel's limits apply to them.
bool Bb_VLimitNames::CanInVessel(Goods& goods) {
  if (IsBaby(goods)) return canInBaby;
  if (Ref(goods).Is<Ho_Pet>()) return canInPet;
  for (const std::string& name : withoutLimitNames) {
    if (NameHolds(goods, name)) return false;
  }
  return Base::CanInVessel(goods);
}

// The plain vessel is not asked: being a Character that is no child is enough.
bool Bb_VessselChara::CanInVessel(Goods& goods) {
  const Ref<Character> character = Ref(goods).As<Character>();
  return character && !character->CurMakeData.IsChild();
}

// The balloon holder

Bb_VesselQiQiu::Bb_VesselQiQiu() {
  const std::pair<std::string, Spot> spots[] = {
      {"bb_new_qiqiu1", {{0, 0, 0}, 0}},
      {"bb_new_qiqiu2", {{0.14f, -1.34f, 0}, 14}},
      {"bb_new_qiqiu3", {{-0.39f, -1.2f, 0}, -22}},
      {"bb_new_qiqiu4", {{0.62f, -0.37f, 0}, -22}},
      {"bb_new_qiqiu5", {{-0.41f, -0.27f, 0}, 32}},
      {"bb_new_qiqiu6", {{-0.14f, -0.34f, 0}, 47}},
      {"bb_new_qiqiu7", {{1.64f, -0.38f, 0}, -27}},
  };
  for (const auto& [name, spot] : spots) {
    // Each name goes into both containers, because the map orders by name while the search must
    // follow the order of this table. A key without its entry in the map would make the lookup in
    // SpotFor throw.
    config.emplace(name, spot);
    keys.push_back(name);
  }
}

// The search runs opposite to NameHolds: the key must contain the goods' name. So "qiqiu3" finds
// "bb_new_qiqiu3", the shorter "bb_new_qiqiu" gets the first spot, and a name longer than every
// key finds none. The pointer leads into the map and holds while that entry stays.
const Bb_VesselQiQiu::Spot* Bb_VesselQiQiu::SpotFor(std::string_view goodsName) const {
  for (const std::string& key : keys) {
    if (key.find(goodsName) != std::string::npos) return &config.at(key);
  }
  return nullptr;
}

bool Bb_VesselQiQiu::CanInVessel(Goods& goods) { return SpotFor(goods.node().Name()) != nullptr; }

void Bb_VesselQiQiu::HowDoInVessel(Goods& goods, Vec3 dropPos) {
  const Vec3 landing = HitSth::SortingGoods(this, HitSth::_HitRock_EndLPos(goods, dropPos, *this), goods);
  const Spot* spot = SpotFor(goods.node().Name());
  if (putInEase == Ease::Unset || !spot) {
    goods.SetLocalPos(landing);
    return;
  }
  // Only the depth comes from the sorted landing; x and y are the spot's. The second balloon drops
  // to (0.14, -1.34) and turns to 14 degrees meanwhile.
  HitSth::DropAnim_Nomal(goods, {spot->position.x, spot->position.y, landing.z}, this);
  goods.rotateTween = Tweens::LocalRotate(goods.node(), {0, 0, spot->rotation}, kBalloonTurnSeconds);
}

void Bb_VesselQiQiu::SettleAsAuthored(Goods& goods) {
  const Spot* spot = SpotFor(goods.node().Name());
  if (!spot) return Base::SettleAsAuthored(goods);
  goods.SetLocalPos(HitSth::SortingGoods(this, spot->position, goods));
  goods.SetLocalAngle({0, 0, spot->rotation});
}

// The lit instrument

void BabyRoom_Vessel_Qin::InitAll() {
  Base::InitAll();
  EventManager::Register(EventID::CreatRoomEntity_Done, this, &BabyRoom_Vessel_Qin::CheckFunc);
  onChildAdded.Add(this, &BabyRoom_Vessel_Qin::AddObjFunc);
  onChildRemoved.Add(this, &BabyRoom_Vessel_Qin::RemoveObjFunc);
  if (const Ref<MyCollButton> button = node().Get<MyCollButton>())
    button->onClick.Add(this, &BabyRoom_Vessel_Qin::ClickFunc);
}

void BabyRoom_Vessel_Qin::OnDele() {
  EventManager::UnRegister(EventID::CreatRoomEntity_Done, this);
  onChildAdded.Remove(this, &BabyRoom_Vessel_Qin::AddObjFunc);
  onChildRemoved.Remove(this, &BabyRoom_Vessel_Qin::RemoveObjFunc);
  if (const Ref<MyCollButton> button = node().Get<MyCollButton>())
    button->onClick.Remove(this, &BabyRoom_Vessel_Qin::ClickFunc);
}

bool BabyRoom_Vessel_Qin::Lights(Goods& goods) { return Ref(goods).Is<Character>() || IsBaby(goods); }

bool BabyRoom_Vessel_Qin::IsLit() const { return obj_qin && obj_qin->ActiveSelf(); }

void BabyRoom_Vessel_Qin::ShowLight(bool show) {
  if (obj_qin) obj_qin->SetActive(show);
}

void BabyRoom_Vessel_Qin::AddObjFunc(Goods& goods) {
  if (!Lights(goods)) return;
  // The light must be tested before it is switched on, or the chime would never sound for a
  // newcomer. A second sitter finds it lit and adds no chime.
  if (!IsLit()) PlaySoundFunc();
  ShowLight(true);
}

void BabyRoom_Vessel_Qin::RemoveObjFunc(Goods& /*goods*/) { Relight(); }

void BabyRoom_Vessel_Qin::CheckFunc() {
  if (node().ActiveInHierarchy()) Relight();
}

// Works the light out afresh from the goods held, so one sitter leaving does not darken it under
// another. It also ends a tap's glow early if a goods is taken out and nobody who lights it
// remains.
void BabyRoom_Vessel_Qin::Relight() {
  bool anyone = false;
  for (const Ref<Goods>& goods : childGoodss) anyone = anyone || (goods && Lights(*goods));
  ShowLight(anyone);
}

void BabyRoom_Vessel_Qin::ClickFunc() {
  const double now = Time::Now();
  if (now - lstTime < kTapSeconds) return;
  lstTime = now;
  PlaySoundFunc();
  ShowLight(true);
  // The earlier timer has to go, or it would cut the new glow short: with taps at 0 and 1.5
  // seconds, the light is checked at 3.5 and not at 2.
  glow.Kill();
  glow = Tweens::After(*this, kGlowSeconds, [this] { Relight(); });
}

// It chimes at every tap, and as somebody sits down on it unlit.
void BabyRoom_Vessel_Qin::PlaySoundFunc() { PlaySound(SoundType::chime); }

// The dye cup

void BabyRoom_Vessel_RanSe::InitAll() {
  Base::InitAll();
  onChildAddedFin.Add(this, &BabyRoom_Vessel_RanSe::AddRanSe);
}

Ref<WaterFaucetTool_babyroom> BabyRoom_Vessel_RanSe::Faucet() {
  // A failed search is not remembered, so the next call looks again.
  if (!tool) tool = node().GetAbove<WaterFaucetTool_babyroom>();
  return tool;
}

bool BabyRoom_Vessel_RanSe::CanInVessel(Goods& goods) {
  const Ref<WaterFaucetTool_babyroom> faucet = Faucet();
  return Ref(goods).Is<BabyRoom_Toy_RanSe>() && faucet && faucet->isFaucetOpen;
}

void BabyRoom_Vessel_RanSe::AddRanSe(Goods& dye) {
  SpawnManager::CreatEffect(EffectBaseIdType::starColor, {}, dye.pos());
  // The colour is read before the dye leaves the cup for the trash. A goods that is no dye would
  // give the default colour.
  const Ref<BabyRoom_Toy_RanSe> colour = Ref(dye).As<BabyRoom_Toy_RanSe>();
  const Color useColor = colour ? colour->useColor : Color{};
  dye.OutVessel(true);
  dye.InTrash();
  if (const Ref<WaterFaucetTool_babyroom> faucet = Faucet()) faucet->SetChildWaterColor(useColor);
}

}  // namespace tt
