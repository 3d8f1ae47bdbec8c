/*
 * Takes a character's make-up off, either at once when dropped on her head or through the events
 * of her wiping motion when she holds it. Both ways end in Remover, which first hands back lenses
 * and face paint as new goods and then resets her look.
 */
#include "game/props/makeup_remover.h"

#include "game/characters/character.h"
#include "game/core/enums/sound_type.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/delay.h"
#include "game/maker/make_chara_dont_destroy.h"
#include "game/props/beauty/face_items.h"
#include "game/props/bubbles.h"
#include "game/props/lens.h"
#include "game/touch/my_global.h"
#include "game/vessels/hand_slot.h"

namespace tt {

DEFINE_TYPE(Kux_xzs);

namespace {

constexpr std::string_view kWipeMotion = "Asecond/xiezhuang_ziji";
/// Our wiping motion is the brush's, whose one event is where the face is wiped.
constexpr std::string_view kWipeStart = "start", kWiped = "xiezhuang", kBrushed = "makeup_self_hua";
constexpr float kBelowFeet = 0.1f;

}  // namespace

Kux_xzs::Kux_xzs() { interType = InterType::remover; }

void Kux_xzs::InitAll() {
  Base::InitAll();
  onPlayAnim.Add(this, &Kux_xzs::OnPlayAnim);
}

bool Kux_xzs::UseOnFace(CharaTouVessel& head, ITownsperson& wearer) {
  // Only a Character has the look that Remover works on, so any other wearer refuses the item
  // here.
  auto* chara = dynamic_cast<Character*>(&wearer);
  if (!chara) return false;
  Remover(*chara, true);
  head.HandToWearer(*this);
  return true;
}

bool Kux_xzs::UseOnOwnFace(CharaTouVessel& head, IOwnFace&) {
  head.HandToWearer(*this);
  return true;
}

void Kux_xzs::OnPlayAnim(const std::string& animName, const std::string& eventName) {
  if (animName != kWipeMotion) return;
  // The start event only sets the effect going; the make-up stays on until the wiping event.
  if (eventName == kWipeStart && dragPlayEffect) return dragPlayEffect->Play(true);
  if (eventName != kWiped && eventName != kBrushed) return;
  if (dragPlayEffect) dragPlayEffect->Stop();
  // The wearer is found through the hand that holds the remover, so outside a hand the event wipes
  // nobody.
  const Ref<CharaHandVessel> hand = parentVessel.As<CharaHandVessel>();
  const Ref<Character> chara = hand ? hand->OwnerAs<Character>() : nullptr;
  // Not from inside her own animation's events.
  if (chara)
    DelayFrameCall(this, 1, [this, chara] {
      // She may be gone by the next frame, so the reference is tested again.
      if (chara) Remover(*chara, false);
    });
}

void Kux_xzs::Remover(Character& chara, bool) {
  // Both give-backs read the skins she is wearing now, so they have to come before the make-up is
  // taken off.
  GiveBackLenses(chara);
  GiveBackPaint(chara);
  MakeCharaDontDestroy::TakeOffTheMakeup(chara.CurMakeData);
  PlaySound(SoundType::makeup_remover);
  SpawnManager::CreatEffect(EffectBaseIdType::smoke_HuaZhuang, MyGlobal::activeRoom_Tf(), pos());
}

void Kux_xzs::GiveBackLenses(Character& chara) {
  const MakeCharaData& look = chara.CurMakeData;
  const std::string& eyes = look.SkinOf(ClothesPartType::eye);
  // Eyes that she was made with are her own and no lens, so nothing is given back for them.
  if (eyes == look.curMakeCharaInitData.initSkinDict.GetOr(ClothesPartType::eye)) return;
  const Ref<Node> parent = chara.node().Parent();
  const Ref<MeiTongNew> lens = SpawnManager::CreateObject(MeiTongNew::kRemovedLensId, parent, pos()).Get<MeiTongNew>();
  if (!lens) return;
  lens->skinName = eyes;
  lens->colorName = look.curMakeCharaColorData.CurEyeColorKeyName;
  // The lens draws itself from skinName, so the fields are filled in first. Eyes of style yanzhu7,
  // for instance, show the pupil of yanzhu6 over an eyeball tinted with Color_1.
  lens->SetDate();
  // The drop point lies 0.1 below her position.
  lens->HitVessel(Vec2(chara.node().Position()) - Vec2(0, kBelowFeet));
}

// A face paint comes back as a pot of that paint.
void Kux_xzs::GiveBackPaint(Character& chara) {
  const std::string& paint = chara.CurMakeData.SkinOf(ClothesPartType::facePaint);
  // An empty skin name means that she wears no face paint.
  if (paint.empty()) return;
  const Ref<Node> parent = chara.node().Parent();
  const Ref<TevFacePaint> pot =
      SpawnManager::CreateObject(TevFacePaint::kGivenBackId, parent, pos()).Get<TevFacePaint>();
  if (!pot) return;
  pot->skinname = paint;
  // As with the lens, the paint's name must be set before the pot is redrawn from it.
  pot->SetDate();
  DropAtFeet(chara, *pot);
}

}  // namespace tt
