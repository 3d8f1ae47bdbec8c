/*
 * Tracks the finished steps of the first-run tutorial and leads the player to the profile page.
 * Init loads the saved steps and, while the tutorial is unfinished, listens for the hub's loading
 * to close; that hides the profile card and starts a coroutine that opens the page once the hub is
 * at rest. Closing the page goes through CloseProfile to FinishAGuide, which records the step,
 * ends the tutorial at five and saves. Progress is held twice, in finNoobGuideList and as ints in
 * the saved data, and the two must be kept in step.
 */
#include "game/menus/noob_guide.h"

#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/menus/ab_switches.h"
#include "game/menus/profile.h"
#include "game/services/analytics.h"
#include "game/shell/back_button.h"
#include "game/shell/game_ui.h"
#include "game/shell/loading.h"
#include "game/touch/my_global.h"
#include "game/touch/touch_frame.h"

namespace tt {

DEFINE_TYPE(NoobGuideCtrl);

namespace {

/// After the tour the hub gives the camera back; a moment later the page opens.
constexpr float kSettleSeconds = 0.5f;

Ref<Node> ProfileCard() {
  const Ref<Node> bottom = GameUI::Instance().bottomPar;
  return bottom ? bottom->FindDeep(NoobGuideCtrl::kProfileCard) : Ref<Node>();
}

}  // namespace

void NoobGuideCtrl::Init() {
  for (const int step : SaveManager::DataInfo().finNoobGuide)
    finNoobGuideList.push_back(static_cast<NoobGuideEnum>(step));
  // Completion is judged by the number of entries, not by which steps they are, so neither list
  // may hold a step twice; hence the lookups before each later push.
  isFinAllNoobGuide = isSkipped || static_cast<int>(finNoobGuideList.size()) >= kStepCount;
  if (isFinAllNoobGuide || SaveManager::isSaveInitData) return;
  EventManager::Register(EventID::CloseLoading, this, &NoobGuideCtrl::CloseLoading);
  UploadDataModule::Instance().onReset.Add(this, &NoobGuideCtrl::DestroyNoobGuide);
}

bool NoobGuideCtrl::isInNoobGuide() {
  // The first query that finds some steps done, but not all, raises latch. From then on the answer
  // rests on isFinAllNoobGuide alone, until completion drops the latch.
  if (!latch) {
    if (finNoobGuideList.empty() || isFinAllNoobGuide) return false;
    latch = true;
  }
  if (!isFinAllNoobGuide) return true;
  latch = false;
  return false;
}

bool NoobGuideCtrl::IsFinished(NoobGuideEnum guideType) const {
  return std::ranges::find(finNoobGuideList, guideType) != finNoobGuideList.end();
}

void NoobGuideCtrl::CloseLoading(const Args& args) {
  if (args.empty() || !args.Is<RoomNameType>(0) || args.Get<RoomNameType>(0) != RoomNameType::SelectRoom) return;
  if (isFinAllNoobGuide) return;
  ShowProfileCard(false);
  if (!IsFinished(NoobGuideEnum::isMakeSelfAvatar)) StartRoutine(OpenProfileWhenSettled());
}

Task NoobGuideCtrl::OpenProfileWhenSettled() {
  // The hub takes the camera for its tour as its loading closes, and gives it back when the tour is over. A panel that
  // is up at that moment holds the tour back with input still on, so input alone does not say that the tour is over:
  // the tour must have begun, and nothing else be shown, for the page to come alone after it.
  co_await NextFrame();
  co_await Until([] {
    return DontDestory::Instance().isHadShowSelect && TouchFrame::Instance().allTouchCanUse && !Loading::IsBusy() &&
           GameUI::uiIns_List().empty();
  });
  co_await Seconds(kSettleSeconds);
  // The player may have left the hub during the half second, or finished the step, so both are
  // checked again before the page opens.
  const bool stillHere = MyGlobal::activeRoomType() == RoomNameType::SelectRoom && !Loading::IsBusy();
  if (stillHere && !IsFinished(NoobGuideEnum::isMakeSelfAvatar)) {
    GameUI::ShowUI_DisallowMultiple(UIPanelEnum::UI_PlayerProfilePanel);
  }
}

void NoobGuideCtrl::ShowNickName() {
  if (IsFinished(NoobGuideEnum::isMakeSelfAvatar)) return;
  Log::Info("新手引导---->个人信息页面-出现起名页面");
  GameUI::ShowUI(UIPanelEnum::UI_ModifyNickPanel);
}

// Both branches finish isMakeSelfAvatar, so a second close returns at the first line. With the
// setting at "1" only that step is finished; with any other value every missing step is filled in
// and the tutorial ends here.
void NoobGuideCtrl::CloseProfile(bool isNickName) {
  if (IsFinished(NoobGuideEnum::isMakeSelfAvatar)) return;
  Log::Info("新手引导---->关闭个人信息页面");
  if (isNickName) MyFlurry::LogEvent("新手引导完成头像的人数");
  ShowUIMask();
  if (FirebaseABTest::Instance().GetConfig(FirebaseABTest::noobGuideKey) == "1") {
    FinishAGuide(NoobGuideEnum::isMakeSelfAvatar);
  } else {
    for (const NoobGuideEnum step : EnumValues<NoobGuideEnum>()) {
      if (!IsFinished(step)) finNoobGuideList.push_back(step);
    }
    // The saved list is rewritten whole because FinishAGuide adds just the one step it is given.
    // The list in memory already holds all five by then, so that call goes through its completion
    // block and saves.
    std::vector<int>& saved = SaveManager::DataInfo().finNoobGuide;
    saved.clear();
    for (const NoobGuideEnum step : finNoobGuideList) saved.push_back(static_cast<int>(step));
    FinishAGuide(NoobGuideEnum::isUnlockFloor);
  }
  GameUI::HideUI(UIPanelEnum::UI_PlayerProfilePanel);
}

void NoobGuideCtrl::FinishAGuide(NoobGuideEnum guideType) {
  if (!IsFinished(guideType)) finNoobGuideList.push_back(guideType);
  if (static_cast<int>(finNoobGuideList.size()) >= kStepCount) {
    MyFlurry::LogEvent("完成新手引导的人数");
    isFinAllNoobGuide = true;
    latch = false;
    if (const Ref<Back_Btn> back = GameUI::backBtn()) back->node().SetActive(true);
    ShowProfileCard(true);
    if (noobMask) noobMask->Destroy();
    noobMask = {};
  }
  // finNoobGuideList and isFinAllNoobGuide are already current when the event goes out; the saved
  // list is brought up to date after it.
  EventManager::Send(EventID::onFinishANoobGuide, guideType);
  std::vector<int>& saved = SaveManager::DataInfo().finNoobGuide;
  if (std::ranges::find(saved, static_cast<int>(guideType)) == saved.end())
    saved.push_back(static_cast<int>(guideType));
  SaveManager::SaveMyDataInfo();
  UploadDataModule::Instance().SavePlayData();
}

void NoobGuideCtrl::ShowProfileCard(bool shown) {
  if (const Ref<Node> card = ProfileCard()) card->SetActive(shown);
}

void NoobGuideCtrl::ShowUIMask() {
  if (noobMask) return;
  Node& mask = Node::Create("maskUI", GameUI::Instance().node());
  mask.Add<UiRect>().SetAnchors({0, 0}, {1, 1});
  mask.Add<Image>().color = Color{1, 1, 1, 0};
  noobMask = mask;
}

void NoobGuideCtrl::HideUIMask() {
  if (noobMask) noobMask->SetActive(false);
}

void NoobGuideCtrl::DestroyNoobGuide() {
  // The cover hangs under the GameUI node, not under this one, so destroying this node alone would
  // leave it behind.
  if (noobMask) noobMask->Destroy();
  node().Destroy();
}

}  // namespace tt
