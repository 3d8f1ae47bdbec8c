/*
 * Puts short messages on screen as a stack of strips that come in from below and leave at the top.
 * Show makes a strip from the template loaded at AppReady, gives it a slot and adds it to the
 * manager's list. The strip's own Update then moves it and counts its life, and its timeout hands
 * it back to the manager, which sends it off and closes up the rest.
 */
#include "game/shell/notices.h"

#include "engine/core/time.h"
#include "engine/device/services.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/audio/sound.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/my_addressables.h"
#include "game/shell/localization.h"

namespace tt {

DEFINE_TYPE(NoticeItem);
DEFINE_TYPE(NoticeUIManager);

namespace {

constexpr Color kPurple{94 / 255.f, 32 / 255.f, 181 / 255.f, 1};
constexpr float kEnterY = -800;
constexpr float kLeaveY = 800;
// Slots count down from y 0: with two strips standing, a third goes to -260, and once the first
// has left the list the others close up to 0 and -90.
constexpr float kArrivalSpacing = 130;
constexpr float kClosedUpSpacing = 90;
constexpr float kNarrowest = 360;
constexpr float kWidest = 1700;

Color ParseColour(std::string_view text) {
  constexpr std::pair<std::string_view, std::string_view> kNames[] = {
      {"red", "#FF0000"},    {"green", "#008000"}, {"blue", "#0000FF"},    {"yellow", "#FFFF00"}, {"orange", "#FFA500"},
      {"purple", "#800080"}, {"cyan", "#00FFFF"},  {"magenta", "#FF00FF"}, {"brown", "#A52A2A"},  {"teal", "#008080"},
      {"navy", "#000080"},   {"grey", "#808080"},  {"black", "#000000"},   {"white", "#FFFFFF"}};
  for (const auto& [name, hex] : kNames) {
    if (text == name) text = hex;
  }
  return Color::FromHex(text).value_or(kPurple);
}

}  // namespace

void NoticeItem::Show(std::string_view msg, Color bgColor) {
  node().SetActive(true);
  Image& img = node().Require<Image>();
  img.color = bgColor;
  Label& label = node().Child("msg").Require<Label>();
  LocaleUtil::SetTextEx(label, msg);
  // Taken before the strip is resized: a strip of 500 round a label of 440 has margins of 60, so a
  // text 250 wide asks for 310 and gets the least width, 360.
  const float margins = img.rect().Size().x - label.rect().Size().x;
  img.rect().SetWidth(Clamp(label.Measure(0).x + margins, kNarrowest, kWidest));
}

void NoticeItem::MoveTo(float ty, float speed) {
  targetY = ty;
  moveSpeed = speed;
  moving = true;
}

void NoticeItem::MoveIn(float ty, float speed) {
  phase = Phase::kIn;
  life = 0;
  MoveTo(ty, speed);
}

void NoticeItem::MoveOut(float ty, float speed) {
  phase = Phase::kLeaving;
  MoveTo(ty, speed);
}

void NoticeItem::Update() {
  if (moving) {
    UiRect& rect = node().Require<UiRect>();
    const float y = MoveTowards(rect.AnchoredPosition().y, targetY, moveSpeed * Time::Delta());
    rect.SetAnchoredY(y);
    moving = y != targetY;
    if (!moving && phase == Phase::kLeaving) return node().Destroy();
  }
  if (phase != Phase::kIn) return;
  // Life runs from MoveIn, so the rise is part of it: 800 units at 1100 a second take about 0.73
  // of the 2.5 seconds.
  life += Time::Delta();
  if (life < LIFE_TIME) return;
  // Set before the event, whose handler calls MoveOut: set afterwards, it would overwrite kLeaving
  // and the strip would not be destroyed on arrival.
  phase = Phase::kTimedOut;
  OnTimeout(*this);
}

void NoticeUIManager::OnCreate() {
  EventManager::Register(EventID::AppReady, this, &NoticeUIManager::OnAppReady);
  Device::OnToast().Add(this, [](const std::string& text, bool) { Show(text); });
}

void NoticeUIManager::OnAppReady() {
  EventManager::UnRegister(EventID::AppReady, this);
  tpl = MyAddressables::Load<Template>(PREFAB);
  if (!tpl) MyAddressables::ReportFailure(PREFAB);
}

void NoticeUIManager::Show(std::string_view msg, std::string_view bgColorHex) { Show(msg, ParseColour(bgColorHex)); }

void NoticeUIManager::Show(std::string_view msg, Color bgColor) {
  NoticeUIManager& manager = Instance();
  if (!manager.tpl) return;
  NoticeItem& item = manager.tpl->Instantiate(manager.node()).Require<NoticeItem>();
  PlaySound(SoundType::showNotice);
  item.node().Require<UiRect>().SetAnchoredPosition({0, kEnterY});
  item.Show(msg, bgColor);
  item.MoveIn(-kArrivalSpacing * static_cast<float>(manager.items.size()), MOVE_IN_SPEED);
  manager.items.emplace_back(item);
  item.OnTimeout.Add(&manager, &NoticeUIManager::OnItemTimeout);
}

void NoticeUIManager::OnItemTimeout(NoticeItem& sender) {
  sender.MoveOut(kLeaveY, MOVE_IN_SPEED);
  // Out of the list before the loop, which would otherwise give the leaving strip a slot to go
  // back to.
  std::erase(items, Ref(sender));
  float y = 0;
  for (const Ref<NoticeItem>& item : items) {
    item->MoveTo(y, MOVE_IN_SPEED);
    y -= kClosedUpSpacing;
  }
}

}  // namespace tt
