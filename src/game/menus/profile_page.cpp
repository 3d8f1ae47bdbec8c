#include "game/menus/profile_page.h"

#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "game/core/audio/sound.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/maker/make_chara_data.h"
#include "game/maker/maker_entrance.h"
#include "game/menus/noob_guide.h"
#include "game/menus/profile.h"
#include "game/props/hint_hand.h"
#include "game/shell/game_ui.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(UIPlayerProfilePanel);
DEFINE_TYPE(PlayerProfileCard);

namespace {

/// Her own look, or, with none stored, that of the first character she made, or else the maker's first grown-up.
CharaLook FirstLook() {
  const std::vector<CharaLook>& made = SaveManager::DataInfo().makedChraList;
  if (!made.empty()) return made.front();
  return MakeCharaData({}, Figure::kAdult);
}

/// Stores her own look, the one given or, without one, the one kept, and draws its portrait anew.
Task StoreOwnLook(std::optional<CharaLook> look) {
  co_await UploadDataModule::Instance().SaveCustomAvatarData(std::move(look));
  PlayerProfileCard::Refresh();
}

void ShowIcon(RawImage& image) {
  image.texture = UploadDataModule::Instance().GetSelfIcon();
  image.node().SetActive(image.texture != nullptr);
}

}  // namespace

// ---- the page

void UIPlayerProfilePanel::OnShow(const Args& args) {
  Base::OnShow(args);
  if (portrait) portrait->node().SetActive(false);
  StartRoutine(ShowPortrait());
  // Until she has closed it once, the hand shows her the pencil.
  if (hintHand) {
    const bool hinted = !NoobGuideCtrl::Instance().IsFinished(NoobGuideEnum::isMakeSelfAvatar);
    hintHand->node().Parent()->SetActive(hinted);
    if (hinted) hintHand->ClickHint();
  }
}

void UIPlayerProfilePanel::OnHide() {
  Base::OnHide();
  if (hintHand) hintHand->StopAll();
}

Task UIPlayerProfilePanel::ShowPortrait() {
  UploadDataModule& profile = UploadDataModule::Instance();
  if (!profile.selfAvatar().mAvatarData) {
    co_await profile.SaveCustomAvatarData(FirstLook());
  } else if (!profile.GetSelfIcon()) {
    // The look is kept but its picture was lost: it is drawn again.
    co_await profile.SaveCustomAvatarData(std::nullopt);
  }
  if (portrait) ShowIcon(*portrait);
  PlayerProfileCard::Refresh();
}

void UIPlayerProfilePanel::Leave() {
  NoobGuideCtrl::Instance().CloseHeadIcon();
  // After the tutorial, closing is only closing.
  if (GameUI::IsUIShowed(UIPanelEnum::UI_PlayerProfilePanel)) Close();
}

void UIPlayerProfilePanel::CloseBtnClick() {
  PlayClickSound();
  Leave();
}

void UIPlayerProfilePanel::EditBtnClick() {
  PlayClickSound();
  Leave();
  // The maker opens on her own look, the one this page shows, and what she makes of it stays hers.
  MyGlobal::Instance().IsMakeCharaPlayer = true;
  Se_EnterMakeBtn::OpenCounted([] {
    const Action onClosed = [] { Routines::Start(UploadDataModule::Instance(), StoreOwnLook(std::nullopt)); };
    GameUI::ShowUI(UIPanelEnum::UI_MakeMermaid, Args(onClosed));
  });
}

// ---- the card

void PlayerProfileCard::Start() {
  EventManager::Register(EventID::DoneLoading, this, &PlayerProfileCard::OnDoneLoading);
  OnDoneLoading();
}

void PlayerProfileCard::OnDoneLoading() {
  // The card is a child of its own name, which the tutorial also hides and shows; this node stays awake to hear.
  const bool shown = MyGlobal::activeRoomType() == RoomNameType::SelectRoom && NoobGuideCtrl::isFinAllNoobGuide;
  if (const Ref<Node> card = node().FindDeep(NoobGuideCtrl::kProfileCard)) card->SetActive(shown);
  if (shown && portrait) ShowIcon(*portrait);
}

void PlayerProfileCard::Open() {
  PlayClickSound();
  GameUI::ShowUI_DisallowMultiple(UIPanelEnum::UI_PlayerProfilePanel);
}

void PlayerProfileCard::Refresh() {
  for (const Ref<PlayerProfileCard>& card : World::FindComponents<PlayerProfileCard>()) {
    if (card->portrait) ShowIcon(*card->portrait);
  }
}

}  // namespace tt
