#pragma once

#include "game/props/inter_toy.h"
#include "game/vessels/head_slot.h"

namespace tt {

class Character;
class DragPlayEffect;

/// A make-up remover: it takes the make-up off whoever wipes her face with it, or whose head it is dropped on, and the
/// lenses and face paint that she wore come back at her feet. Dropped on a head, it ends up in her hand.
class Kux_xzs : public InterToy, public IFaceItem {
 public:
  COMPONENT(Kux_xzs, InterToy, dragPlayEffect)

  Kux_xzs();
  void InitAll() override;
  bool UseOnFace(CharaTouVessel& head, ITownsperson& wearer) override;
  /// Her own characters only take it in hand: their look keeps no first face for it to bring back.
  bool UseOnOwnFace(CharaTouVessel& head, IOwnFace& wearer) override;
  /// Brows, eyes and mouth go back to those that she was made with, the rest of the make-up comes off.
  void Remover(Character& chara, bool isPlaySound);

  Ref<DragPlayEffect> dragPlayEffect;

 private:
  void OnPlayAnim(const std::string& animName, const std::string& eventName);
  void GiveBackLenses(Character& chara);
  void GiveBackPaint(Character& chara);
};

}  // namespace tt
