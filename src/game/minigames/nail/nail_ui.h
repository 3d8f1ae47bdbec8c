#pragma once

// The panels at the bottom of step 2: a bar with a button for each kind of decoration, the list of the kind chosen,
// and the polish remover. A tap on an item chooses it; an item dragged up out of the list goes straight onto the
// nail, as the brush under the finger or as a piece that follows it. They talk to the hand and the nails only through
// NailData's hooks.

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "engine/ui/event_system.h"
#include "game/core/config/panel_configs.h"
#include "game/core/enums/character_enums.h"

namespace tt {

class Button;
class Image;
class NailElementsList;
class ScrollView;
class UiRect;

/// Hands the drags of the remover's button on.
class NailDragRelay : public Component, public IDragHandler {
 public:
  COMPONENT(NailDragRelay, Component)

  void OnBeginDrag(const PointerEvent& event) override { onBeginDrag(event); }
  void OnDrag(const PointerEvent& event) override { onDrag(event); }

  Event<const PointerEvent&> onBeginDrag, onDrag;
};

/// One decoration of the list.
class NailListItem : public Component, public IPressHandler, public IDragHandler {
 public:
  COMPONENT(NailListItem, Component)

  /// Up by more than this, in the design's pixels, takes the item out of the list; sideways by more than this, in the
  /// screen's, scrolls it.
  static constexpr float kPullUp = 100, kSideways = 100;
  /// A list gliding faster than this takes no tap.
  static constexpr float kStillSpeed = 10;

  void SetData(const NailPanelConfigModel& row);
  void Deactive();
  void SetSelected(int id);

  void OnPointerClick(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  const NailPanelConfigModel* data = nullptr;
  NailElementsList* list = nullptr;
  Ref<ScrollView> sr;

 private:
  enum class Drag { Undecided, Out, Scroll };
  Vec3 WorldOf(const PointerEvent& event) const;

  Drag isDrag = Drag::Undecided;
  Vec2 startPos{0};
};

/// The category bar.
class NailMainUI {
 public:
  /// Anchored heights, shown and hidden below the screen's edge.
  static constexpr float SHOW_Y = 130, HIDE_Y = -130;

  explicit NailMainUI(Node& bar);
  void Show();
  void OnItemClicked(NailPaintType type);
  void Hide(NailPaintType type);
  UiRect& Rect() const;
  bool Touchable() const { return touchabled; }

 private:
  Ref<Node> bar;
  bool touchabled = false;
};

/// The item list of the chosen category.
class NailElementsList {
 public:
  static constexpr float HIDE_Y = -200, SHOW_Y = 130;

  explicit NailElementsList(Node& root);
  ~NailElementsList();
  void Show();
  void Hide();
  void SelectedItem(const NailPanelConfigModel& row);
  void Destroy();
  UiRect& Rect() const;

  static inline NailElementsList* instance = nullptr;

 private:
  struct View {
    Ref<ScrollView> sr;
    Ref<Node> tpl;
    std::vector<Ref<NailListItem>> items;
  };
  View& ViewOf(NailPaintType cate);

  Ref<Node> root;
  Ref<Button> btnClose;
  View oils, stickers;
  std::map<NailPaintType, int> selectedInfos;
};

class NailUI : public Component {
 public:
  COMPONENT(NailUI, Component, btnComplete)

  static constexpr float kRemoverShownX = -142, kRemoverHiddenX = 234, OK_BTN_HIDE_Y = 103, kMoveTime = 0.2f;

  NailUI();
  ~NailUI() override;
  void OnCreate() override;
  void OnDestroy() override;

  void OnCateChanged(NailPaintType cate);
  void OnListHidden();
  void ShowUI(bool show);
  void OnOilSelected(const NailPanelConfigModel& row);

  NailMainUI* Main() const { return main.get(); }
  NailElementsList* List() const { return list.get(); }

  Ref<Button> btnComplete;

 private:
  Task SetUp();
  Vec3 WorldOf(const PointerEvent& event) const;

  std::unique_ptr<NailMainUI> main;
  std::unique_ptr<NailElementsList> list;
  Ref<Button> btnRemover;
  Ref<Node> removerBrush;
  Routine setUp;
};

}  // namespace tt
