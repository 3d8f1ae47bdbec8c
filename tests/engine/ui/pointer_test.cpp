/*
 * Plays fingers and typed keys on panels and colliders, and checks which clicks, values and texts
 * come of them. Touch points are counted in canvas pixels from the middle of the screen. A press
 * lasts until its Release, so moves and changes made in between act on a held finger, and a drag
 * without a release leaves the finger down for the next steps. The clicks of the helpers' buttons
 * run into one counter that is not reset within a test, so each expected number includes the
 * clicks before it.
 */
#include <gmock/gmock.h>

#include "engine/device/keyboard.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "support/panel_stage.h"

namespace tt {
namespace {

class Pointer : public PanelStage {
 protected:
  // Each call shows one more button on the same spot, so a second call covers the first.
  Button& ShowButton() {
    Button& button = Show(R"({"components": [{"type": "UiRect", "size": 200}, {"type": "Image"}, {"type": "Button"}]})")
                         .Require<Button>();
    button.onClick.Add(&button, [this] { ++clicks; });
    return button;
  }

  /// 400 wide, over 1400 of content that is one big button.
  ScrollView& ShowList() {
    // The row hangs by its left edge from the list's left edge, so its anchored x runs from 0 at
    // the start to 400 - 1400 = -1000 at the end.
    Show(R"({"name": "list", "components": [{"type": "UiRect", "size": 400}, {"type": "ScrollView", "content": "row"}],
      "children": [{"name": "row", "components": [{"type": "Image"}, {"type": "Button"},
        {"type": "UiRect", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5], "size": [1400, 400]}]}]})");
    At<Button>("list/row").onClick.Add(canvas.get(), [this] { ++clicks; });
    return At<ScrollView>("list");
  }

  int clicks = 0;
};

TEST_F(Pointer, AClickIsOneFingerDownAndUpOnTheFrontButton) {
  ShowButton().onClick.Add(canvas.get(), [] { ADD_FAILURE() << "the covered button was clicked"; });
  Button& button = ShowButton();
  // The button reaches 100 to each side, so 80 is still on it and the later 300 is off.
  Drag({0, 0}, {80, 0});
  Release();
  EXPECT_EQ(clicks, 1) << "a wobbly finger still clicks";

  Drag({0, 0}, {300, 0});
  Release();
  EXPECT_EQ(clicks, 1) << "sliding off takes it back";

  // The second finger comes and goes while the first still holds the button. The two together add
  // one click, not two.
  Press({0, 0}, 0);
  Press({20, 0}, 1);
  Release(1);
  Release(0);
  EXPECT_EQ(clicks, 2);

  button.interactable = false;
  Tap({0, 0});
  EXPECT_EQ(clicks, 2);
}

TEST_F(Pointer, AStillFingerClicksTheButtonThatMovedFromUnderIt) {
  Button& button = ShowButton();
  Press({0, 0});
  button.node().SetLocalPosition(Vec3(400, 0, 0));  // a popping panel grows its buttons outward
  Release();
  EXPECT_EQ(clicks, 1);

  Press({0, 0});
  button.node().SetLocalPosition(Vec3(0));
  button.node().SetActive(false);
  Release();
  EXPECT_EQ(clicks, 1) << "a button put away under the finger is not clicked";
}

TEST_F(Pointer, SwitchingOffEndsPressesWithoutAClick) {
  Button& button = ShowButton();
  // The switch-off comes from inside the handling of the press itself, the most awkward moment for
  // it.
  button.node().Add<PointerTrigger>().onDown.Add(&button, [] { EventSystem::Instance().SetEnabled(false); });
  Press({0, 0});
  // Events are on again before the finger lifts, so the release does arrive, but the press it
  // would complete has already ended.
  EventSystem::Instance().SetEnabled(true);
  Release();
  EXPECT_EQ(clicks, 0);

  // Otherwise the next tap would switch the events off again.
  button.node().Require<PointerTrigger>().SetEnabled(false);
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, AButtonMayBeDestroyedUnderTheFinger) {
  Button& button = ShowButton();
  Press({0, 0});
  button.node().Destroy();
  // The reference to the button is dead from here on. The move and the release must get by without
  // the node they began on.
  MoveTo({50, 0});
  Release();
  EXPECT_EQ(clicks, 0);
}

TEST_F(Pointer, CollidersHearWhatNoPanelCovers) {
  Node& toy = Node::Create("toy");
  toy.Add<BoxCollider>().size = Vec2(6);
  int toyClicks = 0;
  toy.Add<PointerTrigger>().onClick.Add(&toy, [&] { ++toyClicks; });
  ShowButton();
  Tap({0, 0});
  EXPECT_EQ(toyClicks, 0);
  // The box reaches 3 units, or 300 pixels, from the middle and the button only 100, so 250 meets
  // the toy alone.
  Tap({250, 0});
  EXPECT_EQ(toyClicks, 1);
}

