#include "game/menus/valentine_panel.h"

#include "engine/storage/key_value_file.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/core/audio/sound.h"
#include "game/core/dont_destory.h"
#include "game/core/util/my_extension.h"
#include "game/menus/noob_guide.h"
#include "game/shell/game_ui.h"
#include "game/shell/localization.h"

namespace tt {

DEFINE_TYPE(UI_Valentines);

namespace {

constexpr int kFebruary = 2, kValentinesDay = 14;
/// The year in which the card was last shown, in the preferences: it comes once on the day, even across restarts.
constexpr std::string_view kShownYearKey = "valentinesShownYear";

}  // namespace

void UI_Valentines::InitAll() {
  Base::InitAll();
  CloseBtn = FindChild<Button>(node(), "close");
  OpenSceneBtn = FindChild<Button>(node(), "Open");
  if (CloseBtn) {
    CloseBtn->onClick.Add(this, [] {
      PlayClickSound();
      GameUI::HideUI(UIPanelEnum::UI_Valentines);
    });
  }
  if (OpenSceneBtn) OpenSceneBtn->onClick.Add(this, &UI_Valentines::TryGoRoom);
  text = FindChild(node(), "text");
  if (const Ref<Label> label = text ? text->Get<Label>() : Ref<Label>())
    LocaleUtil::SetTextEx(*label, LocalizationKey::Valentines);
}

void UI_Valentines::TryGoRoom() {
  PlayClickSound();
  DontDestory::LoadScene(RoomNameType::Furn_Home, true);
  GameUI::HideUI(UIPanelEnum::UI_Valentines);
}

bool UI_Valentines::IsDue(const DateTime& now, int yearShown) {
  return now.month == kFebruary && now.day == kValentinesDay && yearShown != now.year;
}

void UI_Valentines::OfferOnHubEntry() {
  // The first-run tutorial has the screen to itself: its own page opens after the tour. The card waits for the next
  // arrival of the day, in a later run.
  if (!NoobGuideCtrl::isFinAllNoobGuide) return;
  const DateTime now = Calendar::Now();
  if (!IsDue(now, Preferences::Get<int>(kShownYearKey, 0))) return;
  Preferences::Set(kShownYearKey, now.year);
  GameUI::ShowUI_DisallowMultiple(UIPanelEnum::UI_Valentines);
}

}  // namespace tt
