#include "drive/places.h"

#include <algorithm>
#include <array>

#include "drive/catalogue.h"
#include "drive/checks.h"
#include "drive/targets.h"
#include "engine/device/touches.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "game/core/active_place.h"
#include "game/core/dont_destory.h"
#include "game/core/save/save_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/menus/alert_panel.h"
#include "game/minigames/arcade/mini_game_ctrl.h"
#include "game/shell/boot.h"
#include "game/shell/game_ui.h"
#include "game/shell/loading.h"
#include "game/shell/start_room.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_global.h"
#include "game/touch/touch_frame.h"

namespace tt {
namespace {

constexpr float kLongestLoading = 60;
/// A panel's own ways back, by the names its templates give them.
/// The question's "no" is among them: a question found open was asked by whatever came before, and is declined.
constexpr std::array<std::string_view, 9> kWaysBack{"btnBack",  "back",  "Back_Btn", "BackBtn", "backBtn",
                                                    "closeBtn", "close", "btnClose", "cancel"};
/// Panels that open others in turn are shut one at a time.
constexpr int kMostPanelsShut = 4;

// Why the game is not ready for a touch; empty when it is.
std::string_view Unsettled() {
  if (SaveManager::statesType() == SaveManager::StatesType::saving) return "the game is still saving";
  if (SaveManager::statesType() == SaveManager::StatesType::reading) return "the place is still being built";
  if (Start_Anim::IsBooting()) return "the cover is still up";
  if (Loading::IsShown()) return "the loading overlay is still up";
  // The title waits for any panel to be answered first, and that is for the script to do.
  const Ref<StartRoom> title = RoomBase::GetInstance<StartRoom>();
  if (title && title->IsPreparing() && GameUI::uiIns_List().empty()) return "the title has no start button yet";
  if (!TouchFrame::Instance().allTouchCanUse) return "input is still off";
  return {};
}

// Whether a finger on it would meet it first, and not a mask that holds the panel's touches while it comes in.
bool TakesItsTouch(Node& wayBack) {
  const std::vector<Ref<Node>> hits = EventSystem::RaycastAll(CameraOf(wayBack).WorldToScreen(TouchPointOf(wayBack)));
  return !hits.empty() && hits.front()->IsInside(wayBack);
}

// With `ready`, only one that a finger could use now; without, one that is merely there, perhaps coming in still.
Ref<Node> OpenPanelsWayBack(const std::vector<Ref<UIBase>>& leave, bool ready = true) {
  for (const Ref<UIBase>& panel : GameUI::uiIns_List()) {
    if (!panel || !panel->node().ActiveInHierarchy() || std::ranges::count(leave, panel)) continue;
    for (const std::string_view name : kWaysBack) {
      // Most panels keep their way back at the top; a board may keep it in its row of buttons.
      Ref<Node> found = panel->node().Find(name);
      if (!found) found = panel->node().FindDeep(name);
      const Ref<Button> button = found ? found->Get<Button>() : nullptr;
      if (!button || !found->ActiveInHierarchy()) continue;
      if (!ready || (button->interactable && TakesItsTouch(*found))) return found;
    }
  }
  return nullptr;
}

/// The close button of an arcade game open over the place, which is no panel.
Ref<Node> GameWayBack() {
  const Ref<MiniGameCtrl> game = MiniGameCtrl::instance;
  if (!game || game->IsClosing()) return nullptr;
  const Ref<Node> found = game->node().FindDeep("closeBtn");
  const Ref<Button> button = found ? found->Get<Button>() : nullptr;
  return button && found->ActiveInHierarchy() && button->interactable ? found : nullptr;
}

/// The "yes" of a question that is up, as a way back that asks first ("leave anyway?") raises one.
Ref<Node> QuestionsYes() {
  for (const Ref<UIBase>& panel : GameUI::uiIns_List()) {
    if (!panel || !panel->node().ActiveInHierarchy() || !panel->node().Get<UI_AlertPanel>()) continue;
    const Ref<Node> yes = panel->node().FindDeep("ok");
    const Ref<Button> button = yes ? yes->Get<Button>() : nullptr;
    if (button && yes->ActiveInHierarchy() && button->interactable) return yes;
  }
  return nullptr;
}

bool IsInQuestion(Node& node) {
  for (const Ref<UIBase>& panel : GameUI::uiIns_List()) {
    if (panel && panel->node().Get<UI_AlertPanel>() && node.IsInside(panel->node())) return true;
  }
  return false;
}

void Press(Driver& driver, int finger, Node& target) {
  Touches::Press(finger, CameraOf(target).WorldToScreen(TouchPointOf(target)));
  driver.Step();
  Touches::Release(finger);
}

}  // namespace

bool IsSettled() { return Unsettled().empty(); }

void Settle(Driver& driver) {
  driver.Step();
  if (!driver.WaitUntil(IsSettled, kLongestLoading)) {
    throw Error("after {} s {}", kLongestLoading, Unsettled());
  }
}

bool CanPan() { return MoveCam::Instance().canUse && IsSettled(); }

void LookAt(Driver& driver, float x, std::optional<float> y) {
  MoveCam& camera = MoveCam::Instance();
  camera.PlaceAtX(MoveCam::GetClampXFun(x));
  if (y) camera.PlaceAtY(*y);
  camera.ForceTouchUp(false);  // A glide under way would carry the view off again.
  driver.Step();
}

bool HasWayBack(const std::vector<Ref<UIBase>>& leave, bool ready) {
  return static_cast<bool>(OpenPanelsWayBack(leave, ready));
}

void WaitForPlaceOrWayBack(Driver& driver, const std::vector<Ref<UIBase>>& leave) {
  driver.WaitUntil([&] { return IsSettled() || HasWayBack(leave, true) || GameWayBack(); }, kLongestLoading);
}

void ShutPanels(Driver& driver, int finger, const std::vector<Ref<UIBase>>& leave) {
  bool shutAny = false;
  for (int shut = 0; shut < kMostPanelsShut; ++shut) {
    Ref<Node> wayBack = OpenPanelsWayBack(leave);
    if (!wayBack) wayBack = GameWayBack();
    if (!wayBack) break;
    shutAny = true;
    Press(driver, finger, *wayBack);
    // A way back that asks first ("leave anyway?") is answered yes, since leaving is what it was tapped for; a panel of
    // pages may then only step back a page, and is shut on the next round.
    const bool mayAsk = !IsInQuestion(*wayBack);
    driver.WaitUntil([&] { return !wayBack || !wayBack->ActiveInHierarchy() || (mayAsk && QuestionsYes()); },
                     kLongestLoading);
    if (const Ref<Node> yes = mayAsk ? QuestionsYes() : nullptr; yes && wayBack && wayBack->ActiveInHierarchy()) {
      Press(driver, finger, *yes);
      driver.WaitUntil([&] { return !QuestionsYes() && (!wayBack->ActiveInHierarchy() || HasWayBack(leave, true)); },
                       kLongestLoading);
    }
    // A panel that holds the place's input while it is open, as the furniture designer does, is shut before the place
    // is waited for.
    WaitForPlaceOrWayBack(driver, leave);
  }
  if (shutAny) Settle(driver);
}

namespace {

void SettleCommand(Driver& driver, Words&) { Settle(driver); }
DRIVE_COMMAND("settle", Watches, SettleCommand);

void GoTo(Driver& driver, Words& words) {
  const auto place = FromValue<RoomNameType>(words.Data("a place"));
  Settle(driver);
  DontDestory::LoadScene(place, true);
  Settle(driver);
  if (ActivePlace::Get().roomType != place || !ActivePlace::Get().root) throw Error("the place was not built");
}
DRIVE_COMMAND("goto", Acts, GoTo);

void Spawn(Driver& driver, Words& words) {
  const CatalogueEntry& kind = FindInCatalogue(words.Next("an id or a template"));
  if (kind.id < 0) throw Error("{} has no id", kind.path);
  const Vec2 point = Spot(driver, words.Next("a target")).InWorld();
  const GoData spawned = SpawnManager::CreateObject(kind.id, ActivePlace::Get().root, Vec3(point, point.y));
  if (!spawned) throw Error("it could not be made");
  if (words.Accept("as")) driver.aliases[words.Next("a name")] = spawned.obj;
  driver.Step();
  if (const Ref<IGoodsEntity> goods = spawned.Get<IGoodsEntity>(); goods && words.Accept("dropped")) goods->HitVessel();
}
DRIVE_COMMAND("spawn", Acts, Spawn);

Verdict Touchable(Driver&, Node& node, Words&) {
  if (!Unsettled().empty()) return {false, std::string(Unsettled())};
  const Ref<ITouchItem> item = node.Get<ITouchItem>();
  if (!item) throw Error("{} is no touch item", node.Path());
  const TouchHits hits = TouchFrame::ItemsAt(CameraOf(node).WorldToScreen(TouchPointOf(node)));
  if (std::ranges::count(hits, item) == 0) return {false, "its collider is off"};
  return {item->canTouch, fmt::format("canTouch is {}", item->canTouch)};
}
DRIVE_CHECK("touchable", Touchable);

Verdict Place(Driver&, Words& words) { return Compare(EnumName(ActivePlace::Get().roomType), words); }
DRIVE_CHECK("place", Place);

void Look(Driver& driver, Words& words) {
  const std::optional<float> x = words.OptionalNumber();
  if (x) return LookAt(driver, *x);
  // A tall place is looked at up and down as well.
  const Vec2 point = Spot(driver, words.Next("an x or a target")).InWorld();
  LookAt(driver, point.x, point.y);
}
DRIVE_COMMAND("look", Acts, Look);

}  // namespace
}  // namespace tt
