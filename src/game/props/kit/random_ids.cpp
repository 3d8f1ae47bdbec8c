/*
 * Gives the tap creator on the same node a random id from a run of consecutive ones, drawing again
 * whenever the creator announces a goods.
 */
#include "game/props/kit/random_ids.h"

#include "engine/core/random.h"
#include "engine/scene/node.h"

namespace tt {

DEFINE_TYPE(Kux_RandomDragBaseID);

namespace {

ITapCreator* AsCreator(const Ref<Component>& component) { return dynamic_cast<ITapCreator*>(component.get()); }

}  // namespace

void Kux_RandomDragBaseID::OnEnable() {
  // Enabling can happen many times, and a second subscription would draw twice for each goods.
  if (isHooked) return;
  isHooked = true;
  newBaseID.clear();
  // A start of 100 with a baseidMAX of 3 gives 100, 101 and 102.
  for (int i = 0; i < baseidMAX; ++i) newBaseID.push_back(startBaseID + i);
  // The first creator on the node is the one that is changed.
  for (const auto& component : node().Components()) {
    if (dynamic_cast<ITapCreator*>(component.get())) {
      creator = component.get();
      break;
    }
  }
  if (!AsCreator(creator)) return;
  AsCreator(creator)->CreateSth().Add(this, &Kux_RandomDragBaseID::Draw);
  Draw();
}

void Kux_RandomDragBaseID::Draw() {
  ITapCreator* made = AsCreator(creator);
  if (made && !newBaseID.empty()) made->SetMadeId(newBaseID[Random::Range(0, static_cast<int>(newBaseID.size()))]);
}

}  // namespace tt
