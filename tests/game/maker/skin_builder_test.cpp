/*
 * Checks how a look, which maps clothes parts to skin names, is turned into what a skeleton shows.
 * Pieces go on through MakeChara or InitSkin, which change both the look and, where there is one,
 * its rig; the tests then read the look with SkinOf and the rig with Seen. Tests of the rules
 * alone use looks with no rig, so they can wear made-up skin names. Others cover random looks, the
 * numbering of eyes, the marks for new items, a change of figure and the parsing of colours.
 */
#include <set>

#include "engine/core/random.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/maker/make_chara_data_read.h"
#include "game/maker/make_chara_dont_destroy.h"
#include "game/maker/make_chara_general.h"
#include "game/maker/random_look.h"
#include "support/support.h"

namespace tt {
namespace {

using enum ClothesPartType;
using Builder = MakeCharaDontDestroy;
using Pieces = std::vector<std::pair<ClothesPartType, std::string>>;

class SkinBuilder : public testing::Test {
 protected:
  // The look is tied to the rig while that is still empty. The skeleton data must be loaded before
  // InitSkin, which fills the rig's slots.
  SkinBuilder() : rig(Node::Create("rig").Add<Skeleton>()), look(rig, Figure::kAdult) {
    rig.SetData(SkeletonData::Load("general/characters/ren"));
    Builder::InitSkin(look);
  }

  /// The name of the picture that is seen in a slot; empty for none.
  std::string Seen(std::string_view slotName) {
    // A picture at zero alpha counts as not seen, so a piece may be hidden either by removing it
    // or by making it transparent.
    Slot& slot = rig.GetSlot(slotName);
    return slot.Shown() && slot.color.a > 0 ? slot.Shown()->name : "";
  }
  // Works only for a slot that shows a picture with a material, as nothing is checked on the way.
  Color HairTop(std::string_view slot) { return rig.GetSlot(slot).Shown()->material->GetColor("_GradientColor"); }

