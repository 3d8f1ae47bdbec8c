/*
 * Shows a message with the buttons chosen by a mask and reports the tapped one. Confirm packs the
 * question, mask and callback into Args, OnShow unpacks them by position, and both buttons end in
 * Answer.
 */
#include "game/menus/alert_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/core/audio/sound.h"
#include "game/core/enums/sound_type.h"
#include "game/shell/game_ui.h"
#include "game/shell/localization.h"

namespace tt {

DEFINE_TYPE(UI_AlertPanel);

namespace {

// Numbers are accepted as messages too: 2.50 becomes "2.5". Any other type that is not a text
// gives an empty message.
std::string TextOf(const Args& args, size_t index) {
  if (args.Is<int64_t>(index)) return std::to_string(args.Get<int64_t>(index));
  if (args.Is<double>(index)) return fmt::format("{:g}", args.Get<double>(index));
  return args.GetOr<std::string>(index, {});
}

}  // namespace

void UI_AlertPanel::Confirm(LocalizationKey question, const Object* owner, Action onOk) {
  // Declared as Callback, not auto, because OnShow asks the arguments for exactly that type.
  const Callback onAnswer = [asker = AnyRef(owner), onOk = std::move(onOk)](int button) {
    if (button == kOk && asker) onOk();
  };
  GameUI::ShowUI(UIPanelEnum::UI_AlertPanel,
                 Args(LocalizationConfig::Instance().Get(question), kOk | kCancel, onAnswer));
}

void UI_AlertPanel::InitAll() {
  Base::InitAll();
  okBtn = panelTf->FindDeep("ok")->Require<Button>();
  closeBtn = panelTf->FindDeep("cancel")->Require<Button>();
  msgTxt = panelTf->FindDeep("msg")->Require<Label>();
  okBtn->onClick.Add(this, [this] { Answer(kOk); });
  closeBtn->onClick.Add(this, [this] { Answer(kCancel); });
}

void UI_AlertPanel::OnShow(const Args& args) {
  // Leaves before anything is touched, so the earlier message and callback stay in place.
  if (args.size() < 2) return Log::Error("UI_AlertPanel需要至少两个参数");
  Base::OnShow(args);
  LocaleUtil::SetTextEx(*msgTxt, TextOf(args, 0));
  // The mask adds up the buttons: 1 shows only cancel, 2 only ok, 3 both.
  const int mask = args.Get<int>(1);
  closeBtn->node().SetActive((mask & kCancel) != 0);
  okBtn->node().SetActive((mask & kOk) != 0);
  // A bare lambda here throws, rather than be taken for no callback.
  const bool hasCallback = args.size() > 2 && !args.IsNull(2);
  callback = hasCallback ? args.Get<Callback>(2) : nullptr;
}

void UI_AlertPanel::Answer(int button) {
  const Callback told = callback;  // it may show this panel again
  Close();
  if (button == kOk) PlaySound(SoundType::clickConfirmBtn);
  if (told) told(button);
}

}  // namespace tt
