#pragma once

// The till scanner of a shop counter: it has no buttons, but watches what fingers hold. Something held under its light
// is scanned, a price made from its configuration id shows on the little display, and a receipt slides out of the
// slot. The coffee shop's till and the clothing store's are this one machine.

#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "game/core/entity/basic_entity.h"
#include "game/touch/touch_sign.h"

namespace tt {

class Goods;
class Skeleton;
class SpriteRenderer;
class TextRenderer;

/// The scanner. Lifting any finger ends the watch until the next touch begins.
class Qob_CoffeeSaoMiaoJi : public BasicEntity {
 public:
  COMPONENT(Qob_CoffeeSaoMiaoJi, BasicEntity, theSpine, moren, dian, canSaoMiao, saoMiaoPos, priceText, priceAni, hiPic,
            createPos, xpBaseID, showY)

  /// The receipt that it prints.
  static constexpr int kReceiptId = 13541;

  void InitAll() override;

  /// What the display shows for a thing of this id, or nothing for an id too long to read as a price, which leaves
  /// the display as it was.
  static std::optional<std::string> PriceFor(int baseId);

  /// The held goods under the scan point, or null.
  Ref<ITouchItem> IsHitSth() const;
  /// Whether that item is under the scan point, held or not.
  bool IsHitSth(const ITouchItem& item) const;
  void PlaySaoMiao(Ref<ITouchItem> item);
  void RandomShowPrice(ITouchItem& item);

  Ref<Skeleton> theSpine;
  std::string moren = "moren", dian = "dian";
  bool canSaoMiao = true;
  /// The scan light; its position is the scan point.
  Ref<SpriteRenderer> saoMiaoPos;
  Ref<TextRenderer> priceText;
  /// The display's skeleton, playing "ShowPrice"; the price text's own unless set.
  Ref<Skeleton> priceAni;
  /// The greeting on the idle display.
  Ref<SpriteRenderer> hiPic;
  /// The receipt slot.
  Ref<Node> createPos;
  int xpBaseID = kReceiptId;
  /// The local y to which a new receipt slides.
  float showY = -0.58f;

 protected:
  /// What the display shows for this goods, or nothing to leave it as it was. The coffee shop's reads its id.
  virtual std::optional<std::string> PriceOf(const Goods& goods) const;

 private:
  void TouchDownCallback(Vec2 screenPos);
  void TouchUpCallback(Vec2 screenPos);
  Task SaoMiaoFun();
  Task Scan(Ref<ITouchItem> item);
  Task PrintReceipt();
  std::vector<Ref<ITouchItem>> HitsUnderLight() const;
  void ShowPrice(std::string_view text);

  /// Whether a finger is down, so that held items are watched.
  bool isWatching = false;
  Routine watch, saoMiaoCro, createCro;
  Tween lightFade, hiFade;
};

}  // namespace tt
