/*
 * Shows and hides panels through GameUI on a test canvas and checks what can be seen, heard and
 * got back. DiaryPanel writes its life into one shared string, which gives the order in which
 * panels were made, shown and parked. PanelManager swaps the content folder for a temporary one
 * with its own panel table, while Alert works on the game's own alert panel. The tests step the
 * time themselves, so a check before a step sees a motion at its start.
 */
#include "game/shell/game_ui.h"

#include <gmock/gmock.h>

#include <fstream>

#include "engine/audio/audio_output.h"
#include "engine/ui/label.h"
#include "game/core/config/config_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/menus/alert_panel.h"
#include "support/panel_stage.h"

namespace tt {
namespace {

/// Writes what happens to it into a diary.
class DiaryPanel : public UIBase {
 public:
  COMPONENT(DiaryPanel, UIBase)

  void InitAll() override {
    Base::InitAll();
    diary += "made ";
  }
  void OnShow(const Args& args) override {
    Base::OnShow(args);
    diary += args.GetOr<std::string>(0, "shown") + " ";
  }
  void Hide() override {
    Base::Hide();
    diary += "parked ";
  }

  // Shared by all instances, so the entries of different panels stand in the order they happened;
  // PanelManager empties it before each test.
  static inline std::string diary;
};

DEFINE_TYPE(DiaryPanel);

class PanelsOnCanvas : public PanelStage {
 protected:
  void SetUp() override {
    PanelStage::SetUp();
    canvas->Add<GameUI>();
    AudioOutput::Played().clear();
  }

  static long Heard(std::string_view sound) {
    return std::ranges::count(AudioOutput::Played(), sound, &PlayedSound::name);
  }
};

/// The phone slides, the mails do not move, the map is no panel and the sign-in has lost its template.
class PanelManager : public PanelsOnCanvas {
 protected:
  void SetUp() override {
    PanelsOnCanvas::SetUp();
    std::filesystem::create_directories(content.Path() / "general/config/binary");
    std::filesystem::create_directory_symlink(realRoot + "/general/sounds", content.Path() / "general/sounds");
    Write("sliding.prefab", R"({"components": [{"type": "DiaryPanel"}], "children": [{"name": "panel", "scale": 2}]})");
    Write("still.prefab", R"({"components": [{"type": "DiaryPanel"}]})");
    Write("other.prefab", "{}");
    // Path and list key come from the attribute, so the table lies where the game looks for it.
    // The folders are made beforehand, since an ofstream creates none.
    const ConfigTableAttribute& table = *ConfigTableAttribute::Named("UIConfig");
    Write(table.loadPath(), "{\"" + table.ListKey() + R"(": [
      {"baseId": 3901, "loadPath": "sliding.prefab", "panelType": "UI_Phone"},
      {"baseId": 3902, "loadPath": "still.prefab", "panelType": "UI_Mails"},
      {"baseId": 3903, "loadPath": "other.prefab", "panelType": "UI_MiniMapPanel"},
      {"baseId": 3904, "loadPath": "lost.prefab", "panelType": "UI_SignInPanel"}]})");
    UseContent(content.Path());
    DiaryPanel::diary.clear();
  }

  void TearDown() override {
    PanelsOnCanvas::TearDown();
    UseContent(realRoot);
  }

  // The root changes before the cache is dropped, so the next table lookup reads the new folder.
  // TearDown needs the same pair, or later tests could still find this table.
  static void UseContent(const std::string& root) {
    Assets::SetRoot(root);
    ConfigManager::CleanCacheConfigTable();
  }
  void Write(const std::string& path, std::string_view text) const { std::ofstream(content.Path() / path) << text; }
  static std::string ReadDiary() { return std::exchange(DiaryPanel::diary, {}); }

