#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.h"
#include "game/core/enums/sound_type_fwd.h"
#include "game/props/seats.h"
#include "game/touch/my_coll_button.h"
#include "game/vessels/vessel.h"

namespace tt {

class Sprite;
class SpriteRenderer;

/// A head on a stand for trying earrings on: one pair hangs where a wearer's ears would be, off its card, and goes
/// back onto its card when it is taken off.
class CharaHeadModel : public Vessel {
 public:
  COMPONENT(CharaHeadModel, Vessel)

  /// After a rebuild, before the earring shows where it hangs.
  static constexpr float kRefreshDelay = 0.2f;

  void InitAll() override;
  void Init_DoneData() override;
  bool CanInVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;

 private:
  void OnInGoods(Goods& goods);
  void OnOutGoods(Goods& goods);
  /// The picture that she would wear, named after the skin's picture; the earring's own for none.
  static void UpdateSkin(const std::string& skinName, Ref<Goods> goods);
};

/// The name reel: two windows of name tiles, each turned up or down a step by its own pair of knobs, and a row of
/// sound shells of which one is picked. A toy of its own: nothing else reads what it shows.
class TevMagicSound : public Component {
 public:
  COMPONENT(TevMagicSound, Component, lu, ld, ru, rd, left, right, uppos, downpos, updistance, sprites, sprites2,
            spinSound)
  METHODS(LuClick, LdClick, RuClick, RdClick)

  void Start() override;
  /// The left column down, the left column up, the right column down, the right column up.
  void LuClick() { Step(left, sprites, lindex, true); }
  void LdClick() { Step(left, sprites, lindex, false); }
  void RuClick() { Step(right, sprites2, rindex, true); }
  void RdClick() { Step(right, sprites2, rindex, false); }
  /// The knobs do nothing while the tiles move.
  bool IsMoving() const;
  void Select(class TevSoundItem& item);

 private:
  using Column = std::vector<Ref<Node>>;
  using Names = std::vector<std::shared_ptr<Sprite>>;
  void Step(Column& column, const Names& names, int& shown, bool isDown);
  void MoveTile(Node& tile, const std::shared_ptr<Sprite>& name, bool isDown);

  Ref<MyCollButton> lu, ld, ru, rd;
  Column left, right;
  Ref<Node> uppos, downpos;
  float updistance = 0.5813f;
  Names sprites, sprites2;
  SoundType spinSound{};
  int lindex = 1, rindex = 1;
  /// Until then the tiles are still moving. A time rather than a count of moves, so that a move cut short by
  /// anything never leaves the knobs dead.
  double movingUntil = 0;
  Ref<TevSoundItem> target;
};

/// A sound shell of the name reel: a tap picks it.
class TevSoundItem : public MyCollButton {
 public:
  COMPONENT(TevSoundItem, MyCollButton, bg, magicSound, index)

  void InitAll() override;
  void SetPicked(bool picked);

  int index = 0;

 private:
  void Click();

  Ref<Node> bg;
  Ref<TevMagicSound> magicSound;
};

/// A seat that keeps its sitter's hands in her lap: nothing can be given to them while she sits.
class TevHideHandVessel : public Ho_ChairSingle {
 public:
  COMPONENT(TevHideHandVessel, Ho_ChairSingle, needhidehand)

  void InitAll() override;
  bool InitInVessel(Goods& goods) override;
  void OutVessel(Goods& goods) override;
  void OnCollect() override;

  /// Set, she keeps the use of her hands.
  bool needhidehand = false;

 private:
  void ChildAdd(Goods& goods);
  Task HoldHands(Ref<Goods> goods);
  void SetHandsFree(Goods& goods, bool free) const;
};

/// A fish that swims from point to point about the workshop, and starts the round again from the first.
class TevFishBg1 : public Component {
 public:
  COMPONENT(TevFishBg1, Component, point, speed)

  void Start() override;

 private:
  Task Move();

  std::vector<Ref<Node>> point;
  float speed = 10;  ///< seconds for each leg
};

}  // namespace tt
