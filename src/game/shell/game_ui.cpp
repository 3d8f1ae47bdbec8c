/*
 * Makes, shows, queues and hides panels around one list of those that are up. A panel type leads
 * through its config row to LoadPanel, which spawns the panel on the middle layer, and then to
 * Present, which lists it and tells the panel and the listeners. Dismiss undoes this and may bring
 * up the next in the queue. The async calls wait for the template and for permission, and then
 * take the same path.
 */
#include "game/shell/game_ui.h"

#include <algorithm>

#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "game/core/audio/sound.h"
#include "game/core/config/template_configs.h"
#include "game/core/enums/sound_type.h"
#include "game/core/my_addressables.h"
#include "game/core/spawn/spawn_manager.h"

namespace tt {

DEFINE_TYPE(GameUI);

namespace {

constexpr int kUiLayer = 5;
constexpr int kNotYet = 0;
constexpr int kGiveUp = -1;

const UIConfigModel* RowOf(UIPanelEnum panelType) {
  const UIConfigModel* row = ConfigManager::GetConfigModels<UIConfigModel>().Find(&UIConfigModel::panelType, panelType);
  if (!row) Log::Error("配置表没有这个UI信息：{}", EnumName(panelType));
  return row;
}

Ref<UIBase> FirstShown(UIPanelEnum panelType) {
  for (const Ref<UIBase>& panel : GameUI::uiIns_List()) {
    if (panel->panelType == panelType) return panel;
  }
  return {};
}

/// Sets `ready` when the template is there and the panel may be made.
Task LoadAndAsk(std::string address, GameUI::Permission allowCreate, std::shared_ptr<Template>& ready) {
  co_await NextFrame();
  const std::shared_ptr<Template> source = MyAddressables::Load<Template>(address);
  if (!source) {
    Log::Error("Asset for {} failed to load.", address);
    co_return;
  }
  // Without a permission the panel goes ahead once its template is loaded. The function is asked
  // again after the wait, and a -1 then leaves `ready` empty.
  if (allowCreate) co_await Until([&] { return allowCreate() != kNotYet; });
  if (!allowCreate || allowCreate() != kGiveUp) ready = source;
}

}  // namespace

void GameUI::OnCreate() {
  node().GetOrAdd<Canvas>();
  bottomPar = FindOrMakeLayer("bottomPar");
  middlePar = FindOrMakeLayer("middlePar");
  topPar = FindOrMakeLayer("topPar");
}

Ref<Node> GameUI::FindOrMakeLayer(std::string_view name) {
  // A layer already placed in the scene wins, and keeps its own settings.
  if (const Ref<Node> authored = node().FindDeep(name)) return authored;
  Node& layer = Node::Create(std::string(name), node());
  layer.SetLayer(kUiLayer);
  layer.Add<UiRect>().Stretch();
  return layer;
}

EventSystem& GameUI::eventSystem() { return EventSystem::Instance(); }

Canvas& GameUI::uiCanvas() { return Instance().node().Require<Canvas>(); }

// Drops panels that died without being hidden, so a read may shorten the list. The result is the
// live list: a loop that hides panels must walk a copy.
const std::vector<Ref<UIBase>>& GameUI::uiIns_List() {
  std::vector<Ref<UIBase>>& panels = Instance().shown;
  std::erase_if(panels, [](const Ref<UIBase>& panel) { return !panel || !panel->IsLive(); });
  return panels;
}

bool GameUI::IsUIShowed(UIPanelEnum panelType) { return static_cast<bool>(FirstShown(panelType)); }

Ref<UIBase> GameUI::LoadPanel(UIPanelEnum panelType) {
  const UIConfigModel* row = RowOf(panelType);
  if (!row) return {};
  const GameUI& ui = Instance();
  const GoData spawned = SpawnManager::CreateObject_Temp(row->baseId, ui.middlePar, ui.node().Position());
  const Ref<UIBase> panel = spawned.Get<UIBase>();
  if (!panel) {
    Log::Error("加载不到这个UI：{}", EnumName(panelType));
    // What was spawned has no panel on it, and would otherwise stay on the middle layer with
    // nothing to hide it.
    if (spawned) SpawnManager::MyDestory(spawned.entityBase, true);
    return {};
  }
  panel->panelType = panelType;
  return panel;
}

Task GameUI::LoadPanel_Async(UIPanelEnum panelType, Permission allowCreate, PanelCallback done) {
  std::shared_ptr<Template> source;
  // With no row, a failed load or a refusal, `source` stays empty and `done` is still called, with
  // an empty Ref.
  if (const UIConfigModel* row = RowOf(panelType)) co_await LoadAndAsk(row->loadPath, std::move(allowCreate), source);
  const Ref<UIBase> panel = source ? LoadPanel(panelType) : nullptr;
  if (done) done(panel);
}

Ref<UIBase> GameUI::Present(Ref<UIBase> panel, const Args& args) {
  if (!panel) return {};
  // Listed before OnShow, so that the panel already counts as shown while it sets itself up.
  shown.push_back(panel);
  panel->OnShow(args);
  onShowUI(*panel);
  PlaySound(SoundType::showUIWindow);
  return panel;
}

Ref<UIBase> GameUI::ShowUI(UIPanelEnum panelType, const Args& args) {
  return Instance().Present(LoadPanel(panelType), args);
}

Ref<UIBase> GameUI::ShowUI_DisallowMultiple(UIPanelEnum panelType, const Args& args) {
  HideAllUI(panelType);
  return ShowUI(panelType, args);
}

Task GameUI::ShowUI_Async(UIPanelEnum panelType, Permission allowCreate, Args args, PanelCallback done) {
  Ref<UIBase> panel;
  // The callback writes into this coroutine's own local, which is still there because the load is
  // awaited.
  co_await LoadPanel_Async(panelType, std::move(allowCreate), [&](Ref<UIBase> loaded) { panel = loaded; });
  Instance().Present(panel, args);
  if (done) done(panel);
}

void GameUI::ShowUI_Queue(UIPanelEnum panelType, Args args) {
  std::deque<Request>& queue = Instance().ui_queueOpen;
  // Dismiss knows the head of the queue by its type alone, so a type may wait here only once.
  if (std::ranges::count(queue, panelType, &Request::panelType) > 0) {
    return Log::Error("{} is already in the panel queue", EnumName(panelType));
  }
  queue.push_back({panelType, std::move(args)});
  // The head stays in the queue while its panel is up, so a size of 1 means that nothing was
  // before it. With A up, B makes the size 2 and waits; hiding A removes it and shows B.
  if (queue.size() == 1) Instance().ShowHeadOfQueue();
}

void GameUI::ShowHeadOfQueue() {
  while (!ui_queueOpen.empty()) {
    // A copy, since a panel that hides itself in OnShow takes the head off the queue while its
    // arguments are in use.
    const Request head = ui_queueOpen.front();
    if (ShowUI(head.panelType, head.args)) return;
    ui_queueOpen.pop_front();  // what cannot be shown would never be hidden, and would hold up the rest for good
  }
}

void GameUI::Dismiss(Ref<UIBase> panel, bool advancesQueue) {
  // Taking the panel off the list comes first and is also the guard: a second hide, even from
  // within OnHide, finds nothing and returns.
  if (!panel || std::erase(shown, panel) == 0) return;
  panel->OnHide();
  if (advancesQueue && !ui_queueOpen.empty() && ui_queueOpen.front().panelType == panel->panelType) {
    ui_queueOpen.pop_front();
    ShowHeadOfQueue();
  }
  // The next queued panel may already be up when the listeners hear of this one.
  onHideUI(*panel);
  PlaySound(SoundType::hideUIWindow);
}

void GameUI::HideUI(UIPanelEnum panelType) { HideUI(FirstShown(panelType)); }

void GameUI::HideUI(Ref<UIBase> toHideUI) { Instance().Dismiss(toHideUI, true); }

void GameUI::HideAllUI(UIPanelEnum panelType) {
  // A copy, since Dismiss erases from the list itself.
  for (const Ref<UIBase>& panel : std::vector(uiIns_List())) {
    if (panel->panelType == panelType) Instance().Dismiss(panel, false);
  }
}

void GameUI::HoldButtonsAway(bool away) {
  // Switching the whole layer leaves each button's own active state alone, so a button that was
  // hidden before stays hidden afterwards.
  if (const Ref<Node> buttons = Instance().bottomPar) buttons->SetActive(!away);
}

void GameUI::HideAllUI() {
  for (const Ref<UIBase>& panel : std::vector(uiIns_List())) Instance().Dismiss(panel, false);
}

}  // namespace tt
