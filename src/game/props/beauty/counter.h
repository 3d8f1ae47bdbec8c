#pragma once

// The beauty shops' counter: a hand scanner that wakes the printer beside it, the printer that then prints a ticket,
// a belt that prices whatever is put on it and carries it past two scan lines, the belt's receipt printer, and a card
// terminal that slides out a ticket at every tap. None of them keeps anything in the save.

#include <map>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/touch/my_coll_button.h"
#include "game/vessels/vessel.h"

namespace tt {

class Goods;
class TextRenderer;

/// The printer with a screen. A scan lights the screen with random digits and leaves a ticket waiting; the next tap
/// prints it. A tap with nothing waiting shakes the printer.
class TevPrintPaper : public Component {
 public:
  COMPONENT(TevPrintPaper, Component, collButton, createid, up, down, paper, eyes, numbers, textMeshes, needshow,
            iscreating)

  static constexpr float kPrintSeconds = 1;
  static constexpr float kNumbersInSeconds = 0.5f, kNumbersHoldSeconds = 1;
  static constexpr float kShakeSeconds = 1;

  void Start() override;
  void OnDestroy() override;

  /// A scan: random digits on the screen, and a ticket waiting.
  void ShowNumber();
  void TouchClick();
  /// A ticket still on its way out is finished at once, so that the saved place holds it.
  void SaveRoomData_BeforeB();

  Ref<MyCollButton> collButton;
  int createid = 0;
  Ref<Node> up, down, paper, eyes, numbers;
  std::vector<Ref<TextRenderer>> textMeshes;
  bool needshow = false, iscreating = false;

 private:
  void FinishTicket();

  Tween ticketMove, tweener, numbert;
};

/// The hand scanner. Goods held against it by a finger (never a character, a baby or a pet) make it beep and flash,
/// and wake its printer; it scans again each time the flash ends while the goods is still there.
class TevSaoMiaoYi : public Component {
 public:
  COMPONENT(TevSaoMiaoYi, Component, creatPaper, beam, isplay)

  static constexpr float kBeamSeconds = 0.5f;

  void Update() override;
  void Playani();

  Ref<TevPrintPaper> creatPaper;
  /// Its red window, which flashes while it scans. Ours is drawn, not boned, so the flash is a tween.
  Ref<Node> beam;
  bool isplay = false;

 private:
  bool IsHeldAgainst(Goods& goods) const;
  void Complete();

  Tween flash;
};

/// The belt's little printer: after each ride a receipt grows out of it and drops in front of it.
class TevSaoMiaoPaper : public Component {
 public:
  COMPONENT(TevSaoMiaoPaper, Component, createid, objstart, obj, paper, paperend, cansaomiao)

  static constexpr float kFeedSeconds = 1.5f;

  void Createpaper();

  int createid = 0;
  Ref<Node> objstart, obj, paper, paperend;
  bool cansaomiao = true;

 private:
  Tween paper_T;
};

/// The scanning belt. What is put on it shows its price, rides from one end to the other past the two scan lines,
/// and is handed to `targetvessel`, and a receipt is printed. Receipts themselves are never scanned.
class TevSaoMiaoVessel : public Vessel {
 public:
  COMPONENT(TevSaoMiaoVessel, Vessel, line1, line2, left, middle, right, dropright, dropleft, miaoPaper, targetvessel,
            lightobj, textMeshes, ismoving)

  static constexpr int kLowestPrice = 1, kHighestPrice = 999;
  static constexpr float kPriceScale = 1.8f, kPriceSeconds = 1, kPriceOutSeconds = 0.2f;
  static constexpr float kOntoBeltSeconds = 0.3f, kRideSeconds = 3;

  bool CanInVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
  /// The price of a kind of goods for this visit: the same kind always costs the same.
  int PriceOf(int baseId);

  Ref<Node> line1, line2, left, middle, right, dropright, dropleft, lightobj;
  Ref<TevSaoMiaoPaper> miaoPaper;
  Ref<Vessel> targetvessel;
  Ref<TextRenderer> textMeshes;
  bool ismoving = false;
  std::map<int, int> allprice;

 private:
  void Ride(Ref<Goods> goods);
  void Arrive(Ref<Goods> goods);

  Tween linet1, linet2, priceT;
};

/// The card terminal: every tap slides another ticket out of it.
class Tevpos : public MyCollButton {
 public:
  COMPONENT(Tevpos, MyCollButton)

  static constexpr int kTicketId = 15037;
  static constexpr Vec3 kTicketStart{0, 0.179f, 0};
  static constexpr float kTicketOutY = -0.886f, kSlideSeconds = 1;

  void Start() override;
  void OnClick();
};

}  // namespace tt
