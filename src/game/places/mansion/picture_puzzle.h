#pragma once

#include "game/goods/toys.h"
#include "game/touch/my_coll_button.h"
#include "game/vessels/vessel.h"

namespace tt {

/// The loose piece of the hall's picture.
class Qob_Picture_SuiPian : public Toys {
 public:
  COMPONENT(Qob_Picture_SuiPian, Toys)

  void TouchDown() override;
};

/// The gap in the picture, which takes only its piece.
class Qob_JieMiVessel : public Vessel {
 public:
  COMPONENT(Qob_JieMiVessel, Vessel)

  void InitAll() override;
  bool CanInVessel(Goods& goods) override;
};

struct Qob_JieMiToolSaveData : BasicSaveData {
  RECORD(Qob_JieMiToolSaveData, BasicSaveData, isOpen)
  bool isOpen = false;
};

/// The picture over the hidden shelf. Once its piece is fitted it rises and the shelf opens; from then on a tap
/// lowers or raises it. What shows comes from the piece in the gap and `isOpen`, so a solved puzzle comes back solved.
class Qob_JieMiTool : public BasicEntity {
 public:
  COMPONENT(Qob_JieMiTool, BasicEntity, isOpen, upY, downY, picture, shelfVessel, jieMiVessel, lockPic, unlockPic)
  SAVED_AS(Qob_JieMiTool, Qob_JieMiToolSaveData)
  void SaveTo(Qob_JieMiToolSaveData& data) const { data.isOpen = isOpen; }
  void LoadFrom(const Qob_JieMiToolSaveData& data) { isOpen = data.isOpen; }

  void InitAll() override;
  void Init_DoneData() override;

  /// The piece has been fitted: the picture is whole, and soon rises.
  void JieMiFun();
  /// Moves the picture to where `isOpen` says, and then opens or closes the shelf.
  void SwitchPictureFun();
  void SwitchShelfVesselFun(bool isActive);
  bool IsSolved() const;

  bool isOpen = false;
  float upY = 2.86f, downY = 0;
  Ref<Node> picture;
  Ref<Vessel> shelfVessel;
  Ref<Vessel> jieMiVessel;
  /// The picture without its piece, and whole.
  Ref<Node> lockPic, unlockPic;

 private:
  void ShowSolved(bool solved);
  void SetPictureAnswers(bool answers);

  Ref<MyCollButton> pictureBtn;
  Tween slide;
};

}  // namespace tt
