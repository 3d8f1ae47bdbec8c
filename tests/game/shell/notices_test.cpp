/*
 * Shows notices through NoticeUIManager and checks where they stand, how they look and when they
 * go. SetUp asks for one before AppReady is sent; it must be dropped, or it would turn up in the
 * first list of heights.
 */
#include "game/shell/notices.h"

#include <gmock/gmock.h>

#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/events/event_manager.h"
#include "game/shell/localization.h"
#include "support/panel_stage.h"

namespace tt {
namespace {

using testing::ElementsAre;

class Notices : public PanelStage {
 protected:
  void SetUp() override {
    PanelStage::SetUp();
    stack = Show(R"({"components": [{"type": "NoticeUIManager"}]})");
    NoticeUIManager::Show("too early");
    EventManager::Send(EventID::AppReady);
  }

  std::vector<float> Heights() const {
    std::vector<float> heights;
    for (const Node* notice : stack->Children()) heights.push_back(notice->LocalPosition().y);
    return heights;
  }

  Ref<Node> stack;
};

TEST_F(Notices, StackUpThenCloseRanksAndLeave) {
  NoticeUIManager::Show("one");
  StepSeconds(1.6);
  NoticeUIManager::Show("two", "red");
  NoticeUIManager::Show("three", "no colour");
  StepSeconds(0.7);
  EXPECT_THAT(Heights(), ElementsAre(0, -130, -260));
  EXPECT_EQ(stack->Child(1).Require<Image>().color, (Color{1, 0, 0, 1}));
  // An unknown colour name leaves the notice in the default colour, the one that "one" has.
  EXPECT_EQ(stack->Child(2).Require<Image>().color, stack->Child(0).Require<Image>().color);
  EXPECT_FALSE(EventSystem::IsOverPanel({960, 540})) << "a notice must not get in the way of play";

  StepSeconds(0.3);
  NoticeUIManager::Show("four");
  StepSeconds(0.8);
  // The first notice has gone. The second and third have closed up to a step of 90, while the
  // fourth came with two ahead of it and stands at 2 * -130 = -260.
  EXPECT_THAT(Heights(), ElementsAre(0, -90, -260));
  StepSeconds(3);
  EXPECT_THAT(Heights(), ElementsAre());
}

TEST_F(Notices, HoldTheLongestTextOnOneLineInEveryLanguage) {
  for (const SystemLanguage language : EnumValues<SystemLanguage>()) {
    Device::SetLanguage(language);
    NoticeUIManager::Show(LocalizationConfig(language).Get(LocalizationKey::delAccountHint));
    // No time is stepped in this loop, so the notices pile up and the newest is the last child.
    Label& label = stack->Children().back()->Child("msg").Require<Label>();
    EXPECT_EQ(label.rightToLeft, language == SystemLanguage::Arabic);
    EXPECT_LE(label.Layout().size.x, label.rect().Size().x + 1) << label.Text();
    // The text may shrink to fit its line, but must stay above size 26.
    EXPECT_GT(label.Layout().fontSize, 26) << label.Text();
  }
  Device::SetLanguage(SystemLanguage::English);
}

}  // namespace
}  // namespace tt
