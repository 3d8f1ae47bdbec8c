#pragma once

#include <string>

#include "game/core/mono_singleton.h"

namespace tt {

class Button;
class MakeCharacter;
class MakeCharaData;
class Skeleton;

/// The maker's editing state: the slot being edited, its character and skeleton, the colour keys that the colour
/// lists mark, the gates that keep taps from overlapping, and the finish and random buttons of the editing screen.
class MakeCharaCtrl : public MonoSingleton<MakeCharaCtrl> {
 public:
  COMPONENT(MakeCharaCtrl, MonoSingleton, CloseMakeCharBtn, RandomMakeCharBtn, LastMakeCharaRole, initMakeCharacter,
            MakeCharaBg, NormalBg, figureButtons, curRole, CanClickChara, CanSelectedChara)
  METHODS(DoBack, RandomMakeCharaBtn, SetFigure)

  void Start() override;

  void InitData();
  /// Makes the slot the one under edit, and the current one of the row.
  void SetRole(MakeCharacter& role);
  void SetPlayerRole(MakeCharacter& role);
  void SwitchBg(bool isMakeCharaBg);
  /// The finish and random buttons, and the figure buttons, of the editing screen.
  void ShowEditButtons(bool isShown);
  void PlayAudio();
  /// The finish button.
  void DoBack();
  void CloseMakeCharBtnFunc();
  /// The random button: it rests for a moment, so that two quick taps make one look.
  void RandomMakeCharaBtn();
  /// A new look of the same figure, drawn by chance.
  void RandomMakeChara();
  /// A figure button: "1" a grown-up, "2" an elder, "3" a child, "4" a baby.
  void SetFigure(int figure);
  /// The look under edit; null when nobody is being edited.
  MakeCharaData* CurLook() const;

  // The colour keys that the colour lists mark.
  std::string CurFigureColorKeyName = "Color_0", CurBangsColorKeyName = "Color_0",
              CurBackwardnessColorKeyName = "Color_0", CurBraidColorKeyName = "Color_0",
              CurMustacheColorKeyName = "Color_0", CurEyeColorKeyName = "Color_0", CurBrowColorKeyName = "Color_0",
              CurMouthColorKeyName = "Color_0", CurEyelashColorKeyName = "Color_0";

  Ref<Button> CloseMakeCharBtn, RandomMakeCharBtn;
  /// The highlight of the part button chosen last on the editing canvas, which the next choice hides.
  Ref<Node> CurSelectedItemBtn;
  Ref<MakeCharacter> curRole, LastMakeCharaRole, initMakeCharacter, CurMakeCharacter;
  Ref<Skeleton> CurSkeleton;
  Ref<Node> MakeCharaBg, NormalBg, figureButtons;
  /// A slot may be tapped.
  bool CanClickChara = true;
  /// A character may be selected.
  bool CanSelectedChara = false;
  /// False while a list or palette is being filled.
  bool InitDone = true;
  int RandShowAnim = 0;

 private:
  /// Copies the look's keys, for the colour lists to mark.
  void ReadKeys();
};

}  // namespace tt
