/*
 * Drives a HairBook built from bare nodes by its arrows, its dragged corners and its style
 * buttons. The fixture makes the node tree, hands the book its references and only then calls
 * SetUp. The page-turning tests send input, step the clock until the page has settled and read
 * PageIndex and the content on the right base. The index counts from 0 but the content names count
 * from 1, so index 0 shows right1.
 */
#include "game/styling/hair_book.h"

#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "game/styling/free_cut_tools.h"
#include "support/support.h"

namespace tt {
namespace {

/// A book in a world without cameras, where a screen point is a point of the book: its spine's foot at (0, -400), a
/// corner to drag at either bottom end, and the six pages of styles with their two buttons each.
class StyleBook : public testing::Test {
 protected:
  StyleBook() {
    Node& root = Node::Create("book");
    // Makes one node from a slash-separated path. The parent is looked up, not made, so it has to
    // be added first: r2l comes ahead of r2l/front in the list below.
    const auto add = [&](std::string_view path, Vec2 at = Vec2(0)) -> Node& {
      Node* parent = &root;
      const size_t slash = path.rfind('/');
      if (slash != std::string_view::npos) parent = &root.Child(path.substr(0, slash));
      Node& made = Node::Create(std::string(path.substr(slash == std::string_view::npos ? 0 : slash + 1)), *parent);
      made.SetLocalPosition({at, 0});
      return made;
    };
    for (const std::string_view page :
         {"left", "right", "r2l", "r2l/front", "r2l/back", "l2r", "l2r/front", "l2r/back", "contents"})
      add(page);
    for (const std::string_view side : {"left", "right"}) {
      for (int spread = 1; spread <= 3; ++spread) {
        Node& content = add(fmt::format("contents/{}{}", side, spread));
        for (const char* name : {"first", "second"}) Node::Create(name, content).Add<Button>();
      }
    }
    for (const auto& [name, at] :
         {std::pair{"leftCorner", Vec2(-600, -335)}, std::pair{"rightCorner", Vec2(600, -335)}})
      add(name, at).Add<UiRect>().SetSizeOffset(Vec2(150));
    for (const char* name : {"btnPrev", "btnNext"}) add(name).Add<Button>();
    book = root.Add<HairBook>();
    book->leftCorner = root.Child("leftCorner");
    book->rightCorner = root.Child("rightCorner");
    book->r2l = root.Child("r2l");
    book->r2lFront = root.Child("r2l/front");
    book->r2lBack = root.Child("r2l/back");
    book->l2r_ = root.Child("l2r");
    book->l2rFront = root.Child("l2r/front");
    book->l2rBack = root.Child("l2r/back");
    book->btnPrev = root.Child("btnPrev");
    book->btnNext = root.Child("btnNext");
    book->leftBase = root.Child("left");
    book->rightBase = root.Child("right");
    book->contentBase = root.Child("contents");
    book->SetUp();
  }

  /// A finger on the page, at this angle about the spine.
  static PointerEvent At(float degrees, int finger = 0) {
    PointerEvent event;
    event.pointerId = finger;
    // The point lies on a circle of radius 500 around the spine's foot, so only the angle varies:
    // 0 degrees is out to the right and 90 is straight up, at (0, 100).
    event.position = Vec2(0, -400) + 500.f * Vec2(std::cos(Radians(degrees)), std::sin(Radians(degrees)));
    return event;
  }
  // Plays a whole drag with one finger: the press lands on the right corner, the release comes at
  // the angle of the drag, and 0.4 seconds let the page turn over or fall back.
  void DragRightCornerTo(float degrees) {
    PointerEvent press;
    press.position = {600, -335};
    book->OnPointerDown(press);
    book->OnDrag(At(degrees));
    book->OnPointerUp(At(degrees));
    StepSeconds(0.4);
  }
  /// What the right page shows.
  std::string RightPage() { return book->rightBase->Child(0).Name(); }

  Ref<HairBook> book;
};

TEST_F(StyleBook, TheArrowsTurnRoundTheBookAndWaitForThePageToSettle) {
  EXPECT_EQ(RightPage(), "right1");
  // One back from spread 0 wraps to the last, index 2. The index moves at once, before the page
  // has turned.
  book->TurnByButton(-1);
  EXPECT_EQ(book->PageIndex(), 2);
  book->TurnByButton(-1);
  EXPECT_EQ(book->PageIndex(), 2) << "a page still turning";
  StepSeconds(1.1);
  EXPECT_EQ(RightPage(), "right3");
  book->TurnByButton(1);
  StepSeconds(1.1);
  EXPECT_EQ(book->PageIndex(), 0);
  EXPECT_EQ(RightPage(), "right1");
}

TEST_F(StyleBook, ACornerLetGoShortOfFortyDegreesFallsBack) {
  DragRightCornerTo(39);
  EXPECT_EQ(book->PageIndex(), 0);
  EXPECT_EQ(RightPage(), "right1");
  DragRightCornerTo(41);
  EXPECT_EQ(book->PageIndex(), 1);
  EXPECT_EQ(RightPage(), "right2");
  EXPECT_FALSE(book->r2l->ActiveSelf()) << "the turning page is put away";
}

TEST_F(StyleBook, OnlyAFingerOnACornerTurnsAPage) {
  PointerEvent elsewhere;
  elsewhere.position = {0, 0};
  book->OnPointerDown(elsewhere);
  book->OnDrag(At(90));
  book->OnPointerUp(At(90));
  StepSeconds(0.4);
  EXPECT_EQ(book->PageIndex(), 0);
  // A second finger neither drags the page nor lets it go.
  PointerEvent press;
  press.position = {600, -335};
  book->OnPointerDown(press);
  book->OnDrag(At(100));
  book->OnPointerUp(At(170, 1));
  EXPECT_FALSE(book->IsIdle());
  // The final index of 1 counts the release alone, so this arrow press during a drag is ignored.
  book->TurnByButton(1);
  book->OnPointerUp(At(100));
  StepSeconds(0.4);
  EXPECT_EQ(book->PageIndex(), 1);
}

TEST_F(StyleBook, AStyleChosenClosesTheBookAndNamesItsCut) {
  std::vector<std::string> chosen;
  UIHairFreeCutData::OnHairSampleChosed().Add(Forever(), [&](const std::string& id) { chosen.push_back(id); });
  book->Show(true);
  // Two styles to a page in reading order put 1 and 2 on left1, 3 and 4 on right1, 5 and 6 on
  // left2, so right2 begins with 7.
  book->node().Child("contents/right2/first").Require<Button>().onClick();
  EXPECT_EQ(chosen, std::vector<std::string>{"7"});
  EXPECT_FALSE(book->node().ActiveSelf());
  // The listener writes into a local vector, so it has to be removed before the test returns.
  UIHairFreeCutData::OnHairSampleChosed().RemoveAll(Forever());
}

}  // namespace
}  // namespace tt
