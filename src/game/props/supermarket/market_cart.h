#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "game/vessels/vessel.h"

namespace tt {

class TextRenderer;

/// The cart that each of her characters pushes round the supermarket, at its "SupermarketPos". It counts the goods
/// pulled off the shelves, refuses one too many, keeps the shopping list marked and, once the list is done, offers a
/// bubble that takes her to the checkout.
class SupermarketCarVessel : public Vessel {
 public:
  COMPONENT(SupermarketCarVessel, Vessel, maxNum, theText, rootColor, marketHintGroup)

  static constexpr Color kFullColor{1, 0, 0, 1};
  /// Where the bubble takes her, and where the view goes with her.
  static constexpr Vec3 kCheckoutSpot{58.63f, -2.55f, -2.55f};
  static constexpr float kCheckoutCameraX = 55;
  /// How many goods stand side by side in the basket before the next row starts again at its back.
  static constexpr int kSpotsAcross = 5;

  /// "03/20": the count in at least two digits, then the most it holds.
  static std::string CountText(int count, int most);

  void InitAll() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Room for one more copy from the shelves.
  bool IsCanIn() const;
  bool CanInVessel(Goods& goods) override;
  /// Side by side along the basket's floor, in turn, so that what she has bought can be seen.
  Vec3 GetEndPosInVessel(Goods& goods, Vec3 dropPos) override;
  /// Throws away all it holds.
  void ClearCarFun();
  void UpdateNumTextFun();
  /// The count flashes red and shakes: the cart is full.
  void PlayHintFun();
  /// Keeps the count reading the right way round when her character turns.
  void SwitchToward();
  /// At the first loading close: a new visit starts with an empty cart.
  void CloseLoading();

  int maxNum = 20;
  Ref<TextRenderer> theText;
  Color rootColor{0.55f, 0.33f, 0.73f, 1};
  /// The checkout bubble, a button over the cart.
  Ref<Node> marketHintGroup;
  bool isHintShowing = false;

 private:
  int CopiesInside() const;
  void OnGoodsSettled(Goods& goods);
  void OnGoodsLeft(Goods& goods);
  /// Draws a good in the cart only over the tub's rim, and one taken out whole.
  void ShowOverRim(Goods& goods, bool inCart);
  void ShowHint();
  void HideHint();
  void GoToCheckout();

  Tween hintPulse;
};

}  // namespace tt
