/*
 * Applies beauty goods to characters' faces. The powder brush runs a search from press to release,
 * and ends it early by handing itself to the first character whose head its tip meets. Stickers
 * and lenses read what the face wears, put their own look on, then turn into the old look and drop
 * below the wearer, or go in the trash when there is nothing to give back.
 */
#include "game/props/beauty_items.h"

#include <charconv>

#include "engine/core/ordered_map.h"
#include "engine/render/particle_system.h"
#include "game/core/enums/sound_type.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/anim_names.h"
#include "game/maker/make_chara_dont_destroy.h"
#include "game/touch/my_global.h"
#include "game/touch/touch_frame.h"
#include "game/vessels/hit_sth.h"
#include "game/vessels/slot_owner.h"

namespace tt {

DEFINE_TYPE(HuaZhuang);

namespace {

constexpr float kSearchSeconds = 0.2f;

constexpr std::string_view kNumberedEyes = "yan/yan", kPlainEyes = "yan/yan1";
/// Eyes of these numbers are drawn as a whole: they take no colour, and make no lens.
constexpr int kFirstFancyEyes = 12, kLastFancyEyes = 17;

bool IsMadeUp(std::string_view eyeSkin) { return eyeSkin.find("/yan_huazhuang") != std::string_view::npos; }

/// 0 for eyes of any other family.
int EyeNumber(std::string_view eyeSkin) {
  // Stays 0 when no digit follows the prefix, and reading stops at the first character that is no
  // digit: "yan/yan12" gives 12, while "yan/yan_huazhuang3" gives 0. That is why made-up eyes need
  // a test of their own.
  int number = 0;
  if (eyeSkin.starts_with(kNumberedEyes))
    std::from_chars(eyeSkin.begin() + kNumberedEyes.size(), eyeSkin.end(), number);
  return number;
}

// Hands out the wearer's own data, not a copy, so it changes as make-up is put on. A wearer that
// is not an IMakeChara makes the cast throw.
MakeCharaData& LookOf(ITownsperson& wearer) { return dynamic_cast<IMakeChara&>(wearer).CurMakeData; }

}  // namespace

// The powder brush

void HuaZhuang::Start() {
  Base::Start();
  huaZhuangPoint = node().Child("huaZhuangPoint");
  effect = node().GetBelow<ParticleSystem>(Search::All)->node();
  effect->SetActive(false);
  onTouchDown.Add(this, &HuaZhuang::OnPressed);
  onTouchUp.Add(this, &HuaZhuang::OnReleased);
}

void HuaZhuang::OnPressed() {
  isHitAllVessel = true;
  effect->SetActive(true);
  search = StartRoutine(HitTou());
  audioId = PlaySound(dragPlaySound, true);
}

void HuaZhuang::OnReleased() {
  effect->SetActive(false);
  search.Stop();
  StopSound(std::exchange(audioId, kNoSound));
}

// HitTou clears the flag once it has found a head, so that the ordinary vessel search cannot also
// place the brush. The next press sets it again.
void HuaZhuang::ToHitAllVessel() {
  if (isHitAllVessel) Base::ToHitAllVessel();
}

Task HuaZhuang::HitTou() {
  Ref<CharaInsideVessel> head;
  // The wait comes before each look, so even a brush pressed right on a face takes 0.2 seconds to
  // puff. Looks are skipped while allowMove is false.
  while (!head) {
    co_await Seconds(kSearchSeconds);
    if (allowMove) head = HeadAtTip();
  }
  PlaySound(SoundType::huaZhuang);
  SpawnManager::CreatEffect(EffectBaseIdType::smoke_HuaZhuang, MyGlobal::activeRoom_Tf(),
                            head->HitPointTf().Position());
  isHitAllVessel = false;
  TouchFrame::RemoveTouchItem_Up(*this, true);
  HitSth::_HitHand(*head->insideVesselPar(), *this);
}

Ref<CharaInsideVessel> HuaZhuang::HeadAtTip() const {
  constexpr _MyTitleEnum kHead = _MyTitleEnum::characters_Tou;
  Ref<CharaInsideVessel> front;
  for (const Ref<CharaInsideVessel>& head : MyGlobal::Instance().AllCharaVesselDic[kHead]) {
    // Anybody with hands to take it, the player's own characters as well as the townsfolk.
    if (!head || !head->IsUsable() || !head->OwnerAs<IBothHand>()) continue;
    const float distance = glm::distance(Vec2(head->HitPointTf().Position()), Vec2(huaZhuangPoint->Position()));
    // Among the heads in reach the one with the smallest z wins: of two at z 2 and z 1, the second
    // is taken. Distance is measured in x and y alone, so depth only settles the choice.
    if (distance < HitSth::hitCharaVesselDis(kHead) && (!front || head->pos().z < front->pos().z)) front = head;
  }
  return front;
}

// Stickers

bool IFaceSticker::UseOnFace(CharaTouVessel& head, ITownsperson& wearer) {
  Goods& goods = dynamic_cast<Goods&>(*this);
  // Copied before the new sticker goes on, which replaces this entry. With "b" on the face and "a"
  // in hand, the face ends with "a" and the goods becomes "b".
  const std::string old = LookOf(wearer).SkinOf(ClothesPartType::tezhi);
  head.ShowChange();
  wearer.PutOnMakeup(ClothesPartType::tezhi, tiezhiName, "");
  if (old.empty()) {
    goods.InTrash();
  } else {
    tiezhiName = old;
    SetDate();
    head.DropBelowWearer(goods);
  }
  return true;
}

// Lenses

Ref<Goods> IContactLens::PairToGiveBack(CharaTouVessel&) { return dynamic_cast<Goods*>(this); }

bool IContactLens::UseOnFace(CharaTouVessel& head, ITownsperson& wearer) {
  MakeCharaData& look = LookOf(wearer);
  // Both are copies, taken before PutOn changes the look that they come from.
  const std::string oldSkin = look.SkinOf(ClothesPartType::eye),
                    oldColor = look.curMakeCharaColorData.CurEyeColorKeyName;
  PutOn(wearer, look);
  head.ShowChange();

  const int number = EyeNumber(oldSkin);
  // Numbers 12 to 17 give no pair back: "yan/yan5" returns as a lens, "yan/yan14" does not, and
  // neither does an empty skin.
  const bool makesALens = !oldSkin.empty() && (number < kFirstFancyEyes || number > kLastFancyEyes);
  const Ref<Goods> pair = makesALens ? PairToGiveBack(head) : nullptr;
  if (const Ref<IContactLens> lens = pair.As<IContactLens>()) {
    lens->skinName = oldSkin;
    lens->colorName = oldColor;
    lens->SetDate();
    head.DropBelowWearer(*pair);
  }
  // When the pair is this very goods it has just been dropped for reuse and must be kept. A
  // different pair, or none, means that this one is used up.
  if (Goods& goods = dynamic_cast<Goods&>(*this); pair.get() != &goods) goods.InTrash();
  return true;
}

bool IContactLens::UseOnOwnFace(CharaTouVessel& head, IOwnFace& wearer) {
  const std::string oldSkin = wearer.EyeSkin();
  // A refusal leaves the goods as it was, since nothing has been written to it yet.
  if (!wearer.PutOnEyes(skinName)) return false;
  head.ShowChange();
  const Ref<Goods> pair = PairToGiveBack(head);
  if (const Ref<IContactLens> lens = pair.As<IContactLens>()) {
    lens->skinName = oldSkin;
    lens->colorName.clear();
    lens->SetDate();
    head.DropBelowWearer(*pair);
  }
  if (Goods& goods = dynamic_cast<Goods&>(*this); pair.get() != &goods) goods.InTrash();
  return true;
}

void IContactLens::PutOn(ITownsperson& wearer, MakeCharaData& look) const {
  const std::string& eyes = look.SkinOf(ClothesPartType::eye);
  // Made-up and fancy eyes are made plain first, so that a lens with a colour but no skin has eyes
  // that can take it. There is no upper bound here, so numbers above 17 are reset too.
  if (IsMadeUp(eyes) || EyeNumber(eyes) >= kFirstFancyEyes) {
    MakeCharaDontDestroy::MakeChara(look, ClothesPartType::eye, std::string(kPlainEyes));
  }
  wearer.PutOnMakeup(ClothesPartType::eye, skinName, IsMadeUp(skinName) ? "" : colorName);
  const bool hasOwnIdle = Contains(MakeCharaDontDestroy::EyeChangeMorenAnim, skinName);
  wearer.PlayAnim(hasOwnIdle ? CharaAnimType::moren2 : CharaAnimType::moren, true);
}

}  // namespace tt
