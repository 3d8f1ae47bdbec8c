// Commands that bring up panels and notices without the way there.

#include "drive/driver.h"
#include "game/shell/game_ui.h"
#include "game/shell/localization.h"
#include "game/shell/notices.h"

namespace tt {
namespace {

// The tests run from narrow to wide: 3 is added as an int, 2.5 falls through to double. Whatever
// is left is read as a string and goes in as its localized text, not as written.
void AddArgument(Args& args, const Value& value) {
  if (value.IsNull()) return args.Add(nullptr);
  if (value.IsBool()) return args.Add(value.AsBool());
  if (value.IsInt()) return args.Add(value.AsInt());
  if (value.IsNumber()) return args.Add(value.AsDouble());
  args.Add(LocalizationConfig::Instance().Get(value.AsString()));
}

void ShowPanel(Driver& driver, Words& words) {
  constexpr float kPopInSeconds = 0.35f;
  const auto type = FromValue<UIPanelEnum>(words.Next("a panel"));
  Args args;
  while (!words.IsDone()) AddArgument(args, words.Data("an argument"));
  GameUI::ShowUI(type, args);
  // Steps the game on for 0.35 seconds, so that the script's next line meets the panel after its
  // pop-in.
  driver.Wait(kPopInSeconds);
}
DRIVE_COMMAND("panel", Acts, ShowPanel);

// Unlike `panel`, this returns without waiting; the colour may be left out.
void ShowNotice(Driver&, Words& words) {
  const std::string text = LocalizationConfig::Instance().Get(words.Next("a text"));
  NoticeUIManager::Show(text, words.IsDone() ? std::string() : words.Next("a colour"));
}
DRIVE_COMMAND("notice", Acts, ShowNotice);

}  // namespace
}  // namespace tt