  // Declared before the look, whose initialiser uses it.
  Skeleton& rig;
  MakeCharaData look;
};

TEST_F(SkinBuilder, OnePieceTakesOffWhatCannotBeWornWithIt) {
  // The pieces go on in the order given, and the later one wins. An adult in suit S who puts on
  // jacket J loses the suit, and the bare legs get neiyi2; putting on pants P instead leaves
  // neiyi1 above. A baby's legs stay empty in the same case.
  const struct {
    std::string_view figure;
    Pieces putOn, expected;
  } kCases[] = {{Figure::kAdult, {{suit, "S"}}, {{suit, "S"}, {jacket, ""}, {pants, ""}}},
                {Figure::kAdult, {{suit, "S"}, {jacket, "J"}}, {{suit, ""}, {jacket, "J"}, {pants, "neiyi2"}}},
                {Figure::kAdult, {{suit, "S"}, {pants, "P"}}, {{suit, ""}, {jacket, "neiyi1"}, {pants, "P"}}},
                {Figure::kBaby, {{suit, "S"}, {jacket, "J"}}, {{suit, ""}, {pants, ""}}},
                {Figure::kBaby, {{bbznk, "N"}}, {{pants, ""}, {jacket, "SY/SY4"}}},
                {Figure::kBaby, {{bbznk, "N"}, {bbwb, "W"}}, {{bbznk, ""}}},
                {Figure::kAdult, {{hat, "H"}, {hdj, "B"}, {wg, "T"}}, {{hat, ""}, {hdj, ""}, {wg, "T"}}}};
  for (const auto& each : kCases) {
    MakeCharaData data({}, each.figure);
    for (const auto& [part, skin] : each.putOn) Builder::MakeChara(data, part, skin);
    for (const auto& [part, skin] : each.expected) {
      // The pointer difference is the index of the case in the table.
      EXPECT_EQ(data.SkinOf(part), skin) << EnumName(part) << " in case " << &each - kCases;
    }
  }
}

TEST_F(SkinBuilder, WhatIsMissingIsLeftOutAndTheRestIsPutOn) {
  for (const ClothesPartType part : {hat, jacket, hair_back, mustache, paws, mouthMask}) look.SkinDict[part] = "lost";
  look.SkinDict[glasses] = "yanjing1";
  // This limb leaves youshou_2 empty while zuoshou_2 keeps its picture, which the last two
  // expectations use to tell that the build ran to its end.
  look.SkinDict[limb] = "jiazhi/jz2";
  // An unknown colour key must not cost the piece itself: the fringe is still expected below.
  look.curMakeCharaColorData.CurBangsColorKeyName = "Color_999";
  look.curMakeCharaColorData.CurBrowColorKeyName = "Color_999";
  Builder::InitSkin(look);

  EXPECT_EQ(Seen("toushi"), "");
  EXPECT_EQ(Seen("yanjing"), "yanjing1");
  EXPECT_TRUE(Seen("qianfa").starts_with("qianfa/qianfa9"));
  EXPECT_EQ(rig.GetSlot("tou_2").TintTop(), MakeCharaDataRead::Instance().FigureColorData.at("Color_0").fixColor);
  // The very last step was reached too.
  EXPECT_EQ(Seen("youshou_2"), "");
  EXPECT_NE(Seen("zuoshou_2"), "");
}

// A baby made before the maker stopped offering babies ears may still hold some: its rig has none to show.
TEST(BabySkin, KeepsNoEarsThatItsRigCannotShow) {
  Skeleton& rig = Node::Create("baby").Add<Skeleton>();
  rig.SetData(SkeletonData::Load("general/characters/baby"));
  MakeCharaData baby(rig, Figure::kBaby);
  baby.SkinDict[ears] = "erduo/erduo1";
  Builder::InitSkin(baby);
  // InitSkin also corrects the look, so the ears are gone from the data and not just from the
  // picture, and the rest of the default look is still put on.
  EXPECT_EQ(baby.SkinOf(ears), "");
  EXPECT_EQ(baby.SkinOf(hair_front), "toufa/toufa4");
}

TEST_F(SkinBuilder, DyeingHairReusesItsCopyAndLeavesOthersAlone) {
  const std::vector<HairColorItem>& swatches = HairColorConfig::Instance().configs;
  Skeleton& otherRig = Node::Create("other").Add<Skeleton>();
  otherRig.SetData(SkeletonData::Load("general/characters/ren"));
  // The twin wears the same look on a rig of its own, loaded from the same data. Dye that reached
  // a shared material would therefore show on it.
  MakeCharaData twin = look.Clone();
  twin.CurSkeleton = otherRig;
  Builder::InitSkin(twin);

  const AttachmentPtr fringe = rig.GetSlot("qianfa").Shown();
  Builder::MakeCharaSetColor(look, hair_front, "Color_5");
  // The same attachment as before the dyeing: the colour goes into the copy already in the slot,
  // so no new copy is made for each change.
  EXPECT_EQ(rig.GetSlot("qianfa").Shown(), fringe);
  EXPECT_EQ(HairTop("qianfa"), swatches[5].Top());
  // Only the fringe was dyed. The back hair and the twin keep the default swatch 12.
  EXPECT_EQ(HairTop("houfa"), swatches[12].Top());
  EXPECT_EQ(otherRig.GetSlot("qianfa").Shown()->material->GetColor("_GradientColor"), swatches[12].Top());
}

TEST_F(SkinBuilder, MakeupComesOffToTheFaceThatWasCopiedInAndCanGoOnAgain) {
  look.SkinDict[eye] = "yanzhu/yanzhu12";
  // Copying a look in with SetData sets the face that TakeOffTheMakeup returns to. That is why eye
  // 12 comes back below and not eye 30, which was put on later.
  look.SetData(look.Clone());
  RandomLook::MakeupRandom(look);
  Builder::MakeChara(look, eye, "yanzhu/yanzhu30");
  Builder::TakeOffTheMakeup(look);
  EXPECT_TRUE(Seen("yanzhu").starts_with("yanzhu/yanzhu12/"));
  EXPECT_EQ(look.SkinOf(eyebrow), "mei/mei1");
  for (const char* slot : {"yanying", "saihong", "mbch", "tezhi"}) EXPECT_EQ(Seen(slot), "") << slot;

  // Taking makeup off must leave the slot usable: Seen needs both a picture and some alpha, so
  // each has to be back after putting it on again.
  Builder::MakeChara(look, eyeshadow, "yanying/yanying");
  Builder::MakeCharaSetColor(look, eyeshadow, "Color_1");
  EXPECT_NE(Seen("yanying"), "");
}

TEST_F(SkinBuilder, ChanceGivesOnlyWhatTheRigAndThePalettesHave) {
  std::string complaint;
  // A skin or colour that cannot be found would be logged, so any message from warning upwards is
  // kept and fails the round that caused it. The text is declared before the listener so that it
  // outlives it.
  const Log::Listener listener([&](Log::Level level, std::string_view text) {
    if (level >= Log::Level::Warning) complaint = text;
  });
  // A fixed seed makes every run draw the same looks.
  Random::Seed(1);
  std::set<int> eyes;
  for (int i = 0; i < 300; ++i) {
    RandomLook::RandomFigure(look);
    RandomLook::RandomHair(look);
    RandomLook::RandomTouShi(look);
    RandomLook::MakeupRandom(look);
    RandomLook::RandomFace(look);
    const EyeInfo info = look.GetEyeInfo();
    eyes.insert(info.id);
    // Eye colours count from 1 but palette keys from 0, so colour 3 goes with Color_2.
    ASSERT_EQ(look.curMakeCharaColorData.CurEyeColorKeyName, fmt::format("Color_{}", info.color - 1));
    ASSERT_NE(look.SkinOf(mouth), "zui/zui2");
    ASSERT_NE(Seen("toushi"), "");
    ASSERT_EQ(complaint, "");
  }
  // The set is sorted, so its two ends show that the draws reach the first eye and the last one,
  // and go no further.
  EXPECT_EQ(*eyes.begin(), 1);
  EXPECT_EQ(*eyes.rbegin(), 40);
}

TEST(EyeInfo, KeepsTheShapeThroughAChangeOfColour) {
  MakeCharaData baby({}, Figure::kBaby), adult({}, Figure::kAdult);
  baby.ChangeEyeColor(3);
  EXPECT_EQ(baby.SkinOf(eye), "yan/yanzhu18");
  // The shape is set first, and the later change of colour must work out a new skin number without
  // losing it. Babies take their eyes from another folder, yan.
  adult.ChangeEyeShape(2);
  adult.ChangeEyeColor(5);
  EXPECT_EQ(adult.SkinOf(eye), "yanzhu/yanzhu10");
  EXPECT_EQ(adult.GetEyeInfo().shape, 2);
}

TEST(NewItemMarks, AnItemThatAnUpdateAddsIsRecordedAndKnownOnesAreLeft) {
  Builder::StorageDataInit();
  MyDataInfo& player = SaveManager::DataInfo();
  auto& hats = player.MakeCharaItemState[hat];
  ASSERT_EQ(hats.size(), Builder::ItemsOf(hat).size());
  hats["maozi1"] = ItemState::Get;
  // Erasing the entry makes the save look like one written before this item existed. The second
  // run must put it back without resetting maozi1.
  hats.erase("maozi2");
  player.TypeItemBtnState[shoe] = 1;

  Builder::StorageDataInit();
  EXPECT_EQ(player.MakeCharaItemState[hat]["maozi1"], ItemState::Get);
  EXPECT_TRUE(player.MakeCharaItemState[hat].contains("maozi2"));
  EXPECT_EQ(player.TypeItemBtnState[hat], 0);
  EXPECT_EQ(player.MakeTypeBtnState[MakeType::Head], 0);
  // The mark of a group follows from its parts: the mark on shoes lights Clothes, while Head stays
  // at 0 because hats have none.
  EXPECT_EQ(player.MakeTypeBtnState[MakeType::Clothes], 1);
}

// Stands in for a wearer and writes down the calls that SetFigure makes, so that their order can
// be compared as one text. DropLook is only noted and leaves the look as it was, which is why the
// row from 4 to 1 still has the baby's fringe.
struct Model : IFigureWearer {
  MakeCharaData& Look() override { return look; }
  void DropLook() override { calls += "drop "; }
  void ChangeSpine(bool isBaby, Vec2 scale) override { calls += fmt::format("{} {} ", isBaby, scale.x); }
  void SetRenData(bool, std::string_view to, std::string_view from) override {
    // Written as old figure, then new, the reverse of the parameter order.
    calls += fmt::format("{}>{}", from, to);
  }
  void LogEvent(std::string_view) override {}

