#pragma once

#include <optional>

#include "engine/skeleton/skeleton.h"
#include "engine/tween/tween.h"
#include "game/maker/make_chara_data.h"
#include "game/maker/make_chara_general.h"

namespace tt {

class Goods;
class UiRect;

/// A baby that the character holds is let down to the floor, so that she stays when the holder goes.
void SetDownHeldBabies(Goods& holder);

/// One slot of the maker's row and, once filled, the made character who stands in it. The slot is a panel button;
/// its figure is a skeleton in the world (its default view), which the room keeps over the slot and its camera draws.
/// A filled slot's look is the entry of its name in the made-character list.
class MakeCharacter : public Component, public IFigureWearer {
 public:
  COMPONENT(MakeCharacter, Component)
  METHODS(MyOnMouseDown)

  static constexpr std::string_view kNamePrefix = "MakeCharacter_";

  void OnLoaded() override;
  void Start() override;

  /// Binds the figure in the world that stands for this slot.
  void SetDefaultView(Node& view);
  /// Fills the slot with a copy of a look from the list or from a character of the place.
  Task InitRenData(CharaLook charaData);
  /// Applies a figure; makes a starting look of it when there is none.
  void SetRenData(bool isSetDefult, std::string_view figure, std::string_view lastFigure) override;
  void ChangeSpine(bool isBaby, Vec2 targetScale) override;
  void CreateInitRen();
  /// Loops the idle unless `isLoop` is false. Nothing when the figure lacks it.
  void PlayAnim(std::string_view animName, bool isLoop);
  void SetHiAnim();
  void MyOnMouseDown();
  void OpenSelected(Action callBack = {});
  void CloseSelected(Action callBack = {});
  /// Shows the figure, or empties the slot and drops its look.
  void ChangeRen(bool ren);
  /// The end of editing: back to the row, and the look into the list.
  void ResumeCharaFunc();
  Task CharaDataUpdate();
  void ChangePos(bool isLeave, bool isLeft);

  // IFigureWearer
  MakeCharaData& Look() override { return *CurMakeData; }
  void DropLook() override { CurMakeData.reset(); }
  void LogEvent(std::string_view eventName) override;

  float GetPlatformNormalShowScaleY() const;
  bool IsBaby() const { return CurMakeData && CurMakeData->IsBaby(); }
  bool GetMaking() const { return making; }
  bool GetIsRen() const { return isRen; }
  int GetCharaId() const { return CurMakeCharaId; }
  void SetFixTo(bool fixed) { isFixTo = fixed; }
  bool IsFixTo() const { return isFixTo; }
  bool HasLook() const { return CurMakeData.has_value(); }
  Ref<Node> DefaultView() const { return defaultView; }

  /// The look, while the slot holds one.
  std::optional<MakeCharaData> CurMakeData;
  Ref<Skeleton> CurAnim;

 protected:
  /// The slot's own rectangle, and where it rests in the row.
  UiRect& rect() const;
  /// The anchored position that puts it at that point of its parent.
  Vec2 AnchoredAt(Vec2 local) const;
  void OpenEditor();
  void SwitchPlatform_1();
  /// Lift of the figure over its pedestal, in world units, for the look's figure.
  float FigureLift() const;
  /// Replaces the list's entry of this slot's name by the look, or adds it.
  void WriteToList(bool everyEntry);

  Ref<Node> defaultView, DefaultRen, Model, Add, PlatformNormalShow, PlatformMakeShow, Ren;
  Vec2 initPos{0};
  bool isRen = false;
  int CurMakeCharaId = 0;
  float ModelInitY = 0, DefaultRenInitY = 0;
  bool isSelected = false, isIn = false, making = false, isFixTo = false, isFirstMake = false;
  bool hasBabyRig = false;
  Tween RenTween, ModelTween, PlatformNormalShowTween, FigureScaleTween;
};

/// The player's own character, edited in the maker's second mode. Its look is the profile's, never the list's.
class MakeCharaPlayer : public MakeCharacter {
 public:
  COMPONENT(MakeCharaPlayer, MakeCharacter)

  void Start() override;
  void OnEnable() override;
  void SetRenData(bool isSetDefult, std::string_view figure, std::string_view lastFigure) override;
  /// Walks to the editing place, then brings the editing canvas in.
  void MoveTargetPos();
  /// Shows her own look as it is stored now, however it was left at the last opening.
  void LoadOwnLook();
  /// Puts it back where it was made, at once.
  void ResetPos();

 private:
  bool isInit = false;
};

}  // namespace tt
