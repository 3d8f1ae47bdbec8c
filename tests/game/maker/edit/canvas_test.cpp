/*
 * Runs the character maker's edit canvas against real skeletons and content, then checks a few of
 * its helpers alone. The fixture sets up a character, makes it the controller's current one and
 * instantiates the canvas; Open gives it a figure and slides the panel in. From there a tap goes
 * through tab, sub-tab and item button to the character's look, its rig and the marks on the
 * buttons. Lists and palettes fill over several frames, so most steps settle for a second, while
 * the tests about filling click directly and count frames. The last tests need no canvas and build
 * their own nodes or data.
 */
#include <fmt/ranges.h>

#include <set>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/maker/edit/color_list.h"
#include "game/maker/edit/item_btn.h"
#include "game/maker/edit/make_type_btn_panel.h"
#include "game/maker/edit/maker_ui.h"
#include "game/maker/edit/maker_widgets.h"
#include "game/maker/edit/part_list.h"
#include "game/maker/edit/part_rules.h"
#include "game/maker/edit/skin_icon.h"
#include "game/maker/hair_colors.h"
#include "game/maker/make_chara_ctrl.h"
#include "game/maker/make_character.h"
#include "game/touch/scene_property.h"
#include "support/panel_stage.h"
#include "support/support.h"

namespace tt {
namespace {

using enum ClothesPartType;
using Keys = std::set<std::string>;

/// The canvas as the maker shows it, slid in over a character of the given figure.
class MakerCanvas : public PanelStage {
 protected:
  // The order matters: the character needs its view with both rigs, and the controller needs its
  // current character and random button, before the edit canvas is instantiated and its components
  // wake.
  void SetUp() override {
    PanelStage::SetUp();
    Node& view = Node::Create("view");
    Node& figures = Node::Create("Ren", view);
    // One skeleton for each rig, so a change of figure has another to switch to.
    for (const auto& [name, rig] :
         {std::pair("MakeSpine", MakerUi::kGrownRig), std::pair("MakeBaby", MakerUi::kBabyRig)}) {
      Node::Create(std::string(name), figures).Add<Skeleton>().SetData(SkeletonData::Load(std::string(rig)));
    }
    Node& slot = Node::Create("MakeCharacter_0", canvas);
    slot.Add<UiRect>();
    maker = slot.Add<MakeCharacter>();
    maker->SetDefaultView(view);
    MakeCharaCtrl& ctrl = MakeCharaCtrl::Instance();
    ctrl.curRole = maker;
    // The lists grow their buttons in while the maker's random button is up, as it is while she edits.
    ctrl.RandomMakeCharBtn = Node::Create("random", canvas).Add<Button>();
    edit = Instantiate("general/maker/MakerEditCanvas", canvas);
    panel = edit->Require<MakeTypeBtnPanel>();
  }

  // Drops the earlier look first, so a test can open one figure after another on the same canvas
  // without clothes carrying over.
  void Open(std::string_view figureCode) {
    maker->DropLook();
    maker->SetRenData(true, figureCode, figureCode);
    MakeCharaCtrl::Instance().InitData();
    panel->OnSlidIn();
    Settle();
  }
  // Read through the maker each time, since changing between grown and baby figures changes the
  // current skeleton.
  Skeleton& Rig() { return *maker->CurAnim; }
  static void Settle() { StepSeconds(1); }
  MakeCharaData& Look() { return *maker->CurMakeData; }

  // Waits after the click so that lists and animations can finish. A test that needs the state in
  // between clicks the button itself.
  static void Tap(Node& node) {
    node.Require<Button>().Click();
    Settle();
  }
  void Tab(MakeType category) { Tap(panel->TabOf(category)->node()); }
  void SubTab(ClothesPartType part) { Tap(panel->GetTypeItemBtn(part)->node()); }
  ActivateScrollRect& List(ClothesPartType part) { return *panel->ListOf(part); }
  // The button has to be built already, so the list must have been opened and given time to fill.
  ItemBtn& Item(ClothesPartType part, std::string_view key) {
    return List(part).CurContent->node().Child(key).Require<ItemBtn>();
  }
  // The palette sits beside its list under the same parent and is named after the part, as in
  // "hair_front_Color".
  ColorScrollView& Palette(ClothesPartType part) {
    return List(part).node().Parent()->Child(EnumName(part) + "_Color").Require<ColorScrollView>();
  }
  /// The buttons that the list shows.
  Keys Shown(ClothesPartType part) {
    Keys shown;
    // Buttons that do not suit the figure may remain as inactive children, and not every child is
    // an item button, so both are checked. ActiveSelf leaves the parents out, which lets this
    // count a list whose tab is closed.
    for (Node* child : List(part).CurContent->node().Children()) {
      if (child->ActiveSelf() && child->Get<ItemBtn>()) shown.insert(child->Name());
    }
    return shown;
  }
  bool SubTabShown(ClothesPartType part) { return panel->GetTypeItemBtn(part)->node().ActiveSelf(); }

