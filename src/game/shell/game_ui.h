#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "game/core/mono_singleton.h"
#include "game/shell/ui_base.h"

namespace tt {

class Back_Btn;
class Canvas;
class CoinPanel;
class EventSystem;
class UI_SelectFloorBtn;

/// The panel manager, on the game's canvas.
///
///   GameUI::ShowUI(UIPanelEnum::UI_SettingAudio);
///   GameUI::Instance().onHideUI.Add(this, &RedDot::OnPanelHidden);
class GameUI : public MonoSingleton<GameUI> {
 public:
  COMPONENT(GameUI, MonoSingleton)

  /// Asked every frame: 0 is not yet, -1 is give up, and anything else is go ahead.
  using Permission = std::function<int()>;
  /// Given the panel, or an empty Ref when none was made.
  using PanelCallback = std::function<void(Ref<UIBase>)>;

  void OnCreate() override;

  /// Empty, with an error, for a panel that has no row. A type that is up already gets a second panel.
  static Ref<UIBase> ShowUI(UIPanelEnum panelType, const Args& args = {});
  static Ref<UIBase> ShowUI_DisallowMultiple(UIPanelEnum panelType, const Args& args = {});
  /// Queued panels appear one at a time, each when the one before it has been closed through HideUI.
  static void ShowUI_Queue(UIPanelEnum panelType, Args args = {});
  static Task ShowUI_Async(UIPanelEnum panelType, Permission allowCreate = {}, Args args = {}, PanelCallback done = {});

  /// The earliest shown of that type.
  static void HideUI(UIPanelEnum panelType);
  static void HideUI(Ref<UIBase> toHideUI);
  /// Neither advances the queue.
  static void HideAllUI(UIPanelEnum panelType);
  static void HideAllUI();
  /// False from the moment that its hide begins.
  static bool IsUIShowed(UIPanelEnum panelType);
  /// The panels that are up, in the order they were shown.
  static const std::vector<Ref<UIBase>>& uiIns_List();

  /// For a panel that leaves the place in view instead of covering it, as a designer up in the sky does: the buttons
  /// that stand over every place (the back button, the shell, the coins, the book, the faces, the pack) go while it is
  /// up, as they go under a full-screen panel, and come back as they were.
  static void HoldButtonsAway(bool away);

  /// Spawns a panel without showing it.
  static Ref<UIBase> LoadPanel(UIPanelEnum panelType);
  static Task LoadPanel_Async(UIPanelEnum panelType, Permission allowCreate, PanelCallback done);

  static EventSystem& eventSystem();
  static Canvas& uiCanvas();
  // Empty when the scene has none. Templates, so that only their callers need the classes.
  template <class T = Back_Btn>
  static Ref<T> backBtn() {
    return FindFixture<T>("backBtn");
  }
  template <class T = CoinPanel>
  static Ref<T> coinPanel() {
    return FindFixture<T>("coinPanel");
  }
  template <class T = UI_SelectFloorBtn>
  static Ref<T> SelectRoomBtn() {
    return FindFixture<T>("SelectRoomBtn");
  }

  /// From the back to the front. Panels go on the middle one.
  Ref<Node> bottomPar, middlePar, topPar;
  Event<UIBase&> onShowUI;
  Event<UIBase&> onHideUI;

 private:
  struct Request {
    UIPanelEnum panelType;
    Args args;
  };

  template <class T>
  static Ref<T> FindFixture(std::string_view name) {
    static Ref<T> cached;
    if (cached) return cached;
    const Ref<Node> found = Instance().node().FindDeep(name);
    return cached = found ? found->GetBelow<T>(Search::All) : Ref<T>();
  }

  Ref<Node> FindOrMakeLayer(std::string_view name);
  Ref<UIBase> Present(Ref<UIBase> panel, const Args& args);
  void Dismiss(Ref<UIBase> panel, bool advancesQueue);
  void ShowHeadOfQueue();

  std::vector<Ref<UIBase>> shown;
  std::deque<Request> ui_queueOpen;
};

}  // namespace tt
