#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_system.h"

namespace tt {

/// The book of twelve ready-made cuts in the free-cut panel: three spreads of two pages, two styles a page. A page
/// turns when its corner is dragged over, or by the arrows; a style chosen closes the book and goes on the head.
class HairBook : public Component, public IPressHandler, public IDragHandler {
 public:
  COMPONENT(HairBook, Component, leftCorner, rightCorner, r2l, r2lFront, r2lBack, l2r_, l2rFront, l2rBack, btnPrev,
            btnNext, leftBase, rightBase, contentBase)

  static constexpr int Total = 3, StylesPerSpread = 4;
  /// How far a page must have been turned, in degrees, to go over when let go.
  static constexpr float TurnOver = 40;

  static HairBook* instance;

  /// Finds its pages and buttons, once. The panel calls it when it is made, since the book may start hidden.
  void SetUp();
  void Start() override { SetUp(); }
  void OnDestroy() override;

  /// Opens the book. Backing out of a book that may not be backed out of closes the whole panel, unsaved.
  void Show(bool allowBack);
  void TurnByButton(int offset);
  /// Closes the book and puts the style on the head.
  void Choose(int styleId);
  void Back();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  int PageIndex() const { return pageIndex; }
  bool IsIdle() const { return canTouch && !isFlipping; }
  bool AllowsBack() const { return allowBack; }
  /// The style of a button: `side` 0 is the left page, `slot` 0 its upper button.
  static int StyleAt(int spread, int side, int slot) { return StylesPerSpread * spread + 2 * side + slot + 1; }

  Ref<Node> leftCorner, rightCorner;
  /// The pages that turn: each folds about the spine, showing the page it lifts on its front and the page it brings
  /// on its back.
  Ref<Node> r2l, r2lFront, r2lBack, l2r_, l2rFront, l2rBack;
  Ref<Node> btnPrev, btnNext;
  Ref<Node> leftBase, rightBase, contentBase;

 private:
  void SetPageIndex(int index);
  void ShowSpread(int spread, Node& left, Node& right);
  void PutOn(Node& content, Node& page, int pageNumber);
  void PrepareTurn(bool leftToRight);
  void SetAngle(float degrees);
  Task Slide(float from, float to, float seconds);
  Vec2 ToBook(Vec2 screenPoint) const;
  bool InCorner(const Ref<Node>& corner, Vec2 local) const;

  std::vector<Ref<Node>> leftParts, rightParts;
  bool isSetUp = false;
  int pageIndex = 0;
  bool isFlipping = false, l2r = false, canTouch = true, allowBack = true;
  int fingerId = -1;
  float currentAngle = 0;
};

/// A style's button in the book. For making the book's pictures, a developer can give it a picture of its own, which
/// it writes out as a file; the book itself gives it none, and nothing in the game reads the files.
class HairSample : public Component {
 public:
  COMPONENT(HairSample, Component, id)

  /// Waits `delay` seconds and one more, then writes the picture, if it has one, as a PNG file in the data folder.
  Task Save(float delay, std::string path);
  /// Where the pictures of the styles go: in "hair", named after the style.
  static std::string PathOf(int id);

  int id = 0;
  TexturePtr rt;
};

/// The picture of a style in the book: a face wearing the ready-made cut of that number, drawn in the panel's turn.
/// Its "back" and "front" each hold free-cut hair, of which they show that layer alone, so the face lies between.
class HairStyleThumb : public Component {
 public:
  COMPONENT(HairStyleThumb, Component, styleId)

  void Show(int id);
  void Start() override { Show(styleId); }

  int styleId = 1;

 private:
  int shown = 0;
};

}  // namespace tt