  // Taken while the fixture is constructed, before SetUp swaps the root, so TearDown has the old
  // one to go back to.
  const std::string realRoot = Assets::Root();
  TempFolder content;
};

TEST_F(PanelManager, APanelPopsInSlidesOutOnceAndComesBackFromThePool) {
  const Ref<UIBase> phone = GameUI::ShowUI(UIPanelEnum::UI_Phone);
  Node& moving = phone->node().Child("panel");
  EXPECT_EQ(phone->node().Parent(), GameUI::Instance().middlePar);
  // The template's scale is 2; the pop starts at 0.5, before any frame has passed.
  EXPECT_EQ(moving.LocalScale().x, 0.5f);
  StepFrames(3);
  // Three requests to hide must give one sound and one parked entry. The panel already counts as
  // hidden while it still slides.
  GameUI::HideUI(phone);
  GameUI::HideUI(phone);
  phone->OnHide();
  EXPECT_FALSE(GameUI::IsUIShowed(UIPanelEnum::UI_Phone));
  StepFrames(6);
  EXPECT_LT(moving.LocalPosition().y, -500);
  StepSeconds(0.2);
  EXPECT_EQ(ReadDiary(), "made shown parked ");
  EXPECT_EQ(Heard("hideUIWindow"), 1);

  // The pool hands back the same object: there is no second "made", and the scale and place left
  // over from the slide are put right.
  EXPECT_EQ(GameUI::ShowUI(UIPanelEnum::UI_Phone), phone);
  StepSeconds(0.4);
  EXPECT_EQ(ReadDiary(), "shown ");
  EXPECT_EQ(moving.LocalScale().x, 2);
  EXPECT_EQ(moving.LocalPosition().y, 0);
}

TEST_F(PanelManager, OnlyDisallowMultipleKeepsATypeSingle) {
  GameUI::ShowUI(UIPanelEnum::UI_Phone);
  const Ref<UIBase> second = GameUI::ShowUI(UIPanelEnum::UI_Phone);
  GameUI::HideUI(UIPanelEnum::UI_Phone);
  EXPECT_THAT(GameUI::uiIns_List(), testing::ElementsAre(second));

  GameUI::ShowUI(UIPanelEnum::UI_Phone);
  const Ref<UIBase> only = GameUI::ShowUI_DisallowMultiple(UIPanelEnum::UI_Phone);
  EXPECT_THAT(GameUI::uiIns_List(), testing::ElementsAre(only));
  // One sound from hiding by type and two from ShowUI_DisallowMultiple, which clears both open
  // phones: 1 + 2 = 3.
  EXPECT_EQ(Heard("hideUIWindow"), 3);

  SpawnManager::MyDestory(only->node(), true);
  EXPECT_FALSE(GameUI::IsUIShowed(UIPanelEnum::UI_Phone));
}

TEST_F(PanelManager, QueuedPanelsTakeTurnsAndABrokenOneHoldsNobodyUp) {
  const ExpectedError twice("already in the panel queue"), noRow("配置表没有这个UI信息：UI_Makeup");
  GameUI::ShowUI_Queue(UIPanelEnum::UI_Mails, Args("first"));
  GameUI::ShowUI_Queue(UIPanelEnum::UI_Makeup);
  GameUI::ShowUI_Queue(UIPanelEnum::UI_Phone, Args("second"));
  GameUI::ShowUI_Queue(UIPanelEnum::UI_Phone, Args("refused"));
  // Hiding everything parks the first panel but does not call up the next. The later HideUI does,
  // and the turn passes over UI_Makeup, which has no row, to the phone.
  GameUI::HideAllUI();
  EXPECT_EQ(ReadDiary(), "made first parked ");

  GameUI::ShowUI(UIPanelEnum::UI_Mails);
  GameUI::HideUI(UIPanelEnum::UI_Mails);
  EXPECT_EQ(ReadDiary(), "shown parked made second ");
}

TEST_F(PanelManager, AnAsyncPanelWaitsForPermission) {
  GameUI& ui = GameUI::Instance();
  int answer = 0;
  std::vector<bool> results;
  const auto ask = [&](UIPanelEnum type) {
    // 0 means keep waiting, so the five frames pass without a panel; -1 refuses and 1 permits.
    answer = 0;
    ui.StartRoutine(GameUI::ShowUI_Async(
        type, [&] { return answer; }, {}, [&](Ref<UIBase> panel) { results.push_back(static_cast<bool>(panel)); }));
    StepFrames(5);
  };
  for (const int finalAnswer : {-1, 1}) {
    ask(UIPanelEnum::UI_Mails);
    EXPECT_EQ(ReadDiary(), "");
    answer = finalAnswer;
    StepFrames(1);
  }
  EXPECT_EQ(ReadDiary(), "made shown ");

  const ExpectedError lost("Asset for lost.prefab failed to load."), noPanel("加载不到这个UI：UI_MiniMapPanel");
  // The answer is still 0 here, yet the third result arrives: a template that cannot be loaded
  // fails without waiting for permission.
  ask(UIPanelEnum::UI_SignInPanel);
  EXPECT_THAT(results, testing::ElementsAre(false, true, false));
  EXPECT_FALSE(GameUI::ShowUI(UIPanelEnum::UI_MiniMapPanel));
  EXPECT_EQ(Heard("showUIWindow"), 1);
}

class Alert : public PanelsOnCanvas {
 protected:
  Node& Ask(const Args& args) {
    Node& alert = GameUI::ShowUI(UIPanelEnum::UI_AlertPanel, args)->node();
    StepSeconds(0.4);
    return alert;
  }
  static void TapOn(Node& alert, std::string_view button) { Tap(alert.FindDeep(button)->Position() * kPixelsPerUnit); }

  std::vector<int> answers;
  const UI_AlertPanel::Callback note = [this](int button) { answers.push_back(button); };
};

TEST_F(Alert, ReportsOneAnswerToTheLatestAsker) {
  Node& alert = Ask(Args("Sure?", 2, note));
  EXPECT_FALSE(alert.FindDeep("cancel")->ActiveSelf());
  TapOn(alert, "ok");
  TapOn(alert, "ok");  // as it slides away
  EXPECT_EQ(Heard("clickConfirmBtn"), 1);
  StepSeconds(0.3);

  // Ok reported 2, cancel reports 1. The pool gives back the same alert, so the node from the
  // first question shows the new text, with the number 7 turned into "7".
  TapOn(Ask(Args(7, 3, note)), "cancel");
  EXPECT_EQ(alert.FindDeep("msg")->Require<Label>().Text(), "7");
  StepSeconds(0.3);
  // Without a callback of its own, this question must not answer the previous asker, so answers
  // stays at two entries.
  TapOn(Ask(Args("Nobody asks", 3, nullptr)), "ok");
  EXPECT_THAT(answers, testing::ElementsAre(2, 1));
  EXPECT_FALSE(GameUI::IsUIShowed(UIPanelEnum::UI_AlertPanel));
}

TEST_F(Alert, AnAnswerMayAskAgain) {
  UI_AlertPanel::Confirm(LocalizationKey::skip, canvas.get(),
                         [this] { GameUI::ShowUI(UIPanelEnum::UI_AlertPanel, Args("Really?", 3, note)); });
  for (int i = 0; i < 2; ++i) {
    StepSeconds(0.4);
    // The first tap's callback opens the second alert while the first is closing. By the next turn
    // the first has left the list, so index 0 is the new question.
    TapOn(GameUI::uiIns_List().at(0)->node(), "ok");
  }
  EXPECT_THAT(answers, testing::ElementsAre(2));

  const ExpectedError tooFew("UI_AlertPanel需要至少两个参数");
  Ask(Args("alone"));
}

}  // namespace
}  // namespace tt
