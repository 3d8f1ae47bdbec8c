#pragma once

#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "game/core/enums/shared_enums.h"
#include "game/touch/my_coll_button.h"

namespace tt {

class Goods;
class Vessel;

/// A gift box at the door of a house. It shakes until it is tapped; then its lid flies off and its gifts lie in its
/// `vessel`, and once the last one has been taken the box is gone for good. Whether it is folded, open or emptied is
/// kept in the player's record, under `boxId`, from the next change of place on.
class HWGiftBox : public MyCollButton {
 public:
  COMPONENT(HWGiftBox, MyCollButton, boxId, objIds, status, thisSize)

  void InitAll() override;
  void OnDele() override;
  void OnDestroy() override;

  std::string boxId = "hwgb_";
  /// The gifts inside, in order.
  std::vector<int> objIds;
  GiftBoxStatus status = GiftBoxStatus::Folded;
  /// The inside's width, and the height that a gift may stand to.
  Vec2 thisSize{3.5f, 1.47f};

  /// The shaking: its strength, how long one shake lasts and the pause before each.
  static constexpr Vec3 kShake{0.08f, 0.05f, 0};
  static constexpr float kShakeSeconds = 1.2f, kShakePause = 0.5f;
  static constexpr int kShakeVibrato = 4;
  /// Where the lid flies to, and how fast it goes and fades.
  static constexpr float kCoverAngle = 53.8f, kCoverSeconds = 0.2f, kCoverFadeSeconds = 0.1f;
  static constexpr Vec3 kCoverTo{-1.09f, 3.04f, 0};
  /// How far above the inside's top a gift may reach, and where the puff shows when the box goes.
  static constexpr float kAboveRim = 0.8f, kPuffHeight = 1.3f;

 private:
  void Open();
  void Shake();
  void SpawnGifts();
  void OnGiftTaken(Goods& goods);
  void OnBeforeSave();

  Ref<Node> folded, cover, effect, defaultView;
  Ref<Vessel> vessel;
  Tween shaking;
};

/// A shell that opens and shuts at a tap. Each time it opens empty, it holds the next of its prizes; all of them come
/// in a random order, and then in a new one.
class ShellV : public BasicEntity {
 public:
  COMPONENT(ShellV, BasicEntity, prizes)

  void InitAll() override;
  void SetOpened(bool isOpen);

  /// Ours: a pearl, a starfish clip, a crown, a ring, a bracelet, a seahorse and a comb.
  std::vector<int> prizes{27400, 27401, 27402, 27403, 27404, 27405, 27406};

 private:
  void OfferPrize();

  /// Those still to come, in order.
  std::vector<int> ids;
  Ref<Node> closed, opened, point;
  Ref<Vessel> vessel;
};

}  // namespace tt
