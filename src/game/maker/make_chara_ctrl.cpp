/*
 * Runs the character maker's editing state: which character is under edit, the colour keys the
 * lists mark, and what the finish, random and figure buttons do. SetRole or SetPlayerRole must
 * name a character before the rest has an effect, since CurLook is null until then. Random drawing
 * goes through the helpers below, which store skins and colour keys in the look and redraw it by
 * way of MakeCharaDontDestroy. The colour keys here are copies, so code that changes the look's
 * keys calls ReadKeys afterwards.
 */
#include "game/maker/make_chara_ctrl.h"

#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "game/core/audio/sound.h"
#include "game/core/enums/sound_type.h"
#include "game/core/util/delay.h"
#include "game/maker/edit/make_type_btn_panel.h"
#include "game/maker/hair_colors.h"
#include "game/maker/make_chara_data_read.h"
#include "game/maker/make_chara_dont_destroy.h"
#include "game/maker/make_character.h"
#include "game/maker/random_look.h"
#include "game/services/ads.h"
#include "game/shell/platform.h"

namespace tt {

DEFINE_TYPE(MakeCharaCtrl);

namespace {

using enum ClothesPartType;
using Builder = MakeCharaDontDestroy;

constexpr float kButtonRestSeconds = 0.4f;
constexpr float kFinishSeconds = 0.4f;

// Builds a palette key from an index, so 12 gives "Color_12".
std::string ColorKey(int index) { return fmt::format("Color_{}", index); }

void Equip(MakeCharaData& look, ClothesPartType part, const std::string& skin) {
  // An empty draw leaves the part as it is. Passed on, it would store an empty skin and still
  // clear the parts that this one excludes.
  if (!skin.empty()) Builder::MakeChara(look, part, skin);
}

void EquipRandom(MakeCharaData& look, ClothesPartType part, bool isBaby) {
  Equip(look, part, RandomLook::GetSkinName(part, isBaby));
}

void RandomFigure(MakeCharaData& look) { RandomLook::RandomFigure(look); }

void RandomHair(MakeCharaData& look) {
  constexpr int kBackHairBelow = 50;
  MakeCharaColorData& keys = look.curMakeCharaColorData;
  EquipRandom(look, hair_front, look.IsBaby());
  // The key is only stored here. The hair has already been drawn with the old one, so the new
  // colour shows when a later MakeChara call rebuilds the skin.
  keys.CurBangsColorKeyName = ColorKey(Random::Range(0, static_cast<int>(HairColorConfig::Instance().configs.size())));
  // A baby has a single hair part, so the back hair and its key are left alone.
  if (look.IsBaby()) return;
  if (Random::Range(0, 100) < kBackHairBelow) {
    EquipRandom(look, hair_back, false);
    // Back hair takes the colour of the bangs, so that one head never gets two. Without back hair
    // the old key stays.
    keys.CurBackwardnessColorKeyName = keys.CurBangsColorKeyName;
  }
}

void RandomTouShi(MakeCharaData& look) {
  constexpr int kHatAtMost = 32;
  // Draws of 0 to 32 go on to pick a hat, and 33 or more leave the head as it is.
  if (Random::Range(0, 99) > kHatAtMost) return;
  const std::string hatName = RandomLook::GetImgAbbName(hat);
  // A grown-up's draw of a baby's headband is left off.
  if (look.IsBaby() || hatName.find("toushi") == std::string::npos) Equip(look, hat, hatName);
}

void RandomFacePart(MakeCharaData& look, ClothesPartType part, RandomLook::FacePart drawn) {
  Equip(look, part, drawn.skinName);
  // KeyOf gives null for a part without a colour. An empty drawn colour also keeps the key that
  // the look already has.
  if (std::string* key = look.curMakeCharaColorData.KeyOf(part); key && !drawn.colorKey.empty()) {
    *key = drawn.colorKey;
  }
}

void RandomFace(MakeCharaData& look, bool isBaby) {
  RandomFacePart(look, eyebrow, RandomLook::RandomBrow(isBaby));
  RandomFacePart(look, eye, RandomLook::RandomEye(isBaby));
  RandomFacePart(look, mouth, RandomLook::RandomMouth(isBaby));
}

void RandomCloth(MakeCharaData& look) {
  const bool isBaby = look.IsBaby();
  const int a = Random::Range(0, 10);
  if (isBaby) {
    constexpr int kOnePieceBelow = 5, kSuitAtMost = 6;
    // For a baby, a draw of 0 to 4 gives bbznk, 5 or 6 a suit, and 7 or more a jacket with pants.
    if (a < kOnePieceBelow) {
      EquipRandom(look, bbznk, true);
    } else if (a <= kSuitAtMost) {
      EquipRandom(look, suit, true);
    } else {
      EquipRandom(look, jacket, true);
      EquipRandom(look, pants, true);
    }
  } else {
    constexpr int kSeparatesBelow = 5;
    if (a < kSeparatesBelow) {
      // The jacket goes first. If a suit is still worn, MakeChara takes it off and fills in
      // default pants, which the next line then replaces.
      EquipRandom(look, jacket, false);
      EquipRandom(look, pants, false);
    } else {
      EquipRandom(look, suit, false);
    }
  }
  EquipRandom(look, shoe, isBaby);
}

}  // namespace

void MakeCharaCtrl::Start() {
  if (CloseMakeCharBtn) CloseMakeCharBtn->onClick.Add(this, &MakeCharaCtrl::DoBack);
  if (RandomMakeCharBtn) RandomMakeCharBtn->onClick.Add(this, &MakeCharaCtrl::RandomMakeCharaBtn);
  // Waits for the end of the frame. InitData does nothing if no role has been set by then, and
  // SetRole runs it again later.
  ThisDelayEndFrameCall(this, [this] { InitData(); });
}

void MakeCharaCtrl::InitData() {
  if (!curRole) return;
  CurMakeCharacter = curRole;
  CurSkeleton = curRole->CurAnim;
  ReadKeys();
}

void MakeCharaCtrl::SetRole(MakeCharacter& role) {
  // The previous character is released before the new one is fixed. Choosing the same one twice
  // therefore ends with it fixed, which the opposite order would undo.
  if (LastMakeCharaRole) LastMakeCharaRole->SetFixTo(false);
  curRole = role;
  InitData();
  LastMakeCharaRole = role;
  role.SetFixTo(true);
}

void MakeCharaCtrl::SetPlayerRole(MakeCharacter& role) {
  // Lighter than SetRole: nobody is fixed or released, LastMakeCharaRole stays, and the colour
  // keys keep their values until ReadKeys next runs.
  curRole = role;
  CurMakeCharacter = role;
  CurSkeleton = role.CurAnim;
}

MakeCharaData* MakeCharaCtrl::CurLook() const {
  return CurMakeCharacter && CurMakeCharacter->HasLook() ? &CurMakeCharacter->Look() : nullptr;
}

void MakeCharaCtrl::ReadKeys() {
  const MakeCharaData* look = CurLook();
  // With nobody under edit the keys keep their last values.
  if (!look) return;
  const MakeCharaColorData& keys = look->curMakeCharaColorData;
  CurFigureColorKeyName = keys.CurFigureColorKeyName;
  CurBangsColorKeyName = keys.CurBangsColorKeyName;
  CurBackwardnessColorKeyName = keys.CurBackwardnessColorKeyName;
  CurBraidColorKeyName = keys.CurBraidColorKeyName;
  CurMustacheColorKeyName = keys.CurMustacheColorKeyName;
  CurEyeColorKeyName = keys.CurEyeColorKeyName;
  CurBrowColorKeyName = keys.CurBrowColorKeyName;
  CurMouthColorKeyName = keys.CurMouthColorKeyName;
  CurEyelashColorKeyName = keys.CurEyeLashColorKeyName;
}

void MakeCharaCtrl::SwitchBg(bool isMakeCharaBg) {
  if (MakeCharaBg) MakeCharaBg->SetActive(isMakeCharaBg);
  if (NormalBg) NormalBg->SetActive(!isMakeCharaBg);
}

void MakeCharaCtrl::ShowEditButtons(bool isShown) {
  for (const Ref<Button>& button : {CloseMakeCharBtn, RandomMakeCharBtn}) {
    if (button) button->node().SetActive(isShown);
  }
  if (figureButtons) figureButtons->SetActive(isShown);
}

void MakeCharaCtrl::PlayAudio() { PlaySound(SoundType::dressup_item); }

void MakeCharaCtrl::DoBack() {
  const Ref<MakeCharaCtrl> self(this);
  // Editing closes whatever value the callback receives.
  AdMobInterstitialAds::Instance().ShowAds([self](bool) {
    if (self) self->CloseMakeCharBtnFunc();
  });
}

void MakeCharaCtrl::CloseMakeCharBtnFunc() {
  // The role is held in a local, so the delayed step below resumes this character even if curRole
  // has changed meanwhile.
  const Ref<MakeCharacter> role = curRole;
  // A second call after the character has stopped being made ends here, without raising makeVer
  // again.
  if (!role || !role->GetMaking()) return;
  if (MakeCharaData* look = CurLook()) {
    look->isDefault = false;
    ++look->makeVer;
  }
  Platform::LogEvent("设计人物页面完成按钮的点击次数");
  // The buttons go at once, while the background and the character follow after kFinishSeconds.
  ShowEditButtons(false);
  DelayCall(this, kFinishSeconds, [this, role] {
    SwitchBg(false);
    if (role) role->ResumeCharaFunc();
  });
}

void MakeCharaCtrl::RandomMakeCharaBtn() {
  // The test also stops calls that reach the method directly while the button rests.
  if (!RandomMakeCharBtn || !RandomMakeCharBtn->interactable) return;
  RandomMakeCharBtn->interactable = false;
  DelayCall(this, kButtonRestSeconds, [this] {
    if (RandomMakeCharBtn) RandomMakeCharBtn->interactable = true;
  });
  RandomMakeChara();
}

void MakeCharaCtrl::RandomMakeChara() {
  MakeCharaData* found = CurLook();
  if (!found) return;
  MakeCharaData& look = *found;
  Platform::LogEvent("随机捏人按钮的点击次数");
  PlayAudio();
  look.isDefault = false;
  // The old look is cleared first, because Equip skips empty draws and would otherwise leave old
  // parts among the new ones.
  RandomLook::CloseSkin(look);
  RandomFigure(look);
  RandomHair(look);
  if (look.IsBaby()) {
    constexpr int kHatAtMost = 29;
    // Two draws must both succeed: 10 to 29 here, then 0 to 32 inside RandomTouShi.
    if (Random::Range(10, 100) <= kHatAtMost) RandomTouShi(look);
    RandomFace(look, true);
  } else {
    RandomFace(look, false);
    EquipRandom(look, nose, false);
    // Set before the lashes are equipped, so that the redraw which equipping causes already uses
    // it.
    look.curMakeCharaColorData.CurEyeLashColorKeyName = "Color_0";
    EquipRandom(look, eyelash, false);
    constexpr int kHatAtMost = 79, kGlassesAtMost = 9;
    // One draw decides both: 1 to 79 tries for a hat, and 1 to 9 also gives glasses, except to a
    // child. A 5 gives glasses even if RandomTouShi then declines the hat.
    if (const int r = Random::Range(1, 300); r <= kHatAtMost) {
      RandomTouShi(look);
      if (r <= kGlassesAtMost && !look.IsChild()) Equip(look, glasses, RandomLook::GetImgAbbName(glasses));
    }
    // A child has no tab to take a false limb off with, so she is never given one.
    if (!look.IsChild()) EquipRandom(look, limb, false);
  }
  RandomCloth(look);
  // The helpers wrote straight into the look, so the marked keys are stale until this copy.
  ReadKeys();
}

void MakeCharaCtrl::SetFigure(int figure) {
  // Ignored while a list is being filled, when InitDone is false.
  if (!CurMakeCharacter || !CurMakeCharacter->HasLook() || !InitDone) return;
  PlaySound(SoundType::dressup_cate);
  MakeCharaGeneral::SetFigure(std::to_string(figure), *CurMakeCharacter);
  // Taken again from the character after the figure change, so that CurSkeleton matches whatever
  // CurAnim now is.
  CurSkeleton = CurMakeCharacter->CurAnim;
  ReadKeys();
  if (const Ref<MakeTypeBtnPanel> canvas = MakeTypeBtnPanel::Existing()) canvas->OnFigureChanged();
}

}  // namespace tt
