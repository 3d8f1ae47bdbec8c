/*
 * Changes what a character's skeleton shows, part by part, and settles a change of figure. Most
 * picture setters end in Hang, which puts the first picture of a placement row on a fixed slot,
 * while ChangeAtt serves items whose pieces name their own slots. The colour setters look a key up
 * through ColorIn and pass the result to Tint, which skips slots that the skeleton lacks.
 * SetFigure edits the look first, and only then has the wearer change its rig and redraw.
 */
#include "game/maker/make_chara_general.h"

#include "engine/core/text.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/config/look_configs.h"
#include "game/core/my_addressables.h"
#include "game/maker/make_chara_data.h"
#include "game/maker/make_chara_data_read.h"

namespace tt {
namespace {

using enum ClothesPartType;
using Names = std::initializer_list<std::string_view>;

/// A grown-up's hat on a baby's head.
constexpr float kBabyHatScale = 0.7f;
constexpr float kEyeShadowAlpha = 0.85f;

const MakeCharaDataRead& Palettes() { return MakeCharaDataRead::Instance(); }

ConfigRows<CharaAttachConfigModel> Placements() { return ConfigManager::GetConfigModels<CharaAttachConfigModel>(); }

/// Null, with a warning, when there is none.
AttachmentPtr PictureOf(const AttachDetails& piece, bool isBaby, float scale) {
  const SpritePtr sprite = MyAddressables::Load<Sprite>(piece.Path);
  if (!sprite) {
    Log::Warning("无法找到 {}", piece.Path);
    return nullptr;
  }
  const std::shared_ptr<Attachment> picture = Attachment::FromSprite(sprite);
  picture->offset = isBaby ? piece.GetBabyPos() : piece.GetPos();
  picture->rotation = piece.Rotation;
  picture->scale = Vec2(scale);
  return picture;
}

/// Shows the picture that the placement table has under that name, or else nothing.
void Hang(Skeleton& skeleton, std::string_view slotName, std::string_view abbName, bool isBaby = false) {
  const Ref<Slot> slot = skeleton.FindSlot(slotName);
  if (!slot) return;
  // Hiding comes first, so each early return below leaves the part off; the old picture stays on
  // the slot, unseen.
  slot->color = Color::Clear();
  if (abbName.empty()) return;
  // Without a slash, rfind gives npos and npos + 1 wraps to 0, so a plain name is kept whole;
  // "a/hat1" becomes "hat1".
  const std::string name(abbName.substr(abbName.rfind('/') + 1));
  const CharaAttachConfigModel* row = Placements().Find(&CharaAttachConfigModel::Name, name);
  // A row without pieces counts as missing, since front() needs at least one.
  if (!row || row->parts.empty()) return Log::Warning("无法找到 {}", abbName);
  // On a baby, a name that contains "toushi" keeps its full size; other names shrink to 0.7.
  const bool isTooLarge = isBaby && name.find("toushi") == name.npos;
  slot->SetAttachment(PictureOf(row->parts.front(), isBaby, isTooLarge ? kBabyHatScale : 1));
  slot->color = Color::White();
}

// An unknown key gives nothing, which Tint takes as no change, so the slots keep the colour they
// had.
std::optional<Color> ColorIn(const ColorTable& table, const std::string& key) {
  if (const ColorDataInfo* row = table.Find(key)) return row->fixColor;
  Log::Warning("there is no colour \"{}\"", key);
  return {};
}

void Tint(Skeleton& skeleton, Names slots, std::optional<Color> color) {
  for (const std::string_view name : slots) {
    if (const Ref<Slot> slot = skeleton.FindSlot(name); slot && color) slot->SetTint(*color);
  }
}

// Covers changes among adult, elder and child; a change to or from a baby starts a new look
// instead. Only the look is edited here, and the redraw follows in SetRenData. Hair follows the
// figure only while the look is still the default one.
void ChangeGrownFigure(MakeCharaData& look, std::string_view from, std::string_view to) {
  if (look.isDefault) {
    const FigureHair hair = FigureHair::Of(to);
    look.SkinDict[hair_front] = hair.front;
    look.SkinDict[hair_back] = hair.back;
    look.curMakeCharaColorData.CurBangsColorKeyName = hair.color;
    look.curMakeCharaColorData.CurBackwardnessColorKeyName = hair.color;
  }
  if (to == Figure::kElder) {
    look.SkinDict[facewear] = kElderFacewear;
  } else if (to == Figure::kChild) {
    // Leaving the elder takes off only the elder's own facewear; a piece that the player chose
    // instead stays on.
    for (const ClothesPartType part : {facewear, limb, mustache}) look.SkinDict[part].clear();
  } else if (from == Figure::kElder && look.SkinOf(facewear) == kElderFacewear) {
    look.SkinDict[facewear].clear();
  }
}

}  // namespace

namespace MakeCharaGeneral {

void SetHat(Skeleton& skeleton, std::string_view abbName, bool isBaby) { Hang(skeleton, "toushi", abbName, isBaby); }
void SetGlasses(Skeleton& skeleton, std::string_view abbName) { Hang(skeleton, "yanjing", abbName); }
void SetMask(Skeleton& skeleton, std::string_view abbName) { Hang(skeleton, "kouzhao", abbName); }
void SetFacePainting(Skeleton& skeleton, std::string_view abbName) { Hang(skeleton, "mbch", abbName); }
// ChangeAtt compares the name whole, so here a path before the last slash is not cut off as it is
// in Hang.
void SetPaws(Skeleton& skeleton, std::string_view abbName) { ChangeAtt(skeleton, paws, abbName); }

void SetEyeShadow(Skeleton& skeleton, std::string_view abbName) {
  Hang(skeleton, "yanying", abbName);
  // Hang has just set the slot to white or clear, so this gives 0.85 or 0, and repeated calls do
  // not fade it further.
  skeleton.GetSlot("yanying").color.a *= kEyeShadowAlpha;
}

// An empty name matches the first row of the category and clears the slots of that row alone, so
// items of one category have to share their slots.
void ChangeAtt(Skeleton& skeleton, ClothesPartType cate, std::string_view name) {
  for (const CharaAttachConfigModel& row : Placements()) {
    if (row.charaCate != cate || (!name.empty() && row.Name != name)) continue;
    for (const AttachDetails& piece : row.parts) {
      const Ref<Slot> slot = skeleton.FindSlot(piece.Slot);
      if (slot) slot->SetAttachment(name.empty() ? nullptr : PictureOf(piece, false, 1));
    }
    return;
  }
  if (!name.empty()) Log::Warning("无法找到 {}", name);
}

void SetFigureColor(Skeleton& skeleton, const std::string& colorKeyName, bool isBaby) {
  if (const auto tone = ColorIn(Palettes().FigureColorData, colorKeyName)) SetBodyColorFunc(skeleton, *tone, isBaby);
}

// The first six slots are tinted on both rigs. The others differ by rig, so `isBaby` has to match
// the skeleton, or Tint may find none of them and leave them in the old tone.
void SetBodyColorFunc(Skeleton& skeleton, Color color, bool isBaby) {
  Tint(skeleton, {"tou_2", "shenti_2", "youdabi_2", "youshou_2", "zuodabi_2", "zuoshou_2"}, color);
  if (isBaby) return Tint(skeleton, {"zuotui_2", "zuojiao_2", "youtui_2", "youjiao_2"}, color);
  Tint(skeleton,
       {"youxiaotui_2", "youdatui_2", "zuoxiaotui_2", "zuodatui_2", "yao_2", "rener_2", "youshoubei_2", "zuoshoubei_2"},
       color);
}

void SetEyeShadowColor(Skeleton& skeleton, const std::string& colorKeyName) {
  const Ref<Slot> slot = skeleton.FindSlot("yanying");
  if (!slot) return;
  if (colorKeyName.empty()) {
    slot->color = Color::Clear();
    return;
  }
  // A slot that an empty key has hidden is made opaque again before it takes its tint.
  if (slot->color == Color::Clear()) slot->color = Color::White();
  Tint(skeleton, {"yanying"}, ColorIn(Palettes().EyeShadowColorData, colorKeyName));
}

void SetBrowColor(Skeleton& skeleton, const std::string& colorKeyName) {
  const Ref<Slot> slot = skeleton.FindSlot("mei01_1");
  if (!slot || !slot->Shown()) return;
  // The picture now in the slot decides, not the look, so the brow's skin has to be on before its
  // colour is set.
  const std::string& name = slot->Shown()->name;
  // Brows with either word in their name are shown in their own colours: white leaves a picture as
  // it is, and the key is not even looked up.
  const bool isPainted = name.find("caimei") != name.npos || name.find("huazhuangmei") != name.npos;
  Tint(skeleton, {"mei01_1", "mei01_2"}, isPainted ? Color::White() : ColorIn(Palettes().BrowColorData, colorKeyName));
}

void SetBrowColorBaby(Skeleton& skeleton, const std::string& colorKeyName) {
  Tint(skeleton, {"mei1_1", "mei1_2"}, ColorIn(Palettes().BrowColorData, colorKeyName));
}

void SetEyelashColor(Skeleton& skeleton, const std::string& colorKeyName) {
  // An empty key leaves the lashes as they are, where for eye shadow it hides the slot.
  if (!colorKeyName.empty()) Tint(skeleton, {"jiemao01"}, ColorIn(Palettes().EyelashColorData, colorKeyName));
}

void SetMouthColor(Skeleton& skeleton, const std::string& colorKeyName, bool isBaby) {
  // A baby's lips are on another slot and go through SetBabyFaceColor.
  if (!isBaby) Tint(skeleton, {"zui01_2"}, ColorIn(Palettes().MouthColorData, colorKeyName));
}

void CloseMouthColor(Skeleton& skeleton) { Tint(skeleton, {"zui01_2"}, Color::White()); }

void SetBabyFaceColor(Skeleton& skeleton, ClothesPartType part, const std::string& colorKeyName) {
  // Any part other than `mouth` is treated as the cheeks.
  const bool isLips = part == mouth;
  const Names slot = isLips ? Names{"zui"} : Names{"cheeks"};
  if (colorKeyName.empty()) return Tint(skeleton, slot, Color::White());
  Tint(skeleton, slot, ColorIn(isLips ? Palettes().MouthColorData : Palettes().BlushColorData, colorKeyName));
}

void SetFigure(std::string_view curFigure, IFigureWearer& makeCharacter) {
  static const OrderedMap<std::string_view, std::string_view> kFigureNames{
      {Figure::kAdult, "成人"}, {Figure::kElder, "老人"}, {Figure::kChild, "儿童"}, {Figure::kBaby, "宝宝"}};
  MakeCharaData& look = makeCharacter.Look();
  // A copy, because the entry it comes from is overwritten below.
  const std::string last = look.SkinOf(figure);
  if (curFigure == last) return Log::Info("当前身形一致,不需要切换");
  // MakeCharacter::CharaDataUpdate reads this flag when the edit ends, to replace the character
  // already placed.
  makeCharacter.IsChangeFigure = true;
  look.curMakeCharaInitData.initSkinDict[figure] = last;
  look.SkinDict[figure] = curFigure;

  const bool isBaby = curFigure == Figure::kBaby;
  if (const std::string_view* name = kFigureNames.Find(curFigure)) {
    makeCharacter.LogEvent(fmt::format("捏人板式{}的点击次数", *name));
    if (isBaby || last == Figure::kBaby) {
      // The reference `look` may be dead after this call and must not be used below it.
      makeCharacter.DropLook();
    } else {
      ChangeGrownFigure(look, last, curFigure);
    }
    makeCharacter.ChangeSpine(isBaby, Vec2(curFigure == Figure::kChild ? Scale_3 : 1));
  }
  makeCharacter.SetRenData(isBaby, curFigure, last);
}

}  // namespace MakeCharaGeneral

namespace MyUtil {

Color TryParseHtmlString(std::string_view htmlColor) {
  if (htmlColor.starts_with('#')) htmlColor.remove_prefix(1);
  std::string digits;
  // Four digits are doubled, so "#F80C" becomes "FF8800CC"; other lengths go to FromHex as they
  // stand.
  for (const char digit : htmlColor) digits.append(htmlColor.size() == 4 ? 2 : 1, digit);
  return Color::FromHex(digits).value_or(Color::Clear());
}

std::string TryParseColor(Color color) {
  std::string text;
  for (const float channel : {color.r, color.g, color.b, color.a}) {
    // The clamp keeps each channel to two digits: 1.2 would otherwise give 306, or "132". A
    // channel of 0.5 gives 127.5, rounded to 128, or "80".
    text += fmt::format("{:02X}", std::lround(Clamp(channel, 0.f, 1.f) * 255));
  }
  return text;
}

bool IsNull(std::string_view str) {
  // The words are compared exactly and untrimmed, so "NULL" or " null " counts as a value.
  return Trimmed(str).empty() || Contains(Names{"None", "none", "null", "Null"}, str);
}

}  // namespace MyUtil
}  // namespace tt