  Ref<MakeCharacter> maker;
  Ref<Node> edit;
  Ref<MakeTypeBtnPanel> panel;
};

// The baby's sets are compared exactly, so one stray grown-up item fails them. The other cases
// check a count or a telling key, which leaves room for new content.
TEST_F(MakerCanvas, EachFigureIsOfferedWhatSuitsIt) {
  const Keys babyBrows{"bb_mei1", "bb_mei2"};
  const Keys babyTops{"bb_SY1", "bb_SY2", "bb_SY3", "bb_SY4", "bb_SY5"};
  const struct {
    std::string_view figure;
    MakeType tab;
    ClothesPartType part;
    std::function<bool(const Keys&)> fits;
  } kCases[] = {
      {Figure::kBaby, MakeType::Five, eyebrow, [&](const Keys& keys) { return keys == babyBrows; }},
      {Figure::kAdult, MakeType::Five, eyebrow, [&](const Keys& keys) { return keys.size() == 8; }},
      {Figure::kBaby, MakeType::Clothes, jacket, [&](const Keys& keys) { return keys == babyTops; }},
      {Figure::kChild, MakeType::Clothes, jacket,
       [&](const Keys& keys) { return keys.contains("shangyi1") && !keys.contains("bb_SY1"); }},
      {Figure::kBaby, MakeType::Head, hat, [&](const Keys& keys) { return keys.contains("maozi1"); }},
  };
  // All cases share one canvas, so going from baby to adult and back also shows that the lists are
  // filtered anew for each figure.
  for (const auto& each : kCases) {
    Open(each.figure);
    Tab(each.tab);
    SubTab(each.part);
    const Keys shown = Shown(each.part);
    EXPECT_TRUE(each.fits(shown)) << EnumName(each.part) << " for figure " << each.figure << ": "
                                  << fmt::format("{}", fmt::join(shown, " "));
  }
}

TEST_F(MakerCanvas, AHairStyleThenAColourDyeHerAndTheListsIcons) {
  Open(Figure::kAdult);
  // No tab is tapped before this, because the canvas opens with the front hair list showing.
  Tap(Item(hair_front, "qianfa6").node());
  EXPECT_EQ(Look().SkinOf(hair_front), "qianfa/qianfa6");
  ASSERT_TRUE(Palette(hair_front).node().ActiveInHierarchy());

  Tap(Palette(hair_front).ChildObjs.GetOr("Color_16")->node());
  // The first colour of the pair is the top of the hair's gradient and also the tint of the icons.
  const Color blue = MakerUi::HairColors("Color_16").first;
  EXPECT_EQ(Look().curMakeCharaColorData.CurBangsColorKeyName, "Color_16");
  EXPECT_EQ(Rig().GetSlot("qianfa").Shown()->material->GetColor("_GradientColor"), blue);
  // Only qianfa6 is worn; the other two show that the dye reaches the rest of the list.
  for (const std::string_view key : {"qianfa1", "qianfa6", "qianfa13"}) {
    const Ref<SpriteRenderer> picture = Item(hair_front, key).node().GetBelow<SpriteRenderer>();
    ASSERT_TRUE(picture) << key;
    EXPECT_EQ(picture->color, blue) << key;
  }
}

TEST_F(MakerCanvas, EveryHairColourStandsOutOnItsCardAndADarkOneGivesThePaleGroundBack) {
  Open(Figure::kAdult);
  Tap(Item(hair_front, "qianfa6").node());
  const Graphic& card = Item(hair_front, "qianfa1").node().Require<Graphic>();
  // A copy, because card refers to the live graphic, whose colour changes with the swatches below.
  const Color paleGround = card.color;
  for (size_t swatch = 0; swatch < HairColorConfig::Instance().configs.size(); ++swatch) {
    const std::string key = fmt::format("Color_{}", swatch);
    Tap(Palette(hair_front).ChildObjs.GetOr(key)->node());
    const auto [top, bottom] = MakerUi::HairColors(key);
    // Both ends of the gradient must keep their distance, as a card could suit the top of the hair
    // and still swallow its tips.
    EXPECT_GE(MakerUi::ColourDistance(top, card.color), MakerUi::kCardGroundApart) << key;
    EXPECT_GE(MakerUi::ColourDistance(bottom, card.color), MakerUi::kCardGroundApart) << key;
  }
  // The loop ends on the last swatch, so this is a real change back and shows that the ground is
  // not left altered.
  Tap(Palette(hair_front).ChildObjs.GetOr("Color_0")->node());
  EXPECT_EQ(card.color, paleGround);
}

TEST_F(MakerCanvas, ASuitTakesOffJacketAndPants) {
  Open(Figure::kAdult);
  Tab(MakeType::Clothes);
  SubTab(jacket);
  // The jacket goes on first so that the suit has something to take off.
  Tap(Item(jacket, "shangyi2").node());
  SubTab(suit);
  Tap(Item(suit, "LY3").node());
  EXPECT_EQ(Look().SkinOf(suit), "lianyi/LY3");
  EXPECT_EQ(Look().SkinOf(jacket), "");
  EXPECT_EQ(Look().SkinOf(pants), "");
}

TEST_F(MakerCanvas, AHatGoesOnAndTheTakeOffButtonTakesItOffLeavingNothingLit) {
  Open(Figure::kAdult);
  Tab(MakeType::Head);
  ItemBtn& hat1 = Item(hat, "maozi1");
  Tap(hat1.node());
  EXPECT_EQ(Look().SkinOf(hat), "maozi1");
  EXPECT_TRUE(hat1.IsSelected());

  Tap(*List(hat).resetBtn);
  EXPECT_EQ(Look().SkinOf(hat), "");
  // Looks at every child, not just the hat taken off, so a light left on any other button is
  // caught. A child without a "Selected" node counts as unlit.
  for (Node* child : List(hat).CurContent->node().Children()) {
    const Ref<Node> lit = child->Find("Selected");
    EXPECT_FALSE(lit && lit->ActiveSelf()) << child->Name();
  }
}

TEST_F(MakerCanvas, AFigureButtonBringsTheSubTabsOfThatFigure) {
  Open(Figure::kAdult);
  Tab(MakeType::Body);
  // What the adult has and the baby lacks. The child falls between the two: no limb or mustache,
  // but back hair.
  const ClothesPartType grownOnly[] = {limb, hair_back, nose, mustache, socks, mouthMask, bag, necklace, glasses, paws};
  for (const ClothesPartType part : grownOnly) EXPECT_TRUE(SubTabShown(part)) << EnumName(part);
  EXPECT_FALSE(SubTabShown(bbznk));

  Tap(Item(figure, Figure::kBaby).node());
  EXPECT_TRUE(Look().IsBaby());
  // The skin is looked up on the current rig, which shows that the skeleton changed along with the
  // figure code.
  EXPECT_TRUE(Rig().HasSkin("fuse1"));
  for (const ClothesPartType part : grownOnly) EXPECT_FALSE(SubTabShown(part)) << EnumName(part);
  EXPECT_TRUE(SubTabShown(bbznk));
  // Her rig has no jewellery and no suit characters' clothes.
  EXPECT_FALSE(panel->TabOf(MakeType::Accessory)->node().ActiveSelf());
  EXPECT_FALSE(panel->TabOf(MakeType::CharaSuit)->node().ActiveSelf());
  Tab(MakeType::Five);
  EXPECT_FALSE(SubTabShown(eyelash));

  // The figure buttons are on the Body tab, and the eyelash check above left another one open.
  Tab(MakeType::Body);
  Tap(Item(figure, Figure::kChild).node());
  EXPECT_TRUE(Look().IsChild());
  for (const ClothesPartType part : {limb, mustache, bbznk}) EXPECT_FALSE(SubTabShown(part)) << EnumName(part);
  EXPECT_TRUE(SubTabShown(hair_back));
  EXPECT_TRUE(panel->TabOf(MakeType::CharaSuit)->node().ActiveSelf());
}

TEST_F(MakerCanvas, TheTabsWithoutSubTabsShowTheirListAndTheDesignedClothesAreOffered) {
  Open(Figure::kAdult);
  EXPECT_TRUE(panel->TabOf(MakeType::DiyClothes)->node().ActiveSelf());

  Tab(MakeType::CharaSuit);
  EXPECT_FALSE(panel->PanelOf(MakeType::Hair)->ActiveSelf());
  EXPECT_GE(Shown(charaSuit).size(), 6u);
  // The cast gives an empty Ref for a plain item button, so the assertion also checks which kind
  // of button the list made.
  const Ref<CharaSuitItemBtn> princess = Ref(Item(charaSuit, "gongzhu1")).As<CharaSuitItemBtn>();
  ASSERT_TRUE(princess) << "a suit character has a button of her own";
  EXPECT_EQ(princess->CharaSuitName, "gongzhu1");
  Tap(princess->node());
  // One tap on a suit character dresses several parts at once, here the suit and the hat.
  EXPECT_EQ(Look().SkinOf(suit), "lianyi/LY2");
  EXPECT_EQ(Look().SkinOf(hat), "maozi4");
  EXPECT_TRUE(princess->IsSelected());

  Tab(MakeType::Accessory);
  EXPECT_TRUE(panel->PanelOf(MakeType::Accessory)->ActiveSelf());
  EXPECT_TRUE(List(earrings).node().ActiveInHierarchy());
  Tap(Item(earrings, "erhuan2").node());
  EXPECT_EQ(Look().SkinOf(earrings), "erhuan/2");
}

TEST_F(MakerCanvas, ANewItemsDotGoesOutOnceItIsWorn) {
  MyDataInfo& player = SaveManager::DataInfo();
  // Newness is kept at three levels: the item's state, a count for its sub-tab and a count for its
  // tab. All three are set before the canvas opens and reads them.
  player.MakeCharaItemState[hat]["maozi3"] = ItemState::New;
  player.TypeItemBtnState[hat] = 1;
  player.MakeTypeBtnState[MakeType::Head] = 1;
  Open(Figure::kAdult);
  panel->SwitchBaby();
  MakeTypeBtn& head = *panel->TabOf(MakeType::Head);
  EXPECT_TRUE(head.ShowsNew());

  Tab(MakeType::Head);
  // Opening the tab clears only the tab's own mark. The item keeps its dot until it is worn, and
  // that also brings the sub-tab's count to 0.
  EXPECT_FALSE(head.ShowsNew());
  EXPECT_EQ(player.MakeTypeBtnState.GetOr(MakeType::Head), 0);
  ItemBtn& marked = Item(hat, "maozi3");
  EXPECT_TRUE(marked.ShowsNew());
  EXPECT_FALSE(Item(hat, "maozi1").ShowsNew());

  Tap(marked.node());
  EXPECT_FALSE(marked.ShowsNew());
  EXPECT_EQ(player.MakeCharaItemState[hat]["maozi3"], ItemState::Get);
  EXPECT_EQ(player.TypeItemBtnState.GetOr(hat), 0);
}

TEST_F(MakerCanvas, AListBuildsAFewButtonsAFrameAndFinishesThoughHiddenMidway) {
  Open(Figure::kAdult);
  Tab(MakeType::Clothes);
  SubTab(suit);
  const int suits = static_cast<int>(Shown(suit).size());
  ASSERT_GT(suits, ActivateScrollRect::kButtonsPerFrame);

  // Clicked without settling, so the list is still filling when the frames are counted.
  panel->GetTypeItemBtn(shoe)->node().Require<Button>().Click();
  ActivateScrollRect& shoes = List(shoe);
  const auto made = [&] { return shoes.CurContent->node().ChildCount(); };
  StepFrames(2);
  const int before = made();
  // Exactly one frame between the two counts, so their difference is what a single frame built.
  StepFrames(1);
  EXPECT_LE(made() - before, ActivateScrollRect::kButtonsPerFrame);
  // If the list were already done, hiding it below would not interrupt anything.
  ASSERT_FALSE(shoes.IsBuilt());
  // Hidden before it is done, and shown again.
  shoes.node().SetActive(false);
  StepSeconds(0.5);
  shoes.node().SetActive(true);
  Settle();
  EXPECT_TRUE(shoes.IsBuilt());
  EXPECT_EQ(Shown(shoe).size(), 11u);
}

TEST_F(MakerCanvas, AFillingPaletteKeepsTapsOutUntilItIsFull) {
  Open(Figure::kAdult);
  Tab(MakeType::Five);
  panel->GetTypeItemBtn(eyelash)->node().Require<Button>().Click();
  StepFrames(1);
  // While the palette fills, InitDone is false and item clicks are dropped, so the lash clicked
  // next is not worn.
  ASSERT_FALSE(MakeCharaCtrl::Instance().InitDone);
  ItemBtn& lash = Item(eyelash, "jiemao4");
  lash.Click();
  EXPECT_NE(Look().SkinOf(eyelash), "jiemao/jiemao4");
  // Closed before it is full, it still lets the maker go on.
  Palette(eyelash).ShowScaleSelf(false);
  // Closing the palette must still set InitDone, or every later tap would be ignored.
  StepSeconds(1);
  EXPECT_TRUE(MakeCharaCtrl::Instance().InitDone);
  Tap(lash.node());
  EXPECT_EQ(Look().SkinOf(eyelash), "jiemao/jiemao4");
}

TEST_F(MakerCanvas, EveryOtherPartTapPlaysADressUpMotion) {
  Open(Figure::kAdult);
  Tab(MakeType::Clothes);
  SubTab(jacket);
  std::vector<bool> played;
  for (const std::string_view key : {"shangyi1", "shangyi2", "shangyi3"}) {
    // Back to the idle loop before each tap, so another animation name can only come from that
    // tap. It is read before settling, while the motion is still running.
    Rig().Loop("daiji/moren1");
    Item(jacket, key).Click();
    played.push_back(std::string(Rig().CurrentName()) != "daiji/moren1");
    Settle();
  }
  EXPECT_EQ(played, (std::vector<bool>{true, false, true}));
}

// Eye colours of one shape share a button, keyed by the last of them: 7 and 10 both give yanzhu10,
// and 11 gives yanzhu15. For the baby the key also has another prefix than the skin, so yanzhu19
// gives bb_yan20.
TEST(PartRules, TheWornEyeIsMarkedByTheLastColourOfItsShape) {
  const struct {
    std::string_view figure, eyeSkin, key;
  } kCases[] = {{Figure::kAdult, "yanzhu/yanzhu7", "yanzhu10"},
                {Figure::kAdult, "yanzhu/yanzhu10", "yanzhu10"},
                {Figure::kAdult, "yanzhu/yanzhu11", "yanzhu15"},
                {Figure::kBaby, "yan/yanzhu19", "bb_yan20"}};
  for (const auto& each : kCases) {
    MakeCharaData look({}, each.figure);
    look.SkinDict[eye] = each.eyeSkin;
    EXPECT_EQ(PartRules::WornKey(look, eye), each.key) << each.eyeSkin;
  }
}

TEST(CustomGradient, ColoursRunAlongItsAxisAndAFlatShapeKeepsItsColours) {
  const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
  // Corners run top left, top right, bottom right, bottom left. So 0 and 1 share the top edge, and
  // 0 and 3 the left one.
  const auto quad = [](float height) {
    return std::array<Vertex, 4>{Vertex{{0, height}}, Vertex{{1, height}}, Vertex{{1, 0}}, Vertex{{0, 0}}};
  };
  std::array<Vertex, 4> upright = quad(1);
  // With false the first colour is at the top and the second at the bottom; with true they run
  // from left to right.
  CustomGradient::Colorize(upright, red, blue, false);
  EXPECT_EQ(upright[0].color, Premultiplied(red));
  EXPECT_EQ(upright[1].color, Premultiplied(red));
  EXPECT_EQ(upright[2].color, Premultiplied(blue));

  std::array<Vertex, 4> across = quad(1);
  CustomGradient::Colorize(across, red, blue, true);
  EXPECT_EQ(across[0].color, Premultiplied(red));
  EXPECT_EQ(across[3].color, Premultiplied(red));
  EXPECT_EQ(across[1].color, Premultiplied(blue));

  // Without height there is no span to spread the colours over, so the vertices stay white.
  std::array<Vertex, 4> flat = quad(0);
  CustomGradient::Colorize(flat, red, blue, false);
  for (const Vertex& vertex : flat) EXPECT_EQ(vertex.color, Rgba(255, 255, 255, 255));
}

TEST(CameraWidget, ANarrowScreenSeesTheDesignsWholeWidthAndAWideOneWidensItsRectangle) {
  Camera& camera = Node::Create("camera").Add<Camera>();
  CameraWidget& widget = Node::Create("canvas").Add<CameraWidget>();
  Node& board = Node::Create("board", widget.node());
  widget.ScaleThingList = {board};
  struct Case {
    Vec2 screen;
    Rect safeArea;
    float size;
    Vec2 rectSize;
    float boardHeight;
  };
  // At 1440 by 1080 the design's 1920 width needs a height of 1440, so the size grows from 5.4 to
  // 5.4 * 1440 / 1080 = 7.2. The second screen keeps 5.4 and takes the 2040 width of its safe
  // area.
  for (const Case& each : {Case{{1440, 1080}, Rect({0, 0}, {1440, 1080}), 7.2f, {1920, 1440}, 1.5f},
                           Case{{2160, 1080}, Rect({60, 0}, {2100, 1080}), 5.4f, {2040, 1080}, 1},
                           Case{{1920, 1080}, Rect({0, 0}, {1920, 1080}), 5.4f, {2040, 1080}, 1}}) {
    // Camera and board are reset for each case but the widget's rectangle is not, so the last case
    // still expects the 2040 width that the one before it left.
    camera.size = CameraWidget::kDesignSize;
    board.SetLocalScale(Vec3(1));
    widget.Fit(camera, each.screen, each.safeArea);
    EXPECT_NEAR(camera.size, each.size, 1e-4f) << each.screen.x;
    EXPECT_NEAR(widget.rect().Size().x, each.rectSize.x, 0.01f) << each.screen.x;
    EXPECT_NEAR(widget.rect().Size().y, each.rectSize.y, 0.01f) << each.screen.x;
    EXPECT_EQ(board.LocalScale().y, each.boardHeight) << each.screen.x;
  }
  // Fitted to the narrow screen again, so the size is 7.2 and not already the design size when the
  // widget is switched off.
  widget.Fit(camera, {1440, 1080}, Rect({0, 0}, {1440, 1080}));
  widget.node().SetActive(false);
  EXPECT_EQ(camera.size, CameraWidget::kDesignSize) << "leaving gives the camera back its size";
}

TEST(PositionFollowing, StandsBesideItsTargetAndGrowsInAfterAPause) {
  Node& target = Node::Create("target");
  PositionFollowing& follower = Node::Create("follower").Add<PositionFollowing>();
  follower.FollowingTarget = target;
  follower.AddPos = {0.5f, 0, 0};
  // Starts with no width or height, so growing in can be seen from nothing.
  follower.node().SetLocalScale({0, 0, 1});
  target.SetPosition({2, 1, 0});
  StepFrames(1);
  EXPECT_EQ(follower.node().Position(), Vec3(2.5f, 1, 0));
  follower.ShowFunc(1);
  // Stops 0.02 seconds short of the delay. The next 0.42 seconds end 0.4 into the growth, where it
  // overshoots to 1.05, and a further 0.1 brings it to rest at 1.
  StepSeconds(PositionFollowing::kShowDelay - 0.02f);
  EXPECT_NEAR(follower.node().LocalScale().x, 0, 0.01f) << "it waits first";
  StepSeconds(0.42f);
  EXPECT_NEAR(follower.node().LocalScale().x, 1.05f, 0.01f);
  StepSeconds(0.1f);
  EXPECT_NEAR(follower.node().LocalScale().x, 1, 0.01f);
  // Switching it off puts the scale back to 0, so the next showing can grow in again.
  follower.node().SetActive(false);
  EXPECT_EQ(follower.node().LocalScale().x, 0);
}

TEST(SetCamera, GivesItsCanvasTheMainCamera) {
  // The camera comes first, so it can be found when SetCamera is added to the panel.
  Node::Create("Main Camera").Add<Camera>();
  Node& panel = Node::Create("panel");
  Canvas& canvas = panel.Add<Canvas>();
  panel.Add<SetCamera>();
  // Without this, two empty references could compare equal below.
  ASSERT_TRUE(SceneProperty::MainCam());
  EXPECT_EQ(canvas.camera, SceneProperty::MainCam());
}

}  // namespace
}  // namespace tt
