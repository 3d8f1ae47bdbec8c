#include "game/props/digital_clock.h"

#include "engine/core/time.h"
#include "engine/text/text_renderer.h"

namespace tt {

DEFINE_TYPE(DianZiClock);

std::string DianZiClock::TwoFigures(int number) {
  constexpr int kOneFigure = 9;
  return (number <= kOneFigure ? "0" : "") + std::to_string(number);
}

void DianZiClock::Update() {
  const DateTime now = Calendar::Now();
  // Only a change of minute is written, so an idle frame makes no text.
  if (now.hour == h && now.minute == m && hourText && !hourText->Text().empty()) return;
  h = now.hour;
  m = now.minute;
  if (hourText) hourText->SetText(TwoFigures(h));
  if (minutesText) minutesText->SetText(TwoFigures(m));
}

}  // namespace tt
