#pragma once

#include "engine/scene/component.h"
#include "game/maker/make_chara_data.h"
#include "game/maker/make_chara_general.h"

namespace tt {

class TrackEntry;

/// One slot of the maker and the made character that stands in it: its look, bound to the figure skeleton that the
/// maker shows, which changes between the grown rig and the baby's with the figure.
class MakeCharacter : public Component, public IMakeChara, public IFigureWearer {
 public:
  COMPONENT(MakeCharacter, Component, CurAnim, isRen)

  static constexpr std::string_view kGrownRig = "general/characters/ren", kBabyRig = "general/characters/baby";

  /// Fills the slot with a new look of that figure, drawn on the skeleton.
  void CreateLook(std::string_view figureCode);
  /// Plays a motion on the figure skeleton.
  TrackEntry& PlayAnim(std::string_view animName, bool isLoop);

  MakeCharaData& Look() override { return CurMakeData; }
  void DropLook() override { isRen = false; }
  void ChangeSpine(bool isBaby, Vec2 scale) override;
  void SetRenData(bool isBaby, std::string_view figure, std::string_view lastFigure) override;
  void LogEvent(std::string_view eventName) override;

  Ref<Skeleton> CurAnim;
  /// The slot holds a character.
  bool isRen = false;
};

}  // namespace tt
