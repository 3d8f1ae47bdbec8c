#pragma once

#include "game/core/enums/sound_type.h"
#include "game/touch/my_coll_button.h"

namespace tt {

/// Anything that is saved as lit or not.
class ILightObj {
 public:
  virtual ~ILightObj() = default;
  virtual bool IsLighting() const = 0;
  /// Only stores it.
  virtual void SetIsLighting(bool lit) = 0;
};

/// The record of any entity that implements ILightObj.
class OpenLightSaveData : public BasicSaveData {
 public:
  RECORD(OpenLightSaveData, BasicSaveData, isLighting)
  bool isLighting = true;

 protected:
  void Capture(IEntityBase& entity) override;
  void Restore(IEntityBase& entity) override;
};

/// A lamp. Its first child is the lit picture; while it is off, the whole place is a step darker.
class OpenLight : public MyCollButton, public ILightObj {
 public:
  COMPONENT(OpenLight, MyCollButton, openLightSound, closeLightSound, isLighting, multiple)
  SAVED_AS(OpenLight, OpenLightSaveData)

  void InitAll() override;
  void Init_DoneData() override;
  bool IsLighting() const override { return isLighting; }
  void SetIsLighting(bool lit) override { isLighting = lit; }
  /// `isLighting` has just been flipped: makes that seen and heard.
  virtual void SwitchLight();

  SoundType openLightSound = SoundType::clickLight;
  SoundType closeLightSound = SoundType::clickLight;
  bool isLighting = true;
  /// How many steps of darkness it is worth.
  float multiple = 1;
  Ref<Node> lightObj;

 protected:
  /// Shows or hides what glows, as `isLighting` says.
  virtual void ShowLamps() { lightObj->SetActive(isLighting); }
  /// A tap: flips `isLighting`, and shows it. A lamp with more than two states steps through them instead.
  virtual void Toggle();

 private:
  void OnDelFurniture();
};

}  // namespace tt
