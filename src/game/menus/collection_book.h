#pragma once

// The collection panel: the covers of every book side by side, and the open book of one place.

#include <functional>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/event_system.h"
#include "game/core/enums/room_name_type.h"
#include "game/shell/ui_base.h"

namespace tt {

class CollectedFurnItemData;
class FurnitureBookData;
class Label;
class ParticleSystem;

/// The open book: a spread of two pages, a furniture to a page, each drawn as its picture cut into pieces. A page
/// turns by a drag from its lower corner or by the arrows, endlessly both ways; a spread at rest shows what was found
/// of its two furnitures, a piece a second. A tap on a complete furniture opens her home's board on it.
class EBook : public Component, public IPressHandler, public IDragHandler {
 public:
  COMPONENT(EBook, Component, pageIndex, canTouch, isFlipping, currentAngle)

  static constexpr float kRevealSeconds = 1, kReleaseSeconds = 0.3f, kArrowSeconds = 1;
  /// Less than this and a released page falls back.
  static constexpr float kTurnAngle = 40;
  static constexpr float kTapPixels = 15;

  void Start() override;
  void OnDestroy() override { Clear(); }
  /// Puts away the sparkles that have burnt out, for the next piece.
  void LateUpdate() override;

  void Show(RoomNameType place);
  void Hide();
  /// The arrows: one spread back, or forward.
  void DoFlip(int offset);
  /// Shows, a second apart, what was found of the spread at rest.
  void CheckComplete();
  int PageCount() const { return static_cast<int>(pages.size()); }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  int pageIndex = 0;
  bool canTouch = false;
  bool isFlipping = false;
  float currentAngle = 0;

 private:
  struct Page;
  struct Spread {
    Ref<Node> root, left, right;
  };

  void FindParts();
  void Build();
  void Clear();
  Spread MakeSpread(int first);
  void BindPage(Node& page, int furn);
  void UpdateView(int furn);
  int Wrap(int index) const;
  /// Sets the angle of the turning page, in degrees: positive forward, negative back.
  void SetAngle(float angle);
  void PrepareTurn(bool back);
  void Slide(float from, float to, float seconds);
  void Settle();
  /// One piece of each furniture of the spread; false when there was none to show.
  bool RevealStep();
  void CheckOwned(int furn, bool animate);
  void Sparkle(Vec3 worldPoint);
  void TapPage(bool left);
  Vec2 LocalOf(Vec2 screenPoint) const;

  RoomNameType current = RoomNameType::None;
  FurnitureBookData* bookData = nullptr;
  std::vector<Spread> pages;
  /// For each furniture, its page.
  std::vector<Ref<Node>> furnPages;
  /// Made as pieces are shown at once, and used again.
  std::vector<Ref<ParticleSystem>> sparkles;
  Ref<Node> spreads, leftCorner, rightCorner, prevBtn, nextBtn;
  bool l2r = false;
  int fingerId = -1;
  Vec2 pressedPos{0};
  Tween slide, revealWait;
};

/// The covers of every book in an endless row: drag or fling it, tap a cover to open its book. A completed book that
/// comes near the middle gets its medal, with a flourish, once.
class BookSelector : public Component, public IPressHandler, public IDragHandler {
 public:
  COMPONENT(BookSelector, Component, curIndex)

  static constexpr float itemWidth = 658, itemHeight = 860, y = -10;
  static constexpr float kSlideSeconds = 0.3f, kTapPixels = 10;

  void Start() override;
  void Show(RoomNameType place);
  void Hide() { node().SetActive(false); }

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  int curIndex = 0;
  std::function<void(RoomNameType)> OnSelect;

 private:
  void Layout();
  void MoveBy(float dx);
  void Resize(Node& cover);
  void UpdateCurrent();
  void CheckBookStatus();
  void UpdateCover(int book);
  float LocalX(Vec2 screenPoint) const;

  std::vector<Ref<Node>> children, movingList;
  RoomNameType current = RoomNameType::None;
  float halfSize = 960, hGap = 663;
  bool isSliding = false, built = false;
  int curFingerId = -1000;
  float pressedX = 0, touchedX = 0, speed = 0, lastStamp = 0, pressedY = 0;
};

/// The collection panel: the book of the place it is opened for, and behind it the covers.
class UIFurnitureCollectionPanel : public UIBase {
 public:
  COMPONENT(UIFurnitureCollectionPanel, UIBase, isBook)
  METHODS(BackClick)

  void OnShow(const Args& args) override;
  void OnHide() override;
  void BackClick();

  bool isBook = true;

 private:
  Ref<BookSelector> bookSelector;
  Ref<EBook> book;
  RoomNameType currentRoom = RoomNameType::None;
};

}  // namespace tt
