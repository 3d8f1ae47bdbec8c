/*
 * Moves a character's six needs and decides what it asks for as a patient. Drift over time and the
 * reward for a met request both pass through Add, which keeps each need between 0 and 100. The
 * complaint stays in sick from one GetSick to the next, until SetRequestComplete clears it or the
 * place can no longer grant the wish.
 */
#include "game/characters/character_prop_data.h"

#include "engine/core/random.h"
#include "game/characters/character_data.h"
#include "game/core/audio/sound.h"
#include "game/core/dont_destory.h"
#include "game/core/enums/sound_type.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/goods.h"
#include "game/touch/my_global.h"

namespace tt {
namespace {

using Request = CharacterRequestType;

constexpr float kFull = 100;
/// The share of ConsumeSpeed at which needs drift in the active place, and in any other.
constexpr float kPaceHere = 0.25f, kPaceAway = 0.125f;
constexpr Request kSicknesses[] = {Request::Sick_Wound, Request::Sick_Cold, Request::Sick_RedEye};

constexpr CharacterPropData Needs(float strength, float hunger, float clean, float toilet, float mood, float health) {
  return {strength, hunger, clean, toilet, mood, health};
}

void Add(CharacterPropData& needs, const CharacterPropData& change, float times) {
  using Data = CharacterPropData;
  // Each need is clamped by itself, so a change of kFull means "fill" from any level: health 45 +
  // 100 ends at 100. In the same way -kFull empties the toilet need.
  for (float Data::*need :
       {&Data::Strength, &Data::hunger, &Data::needClean, &Data::useRestRoom, &Data::mood, &Data::health}) {
    needs.*need = Clamp(needs.*need + change.*need * times, 0.f, kFull);
  }
}

bool IsTreat(Request type) { return IsPatientsWish(type) || type == Request::Sofa_DrinkTea; }

CharacterPropData RewardOf(Request type) {
  if (IsSickness(type)) return Needs(0, 0, 0, 0, 0, kFull);
  switch (type) {
    case Request::Shower:
      return Needs(-1, 0, 60, 0, 5, 0);
    case Request::Toilet:
      return Needs(-1, 0, 0, -kFull, 3, 0);
    case Request::Game:
      return Needs(-6, -3, -5, 3, 40, 0);
    case Request::Eat:
      return Needs(0, 60, 0, 10, 3, 0);
    case Request::Sleep:
      return Needs(kFull, -8, -5, 4, 5, 0);
    default:
      return Needs(0, 0, 0, 0, IsTreat(type) ? 3 : 0, 0);
  }
}

bool PlaceHoldsWhatIsWished(Request wish) {
  // Without an active room no wish can be met. Any food will do for a meal, but a toy must match
  // by its base id.
  const Ref<Node> place = MyGlobal::activeRoom_Tf();
  return place && std::ranges::any_of(place->GetAllBelow<Goods>(), [&](const Ref<Goods>& goods) {
           return wish == Request::Hospital_Eat ? goods->IsFood()
                                                : goods->saveEntity().id().baseId == WishedToyId(wish);
         });
}

}  // namespace

int WishedToyId(Request wish) {
  // The hospital's teddy, balloon and train. The wishes once named 13003, 13004 and 13002, but those are the dog
  // house's tooth set, which saves hold, so the toys have ids of the hospital's own.
  static const OrderedMap<Request, int> kToyIds{
      {Request::Hospital_Toy1, 28002}, {Request::Hospital_Toy2, 28003}, {Request::Hospital_Toy3, 28004}};
  const int* id = kToyIds.Find(wish);
  return id ? *id : 0;
}

const CharacterPropData CharacterPropData::Threshold = Needs(30, 30, 20, 80, 30, 30);
// The toilet need alone rises. Hunger falls from 50 to its threshold of 30 in 20 / (13 / 120) =
// 185 seconds at full rate, which kPaceHere stretches to about 738, and kPaceAway to twice that.
const CharacterPropData CharacterPropData::ConsumeSpeed =
    Needs(-1.f / 30, -13.f / 120, -7.f / 60, 7.f / 60, -13.f / 120, -13.f / 120);

void CharacterPropData::DoTick(float dt) {
  if (!locked && !_lockSelf) Consume(dt * (CharacterData::Get(id).IsHere() ? kPaceHere : kPaceAway));
}

void CharacterPropData::Consume(float dt) { Add(*this, ConsumeSpeed, dt); }

void CharacterPropData::SetRequestComplete(Request type) {
  Add(*this, RewardOf(type), 1);
  // A cure or a treat ends the present complaint, so the next GetSick chooses afresh. Other
  // rewards leave it as it is.
  if (IsSickness(type) || IsTreat(type)) sick = Request::None;
  CharacterData::Save();
  PlaySound(Random::Chance(0.5f) ? SoundType::orc_req_complete1 : SoundType::orc_req_complete2);
}

Request CharacterPropData::GetSick() {
  // The deck makes the first three patients differ.
  std::vector<Request>& deck = DontDestory::Instance().curSickArr;
  if (sick == Request::None) {
    sick = deck.empty() ? Random::Pick(kSicknesses) : Random::Pick(deck);
  } else if (IsPatientsWish(sick) && !PlaceHoldsWhatIsWished(sick)) {
    // A sickness replaces the wish because it does not depend on what lies in the room.
    sick = Random::Pick(kSicknesses);
  }
  // Runs for a kept complaint as well, so that a later draw from the deck cannot repeat it.
  std::erase(deck, sick);
  return sick;
}

}  // namespace tt
