#pragma once

#include <optional>
#include <string>

#include "game/touch/my_coll_button.h"

namespace tt {

/// Whoever keeps the steps of the step pictures under it: the place that they hang in.
class IStepPictureStore {
 public:
  virtual ~IStepPictureStore() = default;
  /// None for a picture that has stored nothing yet.
  virtual std::optional<int> StoredStep(const std::string& picture) const = 0;
  virtual void StoreStep(const std::string& picture, int step) = 0;
};

/// A picture that turns to its next step at every tap. Its children are the steps, of which only the one at `stepId`
/// shows. Each picture keeps its own step with the place, by its name, so no two in a place share a name.
class Click_StepSprite : public MyCollButton {
 public:
  COMPONENT(Click_StepSprite, MyCollButton, stepId)

  void InitAll() override;

  /// The step shown; as authored until the place's records have been applied.
  int stepId = 0;

 private:
  void Init_Done();
  void OnClick();
  void ShowStep();

  Ref<IStepPictureStore> clothingShop;
};

}  // namespace tt