TEST_F(Pointer, AListTakesDragsFromItsButtonsAndCoastsToRest) {
  ScrollView& list = ShowList();
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);

  Drag({150, 0}, {50, 0}, 5);
  // The finger moved 100 of the 1000 pixels that the row can travel.
  EXPECT_NEAR(list.NormalizedPosition().x, 0.1f, 0.001f);
  Release();
  StepSeconds(4);
  EXPECT_EQ(clicks, 1);
  // The rest, over 300 pixels, comes from coasting after the release.
  EXPECT_GT(list.NormalizedPosition().x, 0.4f);

  list.onValueChanged.Add(&list, [] { ADD_FAILURE() << "it has not come to rest"; });
  StepSeconds(1);
}

TEST_F(Pointer, AListStretchesAtItsEndsUnlessClamped) {
  ScrollView& list = ShowList();
  list.SetNormalizedX(1);
  Drag({150, 0}, {-150, 0});
  // A rigid list would follow the finger to -1300. Past its end it gives way by only part of the
  // 300 pixels.
  EXPECT_THAT(list.content->AnchoredPosition().x, testing::AllOf(testing::Lt(-1050), testing::Gt(-1200)));
  Release();
  StepSeconds(1.5);
  EXPECT_NEAR(list.content->AnchoredPosition().x, -1000, 0.01f);

  list.movement = ScrollMovement::Clamped;
  Drag({150, 0}, {-150, 0});
  EXPECT_NEAR(list.content->AnchoredPosition().x, -1000, 0.01f);

  // Off and on again is how something lifted out of a list takes the finger with it.
  list.SetEnabled(false);
  list.SetEnabled(true);
  // The finger from the last drag is still down at -150. Had the list kept hold of it, this move
  // would pull the row 550 pixels back.
  MoveTo({400, 0});
  EXPECT_NEAR(list.content->AnchoredPosition().x, -1000, 0.01f);

  list.content->SetWidth(100);
  StepFrames(2);
  EXPECT_NEAR(list.content->AnchoredPosition().x, 0, 0.01f) << "an emptied list comes back into view";
}

TEST_F(Pointer, ASliderJumpsToATapButNotWhenItsHandleIsTaken) {
  Slider& slider = Show(R"({"components": [{"type": "UiRect", "size": [400, 40]}, {"type": "Image"},
      {"type": "Slider", "handle": "knob", "maxValue": 10}],
    "children": [{"name": "knob", "components": [{"type": "UiRect", "size": 100}, {"type": "Image"}]}]})")
                       .Require<Slider>();
  // The track runs from -200 to 200, so a tap at 100 is three quarters along, or 7.5 of 10.
  Tap({100, 0});
  EXPECT_NEAR(slider.GetValue(), 7.5f, 0.01f);
  EXPECT_NEAR(slider.handle->node().LocalPosition().x, 100, 0.1f);
  // The knob now covers 50 to 150, so 140 takes hold of it off its middle. It moves by the
  // finger's 40 to 60, and 260 of 400 gives 6.5. A jump to the finger would give 7.5.
  Drag({140, 0}, {100, 0});
  EXPECT_NEAR(slider.GetValue(), 6.5f, 0.01f);
  MoveTo({-900, 0});
  EXPECT_EQ(slider.GetValue(), 0);
}

TEST_F(Pointer, ATextFieldTakesWholeCharactersWhileItHasTheFocus) {
  TextInput& input = Show(R"({"components": [{"type": "UiRect", "size": 200}, {"type": "Image"},
      {"type": "TextInput", "label": "words", "characterLimit": 3}],
    "children": [{"name": "words", "components": [{"type": "Label"}]}]})")
                         .Require<TextInput>();
  std::vector<std::string> finished;
  input.onEndEdit.Add(&input, [&](const std::string& text) { finished.push_back(text); });
  // Typed before the field has the focus, so it must leave no trace.
  Keyboard::OnText()("x");
  Tap({0, 0});
  EXPECT_TRUE(Keyboard::IsTextWanted());
  // The line break is dropped and the limit of 3 keeps the first three characters, of which the
  // backspace takes the last whole. In UTF-8 each is three bytes long, so a limit counted in bytes
  // would keep only one.
  Keyboard::OnText()("海\n底小镇");
  Keyboard::OnKey()(Key::Backspace);
  // A tap elsewhere ends the edit, so the letter typed next goes nowhere.
  Tap({500, 0});
  Keyboard::OnText()("x");
  EXPECT_THAT(finished, testing::ElementsAre("海底"));
  EXPECT_EQ(input.Text(), "海底");
  EXPECT_FALSE(Keyboard::IsTextWanted());
}

}  // namespace
}  // namespace tt
