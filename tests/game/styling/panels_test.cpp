/*
 * Drives the dress-up, beauty and hair panels inside a running game and checks what a choice does
 * to the panel's working copy and what leaving writes to the saved character. A test calls the
 * panel's own handlers in place of taps, steps time so that the change lands, then reads
 * EditCopy() while the panel is open and Saved() after Leave(). The dress-up tests also read
 * UIDressupData, a shared mirror of the outfit. The last two tests leave her looks alone: one
 * looks at picture files in the data folder, the other at the goods of a showcase.
 */
#include "engine/core/random.h"
#include "engine/render/pixels.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/ui_rect.h"
#include "game/characters/character_make_data_binder.h"
#include "game/core/config/look_configs.h"
#include "game/goods/head_wear.h"
#include "game/maker/make_chara_dont_destroy.h"
#include "game/styling/beauty_panel.h"
#include "game/styling/dressup_panel.h"
#include "game/styling/hair_book.h"
#include "game/styling/hair_fixed_panel.h"
#include "game/styling/hair_free_cut_panel.h"
#include "game/styling/hair_strands.h"
#include "game/styling/styling_stage.h"
#include "game/touch/my_global.h"

namespace tt {
namespace {

using enum CharacterPartType;

// The index counts from zero within one category, in table order, and at() throws when the
// category has too few rows. The vector holds only pointers, so the reference returned is to the
// table's own row.
const DressupPanelConfigModel& DressRow(CharacterPartType cate, size_t index = 0) {
  std::vector<const DressupPanelConfigModel*> rows;
  for (const DressupPanelConfigModel& row : UIDressupData::configs()) {
    if (row.CateType == cate) rows.push_back(&row);
  }
  return *rows.at(index);
}

// The base constructor has already entered the test place and selected character 1 when the panel
// member is initialised, so each test starts with the panel open on her.
class Dressup : public StylingStage {
 protected:
  Dressup() : panel(Open<UIDressup>(UIPanelEnum::UI_Dressup)) {}
  // Calls the handler directly, so the row need not belong to the category on show in the list.
  void Choose(const DressupPanelConfigModel& row) {
    panel->SelectItem(row);
    StepFrames(2);
  }
  const CharacterMakeData& Copy() { return panel->EditCopy(); }
  static std::string Mirror(CharacterPartType part) { return UIDressupData::Instance().GetCurrentData(part); }

