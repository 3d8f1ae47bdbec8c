/*
 * Plays the incoming call in the whole game: it rings with heavy buzzes, is answered by pushing a
 * slider to its end, and is hung up with a button. Hanging up fades a white flash, hides the
 * panel, resets it for its next showing and brings up the dressing panel. The fixture opens the
 * call from the room selection and records each vibration.
 */
#include "game/menus/task_call.h"

#include <algorithm>

#include "engine/device/services.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/shell/game_ui.h"
#include "support/whole_game.h"

namespace tt {
namespace {

class TaskCallTest : public WholeGame {
 protected:
  void SetUp() override {
    Go(RoomNameType::SelectRoom);
    // Registered before the panel is shown, so that no buzz of the call can be missed.
    Device::OnVibrate().Add(&hand, [this](Device::Haptic pattern) { felt.push_back(pattern); });
    call = GameUI::ShowUI(UIPanelEnum::UI_TaskCall);
    ASSERT_TRUE(call);
  }
  Node& Part(std::string_view name) const { return *call->node().FindDeep(name); }
  long Buzzes() const { return std::ranges::count(felt, Device::Haptic::HeavyImpact); }
  void Answer() const { Part("jieSlider").Require<Slider>().SetValue(1); }

  Object hand;
  std::vector<Device::Haptic> felt;
  Ref<UIBase> call;
};

TEST_F(TaskCallTest, ItBuzzesHeavilyEverySecondWhileItRingsAndNotOnceAnswered) {
  // The first a second after the content shows, 0.3 s in.
  StepSeconds(1.2);
  EXPECT_EQ(Buzzes(), 0);
  // With the content up at 0.3 s, buzzes fall at 1.3, 2.3 and 3.3 s. None has come by 1.2 s and
  // two by 3.2 s, and answering then has to cancel the third.
  StepSeconds(2);
  EXPECT_EQ(Buzzes(), 2);
  Answer();
  StepSeconds(3);
  EXPECT_EQ(Buzzes(), 2);
}

TEST_F(TaskCallTest, HangingUpFadesAWhiteFlashAndLeavesThePanelRingingForItsNextShowing) {
  StepSeconds(0.5);
  Answer();
  StepSeconds(UI_TaskCall::kCallSeconds + 0.1);
  Button& hangUp = Part("guaduan").Require<Button>();
  ASSERT_TRUE(hangUp.interactable);
  hangUp.onClick();
  Image& white = Part("whiteImage").Require<Image>();
  EXPECT_TRUE(white.node().ActiveSelf());
  EXPECT_FALSE(Part("panel").ActiveSelf());
  StepSeconds(0.5);
  EXPECT_GT(white.color.a, 0.1);
  EXPECT_LT(white.color.a, 0.9);
  // The panel is only hidden, not destroyed, so its parts can still be read below.
  StepUntil([&] { return !call->node().ActiveInHierarchy(); });
  // Reset on hiding: what the next call shows first.
  EXPECT_FALSE(white.node().ActiveSelf());
  EXPECT_FLOAT_EQ(white.color.a, 1);
  EXPECT_TRUE(Part("panel").ActiveSelf());
  EXPECT_TRUE(Part("laidian").ActiveSelf());
  EXPECT_FALSE(Part("jietong").ActiveSelf());
  EXPECT_FLOAT_EQ(Part("jieSlider").Require<Slider>().GetValue(), 0);
  EXPECT_FALSE(hangUp.interactable);
  // And behind the short cover, the dressing.
  StepUntil([] {
    return std::ranges::any_of(GameUI::uiIns_List(), [](const Ref<UIBase>& panel) {
      return panel && panel->panelType == UIPanelEnum::UI_TaskChangeOfClothing && panel->node().ActiveInHierarchy();
    });
  });
}

}  // namespace
}  // namespace tt
