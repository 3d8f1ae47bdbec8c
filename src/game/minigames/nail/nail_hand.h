#pragma once

// Step 2 of the salon: her paw, close, with four nails. A tap on a nail brings it up close and opens the panels; the
// brush follows the finger and paints the nail, or a piece is placed on it; the complete button takes the paw back,
// and pressed again it finishes: the nails are saved, a dryer comes in, and three seconds after a tap on it the salon
// closes.

#include <array>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "game/core/config/panel_configs.h"
#include "game/touch/touch_sign.h"

namespace tt {

class Button;
class MyCollButton;
class NailItem;
class SpriteRenderer;

/// A pose of the paw: local position, angle about the view axis in degrees, uniform scale.
struct HandPos {
  Vec3 position{0};
  float rotation = 0;
  float scale = 1;
};

/// Four digit pictures and a colon, reading like a clock: "00:03".
class NailCountdown : public Component {
 public:
  COMPONENT(NailCountdown, Component, digits, text)

  /// Shows the text, one picture a character; a character without a picture shows nothing.
  void SetText(const std::string& text);
  const std::string& Text() const { return text; }

  /// The pictures of "0" to "9", then ":".
  std::vector<SpritePtr> digits;

  std::string text;
};

class NailHand : public Component, public ITouchItem {
 public:
  COMPONENT(NailHand, Component, brush, btnComplete, btnBack, fryBtn, fryBox, countdownTxt, closeUpTarget, brushShowPos,
            brushHidePos, brushArea, canTouch, canMove, canClickDis)

  static constexpr float kPoseTime = 0.3f, kButtonTime = 0.2f, kBrushTime = 0.2f;
  /// The close-up's scale. The close-up poses are worked out from where each nail sits on our paw, so that the nail
  /// taken up stands upright at `closeUpTarget`, rather than read from a table made for another drawing.
  static constexpr float kCloseUpScale = 2;
  /// The complete button's anchored heights: hidden under the screen's edge, and shown.
  static constexpr float kCompleteHiddenY = 108, kCompleteShownY = -108;
  static constexpr float kCountdownFrom = 3;

  void OnCreate() override;
  /// Dresses the paw in the colours of the paw being served, as the spa left them.
  void OnEnable() override;
  void OnDestroy() override;

  // The steps

  Task Prepare();
  Task DoComplete();
  Task DoComplete2();
  Task StartCountdown();

  // The hooks

  void OnOilSelected(const NailPanelConfigModel& row);
  void OnStickerBeginDrag(const NailPanelConfigModel& row, Vec3 worldPos, int fingerId);
  void OnStickerDrag(Vec3 worldPos);
  void OnStickerEndDrag(Vec3) {}
  void OnListHidden();

  void OnTouchMove();
  void OnTouchUp();
  bool IsHitUI(Vec2 screenPos) override;

  /// The pose of the overview and, for each nail, of its close-up.
  HandPos DefaultPos() const { return defaultPos; }
  HandPos PoseFor(int nail) const;
  const std::vector<Ref<NailItem>>& Nails() const { return nails; }
  Ref<NailItem> CurrentNail() const { return currentNail; }
  int CompletedCount() const { return nailCompleteCount; }
  bool BrushShowed() const { return brushShowed; }

  Ref<Node> brush;
  Ref<Button> btnComplete, btnBack;
  Ref<MyCollButton> fryBtn;
  Ref<Node> fryBox;
  Ref<NailCountdown> countdownTxt;
  /// Where the nail taken up stands, in this node's parent's space.
  Vec3 closeUpTarget{0, 0.6f, 0};
  /// Where the brush rests beside the nail, and where it waits out of view, in its parent's space.
  Vec3 brushShowPos{3.6f, 2.4f, 0}, brushHidePos{14, 2.4f, 0};
  /// The brush stays inside this rectangle of its parent's space however far the finger goes: left, bottom, right,
  /// top.
  Vec4 brushArea{-2.4f, -1.2f, 6, 5.2f};

 private:
  struct Brush {
    void OnOilSelected(const NailPanelConfigModel& row);
    void SetState(bool working);

    Ref<Node> anim, remover;
    Ref<SpriteRenderer> colorSlot, highlight, pattern;
    bool working = false;
  };

  void TakeBrushTouches(bool take);
  void PickUp(NailItem& nail);
  void MoveHand(const HandPos& pose);
  void RewireComplete(Task (NailHand::*step)());
  void ShowButton(Button& button, float y);
  void PutBrush(Vec3 worldPos);
  void PaintAtTip();

  Ref<Node> hand;
  Ref<Node> hit;
  Brush brushObj;
  std::vector<Ref<NailItem>> nails;
  std::vector<HandPos> handPoses;
  HandPos defaultPos;
  Ref<NailItem> currentNail;
  bool brushShowed = false;
  std::array<bool, 4> nailCompleteStatus{};
  int nailCompleteCount = 0;
  Routine step;
};

}  // namespace tt