  Ref<UIDressup> panel;
};

// The same row is chosen three times, so the first choice has to find her without these socks, or
// on and off would change places.
TEST_F(Dressup, ATapOnWhatSheWearsTakesItOffAndAnotherPutsItBack) {
  const DressupPanelConfigModel& socks = DressRow(Socks);
  Choose(socks);
  EXPECT_EQ(Copy().skinDict.GetOr(Socks), socks.Skin);
  Choose(socks);
  EXPECT_FALSE(Copy().Wears(Socks));
  // The mirror keeps the part, as taken off.
  ASSERT_TRUE(UIDressupData::Instance().dressData.contains(Socks));
  EXPECT_EQ(Mirror(Socks), "");
  Choose(socks);
  EXPECT_EQ(Copy().skinDict.GetOr(Socks), socks.Skin);
}

TEST_F(Dressup, ADressAndATopWithABottomDisplaceEachOther) {
  Choose(DressRow(Top));
  Choose(DressRow(Bottom));
  Choose(DressRow(Dress));
  EXPECT_TRUE(Copy().Wears(Dress));
  EXPECT_FALSE(Copy().Wears(Top) || Copy().Wears(Bottom));
  // A part displaced by another leaves an empty entry in the mirror, just as one that was tapped
  // off does.
  EXPECT_EQ(Mirror(Top), "");
  Choose(DressRow(Top, 1));
  EXPECT_FALSE(Copy().Wears(Dress));
  EXPECT_EQ(Mirror(Dress), "");
}

TEST_F(Dressup, AHeadMaskTakesOffWhatTheHeadWoreAndComesOffForIt) {
  Choose(DressRow(HeadIcon));
  Choose(DressRow(Glasses));
  Choose(DressRow(HeadMask));
  EXPECT_TRUE(Copy().Wears(HeadMask));
  // These two are looked up as keys in attDict: an entry left behind with an empty value would
  // fail.
  EXPECT_FALSE(Copy().attDict.contains(HeadIcon) || Copy().attDict.contains(Glasses));

  // Taking glasses off leaves the mask on; putting some on takes it off.
  Choose(DressRow(Glasses));
  EXPECT_FALSE(Copy().Wears(HeadMask));
  EXPECT_TRUE(Copy().attDict.contains(Glasses));
  Choose(DressRow(HeadMask));
  // The mask has just taken the glasses off, so the first tap puts them on and displaces the mask,
  // and the second takes them off again. The mask must not come back with that.
  Choose(DressRow(Glasses));
  Choose(DressRow(Glasses));
  EXPECT_FALSE(Copy().Wears(HeadMask));
}

// Mask is another part than HeadMask, which does displace glasses; a rule that treated the two
// alike would fail here.
TEST_F(Dressup, GlassesAndAMaskGoTogether) {
  Choose(DressRow(Glasses));
  Choose(DressRow(CharacterPartType::Mask));
  EXPECT_TRUE(Copy().attDict.contains(Glasses) && Copy().attDict.contains(CharacterPartType::Mask));
}

TEST_F(Dressup, SavingKeepsHerHairAndDressesHerInThePlace) {
  // The fixture has already opened the panel, so these values reach the saved data behind its
  // back. A save that wrote back the whole of a copy made at opening would lose them.
  Saved().isFreecut = true;
  Saved().hairColor = Color{0.2f, 0.3f, 0.4f, 1};
  const DressupPanelConfigModel& dress = DressRow(Dress, 2);
  Choose(dress);
  Leave(*panel);
  EXPECT_EQ(Saved().skinDict.GetOr(Dress), dress.Skin);
  EXPECT_TRUE(Saved().isFreecut);
  EXPECT_EQ(Saved().hairColor, (Color{0.2f, 0.3f, 0.4f, 1}));
}

TEST_F(Dressup, ARandomOutfitIsWholeAndLeavesTheHeadMaskOn) {
  Choose(DressRow(HeadMask));
  UIDressupData& data = UIDressupData::Instance();
  int dresses = 0, socks = 0;
  constexpr int kDraws = 400;
  for (int draw = 0; draw < kDraws; ++draw) {
    // A draw is judged by which keys are present, so a part that was not drawn must have no entry
    // at all. An empty entry, as a tap leaves, would count as drawn.
    data.RandomDressData();
    const bool dress = data.dressData.contains(Dress), top = data.dressData.contains(Top);
    ASSERT_EQ(top, data.dressData.contains(Bottom));
    ASSERT_NE(dress, top);
    ASSERT_FALSE(Mirror(Shoes).empty());
    dresses += dress;
    socks += data.dressData.contains(Socks);
  }
  // With even odds the count is about 200 of 400 with a standard deviation of 10, so the margin of
  // 50 is five deviations and a chance failure is very rare.
  EXPECT_NEAR(dresses, kDraws / 2, kDraws / 8);
  EXPECT_NEAR(socks, kDraws / 2, kDraws / 8);

  // The draws above changed only the shared data; this one goes through the panel, so its result
  // must show in the copy, next to the head mask chosen at the start.
  panel->Random();
  StepSeconds(0.1);
  EXPECT_TRUE(Copy().Wears(Shoes));
  EXPECT_NE(Copy().Wears(Dress), Copy().Wears(Top) && Copy().Wears(Bottom));
  EXPECT_TRUE(Copy().Wears(HeadMask));
}

class Beauty : public StylingStage {
 protected:
  // The top is written before the panel opens, so that the test of saving has a known garment to
  // find again.
  Beauty() {
    Saved().skinDict[Top] = "shangyi/shangyi2";
    panel = Open<UIBeauty>(UIPanelEnum::UI_Beauty);
  }
  static const BeautyPanelConfigModel& Row(CharacterPartType cate, size_t index = 0) {
    std::vector<const BeautyPanelConfigModel*> rows;
    for (const BeautyPanelConfigModel& row : UIBeautyData::configs()) {
      if (row.Cate == cate) rows.push_back(&row);
    }
    return *rows.at(index);
  }
  // The position in kCates serves as the column's index, so both must keep the same order. A
  // category that is not in kCates would give an index one past the last.
  void Show(CharacterPartType cate) {
    const auto* at = std::ranges::find(UIBeauty::kCates, cate);
    Column(*panel).Select(static_cast<int>(at - std::begin(UIBeauty::kCates)));
    StepSeconds(0.3);
  }
  void Choose(const BeautyPanelConfigModel& row) {
    panel->SelectItem(row);
    StepSeconds(0.6);
  }

