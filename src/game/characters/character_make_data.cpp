/*
 * Holds the four ready-made looks of the player's characters and the rules for deriving one look
 * from another. Role hands out a shared constant preset, and Clone makes a copy that can be
 * changed. The Clone4 methods build on one another: Clone4Beauty strips and redresses a clone, and
 * the hair and hospital versions adjust that result. CopyBeauty and CopoyDress go the other way
 * and bring parts of a second look into an existing one. Both watch the mouth, because lipstick
 * depends on its shape.
 */
#include "game/characters/character_make_data.h"

#include "game/maker/hair_colors.h"

namespace tt {
namespace {

using enum CharacterPartType;
using Parts = CharacterMakeData::Parts;
/// Its plain name is taken by the engine's class.
constexpr CharacterPartType kBody = CharacterPartType::Skin;

CharacterMakeData Preset(int number, std::string_view skinColor, std::string_view hairColor, Parts skins,
                         Parts makeup) {
  CharacterMakeData look;
  look.eyeShapeId = number;
  look.eyeColorId = 1;
  look.skinDict = std::move(skins);
  // The number is padded to two digits, so preset 3 gets "zhua03". It also serves as the eye shape
  // above.
  look.attDict[Paw] = fmt::format("zhua{:02}", number);
  look.makeupDict = std::move(makeup);
  look.skinColor = Color::FromHex(skinColor).value();
  // The gradient starts out equal to the hair colour, so the hair has a single colour at first.
  look.hairColor = look.hairGradientColor = Color::FromHex(hairColor).value();
  return look;
}

// clang-format off
std::array<CharacterMakeData, 4> Presets() {
  // The order matters: Role finds the look for id 1 at index 0.
  return {
      Preset(1, "#FEBC97", "#FF8C35",
             {{Eyes, "yanzhu/yanzhu1"}, {kBody, "fuse"}, {Top, "shangyi/shangyi5"}, {Bottom, "xiayi1/XY4"},
              {Shoes, "xie/xie5"}, {Tail, "weiba/weiba1"}, {FrontHair, "qianfa/qianfa1"}, {BackHair, "houfa/houfa1"},
              {Nose, "bizi/bizi1"}, {Mouth, "zui/zui1"}, {Ears, "erduo/erduo1"}},
             {{Eyebrow, "mei/mei1"}, {Eyelash, "jiemao/jiemao2"}, {Blush, "saihong"}, {Mouth, "zui/zui1"}}),
      Preset(2, "#DF8469", "#43294C",
             {{Eyes, "yanzhu/yanzhu6"}, {kBody, "fuse"}, {Bag, "bao/bao1"}, {Top, "shangyi/shangyi6"},
              {Bottom, "xiayi2/xiayi2"}, {Shoes, "xie/xie6"}, {Socks, "wazi/wazi2"}, {Tail, "weiba/weiba2"},
              {FrontHair, "qianfa/qianfa2"}, {BackHair, "houfa/houfa2"}, {Nose, "bizi/bizi2"}, {Mouth, "zui/zui2"},
              {Ears, "erduo/erduo2"}},
             {{Eyebrow, "mei/mei2"}, {Eyelash, "jiemao/jiemao3"}, {Mouth, "zui/zui2"}}),
      Preset(3, "#FEE0C7", "#FF7B6E",
             {{kBody, "fuse"}, {FrontHair, "qianfa/qianfa3"}, {BackHair, "houfa/houfa3"}, {Ears, "erduo/erduo3"},
              {Top, "shangyi/shangyi7"}, {Bottom, "xiayi1/XY5"}, {Shoes, "xie/xie7"}, {Nose, "bizi/bizi3"},
              {Mouth, "zui/zui3"}, {Eyes, "yanzhu/yanzhu11"}},
             {{Eyebrow, "mei/mei3"}, {Eyelash, "jiemao/jiemao4"}, {Blush, "saihong"}, {Mouth, "zui/zui3"}}),
      Preset(4, "#FEF2E8", "#D4BAFB",
             {{kBody, "fuse"}, {FrontHair, "qianfa/qianfa4"}, {BackHair, "houfa/houfa4"}, {Ears, "erduo/erduo4"},
              {Top, "shangyi/shangyi8"}, {Bottom, "xiayi2/xiayi3"}, {Shoes, "xie/xie4"}, {Nose, "bizi/bizi4"},
              {Mouth, "zui/zui4"}, {Eyes, "yanzhu/yanzhu16"}, {Socks, "wazi/wazi8"}},
             {{Eyebrow, "mei/mei4"}, {Eyelash, "jiemao/jiemao5"}, {Blush, "saihong"}, {Mouth, "zui/zui4"}})};
}
// clang-format on

void Remove(Parts& parts, std::initializer_list<CharacterPartType> unwanted) {
  for (const CharacterPartType part : unwanted) parts.erase(part);
}

void CopyPart(Parts& to, const Parts& from, CharacterPartType part) {
  // A missing part is copied as missing: if the source has no tail, the target loses its own.
  if (const std::string* name = from.Find(part)) {
    to[part] = *name;
  } else {
    to.erase(part);
  }
}

}  // namespace

const CharacterMakeData& CharacterMakeData::Role(int id) {
  static const std::array presets = Presets();
  // Ids outside 1 to 4 get the last preset, so Role(0) and Role(9) both return the look of
  // character 4.
  return id >= 1 && id <= std::ssize(presets) ? presets[id - 1] : presets.back();
}

bool CharacterMakeData::Wears(CharacterPartType part) const {
  const std::string* name = skinDict.Find(part);
  // A part listed under an empty name counts as not worn. Attachments in attDict are not looked
  // at.
  return name && !name->empty();
}

bool CharacterMakeData::IsBeauty() const { return attDict.GetOr(HeadIcon) == HairCache::kTowelHat; }

CharacterMakeData CharacterMakeData::Clone() const {
  CharacterMakeData copy = *this;
  // Nails stay behind with the original, and this holds for the Clone4 methods too, since they
  // start from here.
  copy.nails.reset();
  return copy;
}

CharacterMakeData CharacterMakeData::Clone4Beauty() const {
  CharacterMakeData copy = Clone();
  // Clothes and accessories go first, and the dress is set after that, because Dress is among the
  // parts removed. Shoes need no removal, as they are overwritten.
  Remove(copy.skinDict, {Top, Bottom, Dress, Bag, Necklace, Socks, HeadMask});
  Remove(copy.attDict, {HeadIcon, Glasses, Mask});
  copy.skinDict[Dress] = "lianyi/LY11";
  copy.skinDict[Shoes] = "xie/xie11";
  return copy;
}

CharacterMakeData CharacterMakeData::Clone4Hair() const {
  CharacterMakeData copy = Clone4Beauty();
  copy.skinDict.erase(Beard);
  return copy;
}

CharacterMakeData CharacterMakeData::Clone4Hospital() const {
  CharacterMakeData copy = Clone4Beauty();
  // The dress from Clone4Beauty has to go, since this outfit is a top and a bottom. The shoes set
  // there remain.
  copy.skinDict.erase(Dress);
  copy.skinDict[Top] = "shangyi/shangyi11";
  copy.skinDict[Bottom] = "xiayi2/xiayi6";
  return copy;
}

void CharacterMakeData::CopyBeauty(const CharacterMakeData& from) {
  // Lipstick is painted on one shape of mouth, and fits no other.
  if (skinDict.GetOr(Mouth) != from.skinDict.GetOr(Mouth)) makeupDict.erase(Mouth);
  // The mouth is compared above, before this loop overwrites it; afterwards the two would be equal
  // and unsuitable lipstick would stay. Hair and clothes are not in the list and remain as they
  // were.
  for (const CharacterPartType part : {Eyes, Mouth, Nose, Ears, Tail, Beard}) CopyPart(skinDict, from.skinDict, part);
  if (!from.Wears(MakeupSuit)) skinDict.erase(MakeupSuit);
  skinColor = from.skinColor;
  beardColor = from.beardColor;
  CopyPart(attDict, from.attDict, Paw);
}

void CharacterMakeData::CopoyDress(const CharacterMakeData& from) {
  // Has to be worked out before skinDict is replaced, since from then on both mouths are the same.
  // The result is used at the end, because copying makeupDict would bring an erased entry back.
  const bool isOtherMouth = skinDict.GetOr(Mouth) != from.skinDict.GetOr(Mouth);
  skinDict = from.skinDict;
  attDict = from.attDict;
  objInHand = from.objInHand;
  makeupDict = from.makeupDict;
  // Skin and beard colours come over, but hairColor and hairGradientColor do not: the hair shapes
  // arrive inside skinDict and keep this look's colours. Nails are left alone as well.
  skinColor = from.skinColor;
  beardColor = from.beardColor;
  eyeShapeId = from.eyeShapeId;
  eyeColorId = from.eyeColorId;
  if (isOtherMouth) makeupDict.erase(Mouth);
}

}  // namespace tt
