/*
 * Takes a seated character to another place and runs the strip of place cards she chooses from.
 * The chair polls its vessel each frame; a new sitter opens the mini map panel, a tapped card
 * finds the chair again through `InPlace`, and `ShowImg` checks the seat once more before the
 * scene is loaded. The strip gets its cards once at `Start`, from the place configuration and the
 * prefabs that exist. From then on `index` and the `slide` tween decide which page shows and
 * whether a turn is accepted. The sea map pins work on their own and only pop up their first
 * child.
 */
#include "game/places/make_mermaid_room/travel_chair.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/panel_tweens.h"
#include "engine/ui/ui_rect.h"
#include "game/characters/baby.h"
#include "game/characters/humanoid.h"
#include "game/core/config/place_configs.h"
#include "game/core/dont_destory.h"
#include "game/core/enums/ui_panel_enum.h"
#include "game/core/events/event_manager.h"
#include "game/goods/goods.h"
#include "game/shell/game_ui.h"
#include "game/shell/platform.h"
#include "game/touch/my_global.h"
#include "game/vessels/vessel.h"

namespace tt {

DEFINE_TYPE(TevSceneCtrl);
DEFINE_TYPE(TevSceneBtn);
DEFINE_TYPE(TevSceneColl);
DEFINE_TYPE(TevSceneDownBtn);
DEFINE_TYPE(UIMiniMapPanel);

namespace {

constexpr float kSwipePixels = 100;
constexpr float kTurnSeconds = 0.35f;
constexpr float kDotSpacing = 90;

// Returns the first entry, in the order given, whose node carries a `T`. Empty references are
// skipped, and the result is an empty reference when nothing matches, so callers must test it.
template <class T>
Ref<Goods> FirstOf(const std::vector<Ref<Goods>>& goodss) {
  for (const Ref<Goods>& goods : goodss) {
    if (goods && goods->node().Get<T>()) return goods;
  }
  return {};
}

// Built places that have a way in from the hub or the map, in the order of their numbers; not the one she is in.
std::vector<RoomNameType> EnterablePlaces() {
  std::vector<RoomNameType> places;
  for (const RoomPropertyConfigModel& row : ConfigManager::GetConfigModels<RoomPropertyConfigModel>()) {
    const RoomNameType place = row.roomType;
    const auto has = [&](std::string_view entrance) {
      return Assets::Exists(fmt::format("room/{}/{}.prefab", EnumName(place), entrance));
    };
    if (place != MyGlobal::activeRoomType() && (has("HubEntrance") || has("MapEntrance"))) places.push_back(place);
  }
  // `unique` only drops equal neighbours, so the sort has to come first. Rows 3, 1, 3 become 1, 3,
  // 3 and then 1, 3, which gives a place with several rows a single card.
  std::ranges::sort(places);
  places.erase(std::ranges::unique(places).begin(), places.end());
  return places;
}

}  // namespace

// The chair

void TevSceneCtrl::Start() { EventManager::Register(EventID::SaveRoomData_Before, this, &Self::SaveRoom); }

// Compares the front occupant with the one seen last, so `ChildAdd` runs once per change and not
// every frame. An emptied chair is remembered too, which is why the same character is offered the
// map again when she sits down a second time.
void TevSceneCtrl::Update() {
  const std::vector<Ref<Goods>> seated = targetChair->GoodsInside();
  const Ref<Goods> sitter = seated.empty() ? Ref<Goods>() : seated.front();
  if (isLeaving || sitter == lastSitter) return;
  lastSitter = sitter;
  if (sitter) ChildAdd(*sitter);
}

Ref<TevSceneCtrl> TevSceneCtrl::InPlace() {
  const Ref<Node> root = MyGlobal::activeRoom_Tf();
  return root ? root->GetBelow<TevSceneCtrl>() : Ref<TevSceneCtrl>();
}

void TevSceneCtrl::ChildAdd(Goods& goods) {
  // The exchange clears the flag as it reads it, so exactly one sitter is passed over and the next
  // one is treated normally.
  if (std::exchange(isFirst, false)) return;
  const bool isBaby = static_cast<bool>(goods.node().Get<Ho_Baby>());
  const bool isCharacter = static_cast<bool>(goods.node().Get<Humanoid>());
  // A baby opens the map whatever else is showing; a `Humanoid` does so only while the maker panel
  // is closed. Other goods in the chair open nothing.
  if (isBaby || (isCharacter && !GameUI::IsUIShowed(UIPanelEnum::UI_MakeMermaid))) {
    GameUI::ShowUI(UIPanelEnum::UI_MiniMapPanel);
  }
}

void TevSceneCtrl::ShowImg(RoomNameType place) {
  GameUI::HideUI(UIPanelEnum::UI_MiniMapPanel);
  nameType = place;
  // The seat is read afresh, because the sitter may have left while the map was open. Then the
  // choice is kept in `nameType`, but nobody travels.
  const std::vector<Ref<Goods>> seated = targetChair->GoodsInside();
  if (!FirstOf<Humanoid>(seated) && !FirstOf<Ho_Baby>(seated)) return;
  WaitChangeScene();
}

// Needs a `Humanoid` or an `Ho_Baby` in the chair, which `ShowImg` has just checked; `traveller`
// is used without a test. A `Humanoid` is preferred even when a baby comes earlier in the list.
void TevSceneCtrl::WaitChangeScene() {
  const std::vector<Ref<Goods>> seated = targetChair->GoodsInside();
  const Ref<Goods> character = FirstOf<Humanoid>(seated);
  const Ref<Goods> traveller = character ? character : FirstOf<Ho_Baby>(seated);
  MyGlobal::Instance().toscenecname = traveller->node().Name();
  Platform::LogEvent("创造地图跳转房间的次数");
  if (!DontDestory::LoadScene(nameType, true)) return;
  // Back from there leads on, not here again.
  std::vector<RoomNameType>& layers = DontDestory::Instance().roomNameLayer;
  if (!layers.empty()) layers.pop_back();
}

// From here on `Update` ignores the chair, so goods moved about during the save cannot open the
// map. Nothing in this class sets `isLeaving` back.
void TevSceneCtrl::SaveRoom() {
  isLeaving = true;
  EventManager::UnRegister(EventID::SaveRoomData_Before, this, &Self::SaveRoom);
}

// The mini map

void TevSceneBtn::ShowSceneImg() {
  if (nameType == RoomNameType::None) return;
  if (const Ref<TevSceneCtrl> chair = TevSceneCtrl::InPlace()) chair->ShowImg(nameType);
}

// The pins of the sea map

void TevSceneColl::InitAll() {
  Base::InitAll();
  // Must be read before the first pop, since a pop changes this very scale and needs the authored
  // one to return to.
  if (node().ChildCount() > 0) shownScale = node().Child(0).LocalScale();
  onClick.Add(this, &Self::ShowSceneImg);
}

void TevSceneColl::OnCollect() {
  onClick.Remove(this, &Self::ShowSceneImg);
  Base::OnCollect();
}

void TevSceneColl::ShowSceneImg() {
  if (nameType == RoomNameType::None || node().ChildCount() == 0) return;
  Platform::LogEvent("创造地图快捷按钮的点击次数");
  Node& shown = node().Child(0);
  shown.SetActive(true);
  // A second tap may come in mid-pop. The old tween is stopped first, or both would write the
  // scale. The child then restarts at 0.6 of its authored size: authored at 2, it grows from 1.2
  // back to 2.
  pop.Kill();
  shown.SetLocalScale(shownScale * kPopFrom);
  pop = Tweens::Scale(shown, shownScale, kPopSeconds).SetEase(Ease::OutBack);
}

void UIMiniMapPanel::ClosePanel() { GameUI::HideUI(UIPanelEnum::UI_MiniMapPanel); }

// The strip of pages

void TevSceneDownBtn::Start() {
  // The authored page, mark and button become entry 0 of their lists. The three lists keep equal
  // lengths from here on, and the same index means the same page in each.
  pages = {page};
  dots = {dotOn};
  dotButtons = {dot};
  dot->Require<Button>().onClick.Add(this, [this] { ShowPage(0); });
  FillCards(EnterablePlaces());
}

void TevSceneDownBtn::FillCards(const std::vector<RoomNameType>& places) {
  // Cards that are switched off count as well, so a half-empty first page still gives the full
  // number per page.
  const size_t perPage = std::max<size_t>(1, page->GetAllBelow<TevSceneBtn>(Search::All).size());
  // Rounds up: 7 places at 3 cards a page give (7 + 2) / 3 = 3 pages. With no places the result
  // would be 0, and the lower bound of 1 keeps the first page, which `AddPage` copies.
  const size_t needed = std::max<size_t>(1, (places.size() + perPage - 1) / perPage);
  while (pages.size() < needed) AddPage();
  while (pages.size() > needed) DropLastPage();
  const auto cardOf = [this](std::string_view place) { return fmt::format("{}/{}.png", cardFolder, place); };
  size_t next = 0;
  for (const Ref<Node>& each : pages) {
    for (const Ref<TevSceneBtn>& card : each->GetAllBelow<TevSceneBtn>(Search::All)) {
      const bool hasPlace = next < places.size();
      card->node().SetActive(hasPlace);
      if (!hasPlace) continue;
      card->nameType = places[next++];
      const std::string name(EnumName(card->nameType));
      card->node().SetName(name);
      // A place may bring its own card; the map draws those it knows; any other has the map's.
      SpritePtr picture = Assets::TryLoad<Sprite>(fmt::format("room/{}/map_card.png", name));
      if (!picture) picture = Assets::TryLoad<Sprite>(cardOf(name));
      card->node().Child("picture").Require<Image>().sprite = picture ? picture : Assets::Load<Sprite>(cardOf(anyCard));
    }
    LayOutCards(*each);
  }
  // With fewer pages than before, the page shown may be gone: an index of 4 with 3 pages left
  // becomes 2.
  index = std::min(index, PageCount() - 1);
  CentreDots();
  Check();
}

void TevSceneDownBtn::AddPage() {
  // Names count from 1 and indices from 0: with three pages present the new one is `page4`, stored
  // at index 3, and its button calls `ShowPage(3)`.
  const int number = PageCount() + 1;
  Node& added = Duplicate(*page, node());
  added.SetName(fmt::format("page{}", number));
  pages.push_back(added);
  Node& button = Duplicate(*dot, dot->Parent());
  button.SetName(fmt::format("dot{}", number));
  button.Require<Button>().onClick.Add(this, [this, number] { ShowPage(number - 1); });
  dotButtons.push_back(button);
  Node& mark = Duplicate(*dotOn, dotOn->Parent());
  mark.SetName(fmt::format("on{}", number));
  dots.push_back(mark);
}

// Removes the last entry from all three lists together, to keep their indices matched. `FillCards`
// stops at one page, so the authored first entries are not destroyed.
void TevSceneDownBtn::DropLastPage() {
  for (std::vector<Ref<Node>>* row : {&pages, &dots, &dotButtons}) {
    row->back()->Destroy();
    row->pop_back();
  }
}

void TevSceneDownBtn::LayOutCards(Node& each) const {
  std::vector<Ref<TevSceneBtn>> cards = each.GetAllBelow<TevSceneBtn>(Search::All);
  std::erase_if(cards, [](const Ref<TevSceneBtn>& card) { return !card->node().ActiveSelf(); });
  // With a spacing of 400, three cards start at -600 + 200 = -400 and stand at -400, 0 and 400;
  // two stand at -200 and 200; a single one stands at 0.
  const float first = -cardSpacing * static_cast<float>(cards.size()) / 2 + cardSpacing / 2;
  for (size_t i = 0; i < cards.size(); ++i) {
    cards[i]->node().Require<UiRect>().SetAnchoredPosition({first + cardSpacing * static_cast<float>(i), 0});
  }
}

void TevSceneDownBtn::CentreDots() {
  // Many pages bring the dots closer together, so that the row stays within the panel.
  const float count = static_cast<float>(dots.size());
  // A row of n dots has n - 1 gaps. With a width of 1000, 5 dots keep the full 90, while 21 dots
  // shrink to 1000 / 20 = 50. A single dot has no gap, and the test avoids dividing by zero.
  const float spacing = count > 1 ? std::min(kDotSpacing, dotsWidth / (count - 1)) : 0;
  const auto centre = [spacing](const std::vector<Ref<Node>>& row) {
    const float first = -spacing * static_cast<float>(row.size() - 1) / 2;
    for (size_t i = 0; i < row.size(); ++i) {
      row[i]->Require<UiRect>().SetAnchoredPosition({first + spacing * static_cast<float>(i), 0});
    }
  };
  centre(dots);
  centre(dotButtons);
}

void TevSceneDownBtn::OnEndDrag(const PointerEvent& event) {
  const float moved = event.position.x - event.pressPosition.x;
  if (std::abs(moved) <= kSwipePixels || slide.IsPlaying()) return;
  // The strip follows the finger: a drag to the left brings in the page on the right.
  moved < 0 ? Right() : Left();
}

void TevSceneDownBtn::ShowPage(int number) {
  const int count = static_cast<int>(pages.size());
  if (count == 0 || slide.IsPlaying()) return;
  // Steps to the right, from 0 to count - 1; the added `count` is needed because `%` keeps a
  // negative sign. Of 5 pages, going from 0 to 4 gives 4 steps ahead, more than half, so it turns
  // by 4 - 5 = -1.
  const int ahead = ((number - index) % count + count) % count;
  if (ahead != 0) Turn(ahead <= count / 2 ? ahead : ahead - count);
}

void TevSceneDownBtn::Turn(int step) {
  const int count = static_cast<int>(pages.size());
  if (count == 0 || slide.IsPlaying()) return;
  const int from = index;
  index = ((index + step) % count + count) % count;
  const float side = step > 0 ? 1.0f : -1.0f;
  UiRect& leaving = pages[from]->Require<UiRect>();
  UiRect& coming = pages[index]->Require<UiRect>();
  coming.node().SetActive(true);
  // The coming page is placed just outside on the side it enters from, before its tween starts. A
  // step of more than one still slides a single page width, so the pages between are not seen.
  coming.SetAnchoredPosition({side * pageWidth, 0});
  Tweens::AnchorMove(leaving, {-side * pageWidth, 0}, kTurnSeconds);
  // Only this tween is kept: while it plays, further turns are refused, and at its end `Check`
  // switches off the page that left.
  slide = Tweens::AnchorMove(coming, {0, 0}, kTurnSeconds).OnComplete(this, &Self::Check);
  for (size_t i = 0; i < dots.size(); ++i) dots[i]->SetActive(static_cast<int>(i) == index);
}

// Sets the resting state: only the page at `index` is active, and it is centred. The others may
// keep an outside position, since `Turn` places a page again before it comes in.
void TevSceneDownBtn::Check() {
  for (size_t i = 0; i < pages.size(); ++i) {
    pages[i]->SetActive(static_cast<int>(i) == index);
    if (static_cast<int>(i) == index) pages[i]->Require<UiRect>().SetAnchoredPosition({0, 0});
  }
  for (size_t i = 0; i < dots.size(); ++i) dots[i]->SetActive(static_cast<int>(i) == index);
}

}  // namespace tt