  Ref<UIBeauty> panel;
};

TEST_F(Beauty, TheViewClosesInForTheFaceAndOpensOutForTheBody) {
  EXPECT_TRUE(panel->IsBig());
  Show(Beard);
  EXPECT_TRUE(panel->IsBig());
  Show(Tail);
  EXPECT_FALSE(panel->IsBig());
  // Read 0.3 seconds after the choice and to within 0.01, so the zoom must have finished by then.
  EXPECT_NEAR(panel->Preview().node().LocalScale().y, 2, 0.01);
  Show(Nose);
  EXPECT_NEAR(panel->Preview().node().LocalScale().y, panel->bigScale, 0.01);
}

TEST_F(Beauty, AnEyeShapeBringsItsColourAndTheStripChangesIt) {
  // Index 3 is the fourth row, which carries shape 4.
  const BeautyPanelConfigModel& eyes = Row(Eyes, 3);
  Choose(eyes);
  EXPECT_EQ(panel->EditCopy().eyeShapeId, 4);
  EXPECT_EQ(panel->EditCopy().eyeColorId, 1);
  // For eyes the number is what counts: 3 becomes the colour id, and the skin must follow to the
  // one for shape 4 in that colour. The beard test checks the colour argument instead.
  panel->node().FindDeep("colors")->Require<UIBeautyColorList>().ChangeColor(3, Color::White());
  EXPECT_EQ(panel->EditCopy().eyeColorId, 3);
  EXPECT_EQ(panel->EditCopy().skinDict.GetOr(Eyes), "yanzhu/yanzhu18");
}

TEST_F(Beauty, ABeardWearsTheChosenColourAndATapOnItTakesItOff) {
  Show(Beard);
  const Color coral = UIBeautyData::BeardColors()[2];
  // The colour is picked before any beard is chosen, so the panel has to remember it and apply it
  // to the beard that follows. The category is shown first so that the strip is serving beards.
  panel->node().FindDeep("colors")->Require<UIBeautyColorList>().ChangeColor(2, coral);
  Choose(Row(Beard, 1));
  EXPECT_EQ(panel->EditCopy().skinDict.GetOr(Beard), Row(Beard, 1).Skin);
  EXPECT_TRUE(SameColor(panel->EditCopy().beardColor, coral));
  Choose(Row(Beard, 1));
  EXPECT_FALSE(panel->EditCopy().Wears(Beard));
}

TEST_F(Beauty, SavingTakesTheFaceAndLeavesHerClothes) {
  Choose(Row(Mouth, 4));
  Choose(Row(CharacterPartType::Skin, 9));
  Leave(*panel);
  EXPECT_EQ(Saved().skinDict.GetOr(Mouth), Row(Mouth, 4).Skin);
  // The table keeps the colour as text, so the saved colour is turned into hex for the comparison.
  EXPECT_EQ(HexOf(Saved().skinColor), Row(CharacterPartType::Skin, 9).Color);
  // The robe of the salon stays in the salon.
  EXPECT_EQ(Saved().skinDict.GetOr(Top), "shangyi/shangyi2");
  EXPECT_FALSE(Saved().skinDict.GetOr(Dress) == "lianyi/LY11");
}

// Unlike the other fixtures this one opens nothing by itself, so a test can arrange the saved hair
// before the panel reads it.
class HairMirror : public StylingStage {
 protected:
  Ref<UIHairFixedPanel> OpenMirror() { return Open<UIHairFixedPanel>(UIPanelEnum::UI_HairFixed); }
  // Loads cut 1 whichever character receives it. The flag and both sets of strands are set
  // together, so that the character is never marked as free cut without the strands for it.
  static void GiveFreeCut(int id) {
    HairStrandsSaved cut = HairStrandsSaved::Load(1);
    Saved(id).isFreecut = true;
    Saved(id).frontHairStrands = cut.frontHairStrands;
    Saved(id).backHairStrands = cut.backHairStrands;
  }
  static int Marked(const UIHairFixedPanel& panel) {
    return static_cast<int>(
        std::ranges::count_if(panel.Styles(), [](const auto& item) { return item.selected->ActiveSelf(); }));
  }
};

TEST_F(HairMirror, AFreeCutStaysUntilAStyleIsChosen) {
  GiveFreeCut(1);
  Ref<UIHairFixedPanel> panel = OpenMirror();
  // A free cut matches none of the fixed styles, so none is marked and the colour list stays at
  // its hidden position.
  EXPECT_EQ(Marked(*panel), 0);
  EXPECT_NEAR(panel->ColorListX(), panel->ColorPanel_Hide_X, 0.01);
  Leave(*panel);
  EXPECT_TRUE(Saved().isFreecut);

  panel = OpenMirror();
  const HairPanelConfigModel& style = UIHairData::Configs()[2];
  panel->OnHairModelSelected(style.front, style.back);
  StepSeconds(0.5);
  EXPECT_FALSE(panel->EditCopy().isFreecut);
  EXPECT_NEAR(panel->ColorListX(), panel->ColorPanel_Show_X, 0.01);
  // The first colour ends up in hairGradientColor and the second in hairColor; they differ so that
  // a swap would show.
  panel->OnColorSelected(Color{1, 0, 0, 1}, Color{0, 0, 1, 1}, 4);
  Leave(*panel);
  EXPECT_FALSE(Saved().isFreecut);
  EXPECT_EQ(Saved().skinDict.GetOr(FrontHair), style.front);
  EXPECT_EQ(Saved().hairGradientColor, (Color{1, 0, 0, 1}));
  EXPECT_EQ(Saved().hairColor, (Color{0, 0, 1, 1}));
}

TEST_F(HairMirror, AStyleWithoutBackHairTakesItsBackOff) {
  Ref<UIHairFixedPanel> panel = OpenMirror();
  const HairPanelConfigModel* bare = UIHairData::Configs().Find([](const auto& row) { return row.back.empty(); });
  ASSERT_TRUE(bare);
  panel->OnHairModelSelected(bare->front, "");
  Leave(*panel);
  // The key itself must be gone; an entry with an empty value would not do.
  EXPECT_FALSE(Saved().skinDict.contains(BackHair));
}

// A mirror kept in the pool must show the next character her own painted make-up, and not the last one's.
TEST_F(HairMirror, AKeptPanelBindsToWhoeverIsCurrent) {
  Ref<UIHairFixedPanel> panel = OpenMirror();
  // Kept only to compare addresses after the panel has been bound again.
  const CharacterMakeDataBinder* first = panel->Binder();
  Leave(*panel);
  ASSERT_TRUE(panel) << "the mirror waits in the pool";
  CharacterData::ChangeRole(2);
  // The same object must come back, or the checks below would pass on a fresh panel without
  // testing the new binding.
  ASSERT_EQ(OpenMirror(), panel);
  EXPECT_EQ(panel->BoundId(), 2);
  EXPECT_NE(panel->Binder(), first);
  EXPECT_EQ(panel->EditCopy().skinDict.GetOr(FrontHair), Saved(2).skinDict.GetOr(FrontHair));
  // Holds whichever hair character 2 has: a fixed style must be marked, a free cut must not.
  EXPECT_EQ(Marked(*panel) > 0, !Saved(2).isFreecut);
}

using StylePictures = StylingStage;

TEST_F(StylePictures, OnlyTheDevelopersButtonWritesThePicturesOfTheStylesShown) {
  const Ref<UIHairFreeCut> panel =
      GameUI::ShowUI(UIPanelEnum::UI_HairFreeCut, Args(std::string(UIHairFreeCut::kExport))).As<UIHairFreeCut>();
  StepSeconds(3);
  ASSERT_TRUE(panel->Book().node().ActiveSelf()) << "hair never cut opens the book";
  // Taken before the save, this shows that the files found below come from SaveStylePictures() and
  // not from opening the book.
  EXPECT_FALSE(DataFolder::Get().Exists(HairSample::PathOf(1))) << "the book writes none of itself";
  panel->SaveStylePictures();
  StepSeconds(1.5);
  for (const int shown : {1, 2, 3, 4}) {
    const std::optional<std::string> bytes = DataFolder::Get().Read(HairSample::PathOf(shown));
    ASSERT_TRUE(bytes) << shown;
    const std::optional<Pixels> picture = DecodePng(*bytes);
    ASSERT_TRUE(picture) << shown;
    EXPECT_EQ(picture->width, UIHairFreeCut::kStylePicturePixels);
    EXPECT_EQ(picture->At(picture->width / 2, picture->height / 2).a, 255) << "the face is drawn in it";
  }
  EXPECT_FALSE(DataFolder::Get().Exists(HairSample::PathOf(5))) << "the next spread is not open";
}

using HeadWearShowcase = StylingStage;

TEST_F(HeadWearShowcase, OffersEveryHeadWearPictureOnceAndSavesNone) {
  std::vector<std::string> pictures, offered;
  for (const ClothesPartType part : {ClothesPartType::hdj, ClothesPartType::hat, ClothesPartType::wg}) {
    for (const ClothesSkinData& skin : MakeCharaDontDestroy::ItemsOf(part)) pictures.push_back(skin.imgName);
  }
  Node& showcase = *MyGlobal::activeRoom_Tf()->FindDeep("HeadWearShowcase");
  for (const Ref<TouShi>& goods : showcase.GetAllBelow<TouShi>()) {
    offered.push_back(goods->toushiName);
    EXPECT_FALSE(goods->saveEntity().canBeSaved);
  }
  // Comparing the lists whole checks order and number as well: a picture missing, offered twice or
  // out of turn fails.
  EXPECT_EQ(offered, pictures);
}

}  // namespace
}  // namespace tt
