#pragma once

// The beauty shops' wearable face mask: a folded sachet that a tap opens into a sheet, which a townsperson's head wears
// as make-up on her face. Taken off, it is spent, and leaves the used sheet behind.

#include <string>

#include "game/goods/head_wear.h"
#include "game/vessels/head_slot.h"

namespace tt {

class TevToushiMianmo : public TouShi, public IFaceItem {
 public:
  COMPONENT(TevToushiMianmo, TouShi, skinname, state, paperid)

  /// What a spent mask leaves behind.
  static constexpr int kUsedMaskId = 22605;
  enum State { kFolded = 0, kUnfolded = 1 };

  TevToushiMianmo();
  void InitAll() override;
  void OnDele() override;
  void InTrashReset() override;
  void TouchDown() override;
  /// Unlike other head wear it keeps its picture's size, and stands it where the template put it.
  void ChangeClothes(std::string_view pictureName) override;

  bool UseOnFace(CharaTouVessel& head, ITownsperson& wearer) override;
  bool OnWorn(CharaTouVessel& head, ITownsperson& wearer) override;
  void OnTakenOff() override;

  /// Opens a folded mask, which may then go onto a head.
  void TouchClick();
  /// Leaves the used sheet where the mask was, under the finger that holds it if one does, and uses the mask up.
  void Used();

  bool IsUnfolded() const { return state == kUnfolded; }

  /// The make-up skin that it puts on the face, "mianmo/mianmo1".
  std::string skinname;
  /// Not saved: a mask rebuilt from a save is folded.
  int state = kFolded;
  int paperid = kUsedMaskId;

 private:
  void ShowFolded(bool folded);
  /// A head takes only an unfolded mask, so the head's title goes with the unfolding.
  void AllowOnHead(bool allowed);
  bool MayGoOnHead() const;

  Ref<Node> mianmo, head, used;
  /// The folded mask's collider, to be given back when a spent mask is made ready again.
  Vec2 foldedSize{0}, foldedOffset{0};
  /// Taken off by a finger: spent once the lift is done.
  bool isSpentOnLift = false;
};

}  // namespace tt
