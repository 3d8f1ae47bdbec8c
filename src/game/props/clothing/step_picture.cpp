#include "game/props/clothing/step_picture.h"

#include "game/core/events/event_manager.h"

namespace tt {

DEFINE_TYPE(Click_StepSprite);

void Click_StepSprite::InitAll() {
  Base::InitAll();
  clothingShop = node().GetAbove<IStepPictureStore>();
  onTouchClick.Add(this, &Click_StepSprite::OnClick);
  EventManager::Register(EventID::Init_Done, this, &Click_StepSprite::Init_Done);
}

// Once the place's records are in. A picture that has stored nothing yet stores the step it was made with, so that
// every picture, and not only the first, is found as it was left.
void Click_StepSprite::Init_Done() {
  if (clothingShop) {
    if (const std::optional<int> stored = clothingShop->StoredStep(node().Name())) {
      stepId = *stored;
    } else {
      clothingShop->StoreStep(node().Name(), stepId);
    }
  }
  ShowStep();
}

void Click_StepSprite::OnClick() {
  const int steps = static_cast<int>(node().Children().size());
  stepId = steps > 0 ? (stepId + 1) % steps : 0;
  if (clothingShop) clothingShop->StoreStep(node().Name(), stepId);
  ShowStep();
}

void Click_StepSprite::ShowStep() {
  int index = 0;
  for (Node* step : node().Children()) step->SetActive(index++ == stepId);
}

}  // namespace tt