  MakeCharaData look;
  std::string calls;
};

TEST(SetFigure, KeepsTheLookAmongGrownFiguresAndDropsItForABaby) {
  const struct {
    // The same figure again makes no call at all. Among grown figures and the child the look is
    // kept, with the spine scaled to 0.75 for the child; a change to or from the baby drops the
    // look first.
    std::string_view from, to, calls, facewear, fringe;
  } kCases[] = {{"1", "1", "", "", "qianfa/qianfa9"},
                {"1", "2", "false 1 1>2", kElderFacewear, "qianfa/qianfa13"},
                {"2", "1", "false 1 2>1", "", "qianfa/qianfa9"},
                {"2", "3", "false 0.75 2>3", "", "qianfa/qianfa9"},
                {"1", "4", "drop true 1 1>4", "", "qianfa/qianfa9"},
                {"4", "1", "drop false 1 4>1", "", "toufa/toufa4"}};
  for (const auto& each : kCases) {
    Model model;
    model.look = MakeCharaData({}, each.from);
    MakeCharaGeneral::SetFigure(each.to, model);
    EXPECT_EQ(model.calls, each.calls);
    EXPECT_EQ(model.look.SkinOf(facewear), each.facewear) << each.calls;
    EXPECT_EQ(model.look.SkinOf(hair_front), each.fringe) << each.calls;
  }
}

TEST(MyUtil, ReadsEveryLengthOfColour) {
  // Short forms double each digit, so F80 becomes FF8800, and a missing alpha is read as FF. Text
  // that is no colour gives all zeros.
  const std::pair<const char*, const char*> kCases[] = {{"F80", "FF8800FF"},
                                                        {"#F808", "FF880088"},
                                                        {"00ff00", "00FF00FF"},
                                                        {"#00FF0080", "00FF0080"},
                                                        {"zz", "00000000"}};
  for (const auto& [text, full] : kCases) EXPECT_EQ(MyUtil::TryParseColor(MyUtil::TryParseHtmlString(text)), full);
}

}  // namespace
}  // namespace tt
