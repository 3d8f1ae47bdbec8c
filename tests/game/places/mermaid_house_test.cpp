#include "game/places/mermaid_house/mermaid_props.h"

#include "game/core/active_place.h"
#include "support/whole_game.h"

namespace tt {
namespace {

class MermaidHouseTest : public WholeGame {};

// However often the house is hidden and shown again in a visit, each fish keeps to its own stretch of water: out by
// up to 3 and past that by up to 5.5 along the house, and up or down by up to 1.5.
TEST_F(MermaidHouseTest, AFishShownAgainAndAgainSwimsAboutTheSameSpot) {
  Go(ByName<RoomNameType>("MermaidHouse"));
  StepSeconds(2);
  const std::vector<Ref<DG_FishSwim>> fishes = ActivePlace::Get().root->GetAllBelow<DG_FishSwim>();
  ASSERT_FALSE(fishes.empty());
  std::vector<Vec3> homes;
  for (const Ref<DG_FishSwim>& fish : fishes) homes.push_back(fish->endlocalPos);
  constexpr float kFarthestAlong = 3 + 5.5f, kFarthestUp = 1.5f, kLeeway = 0.01f;
  for (int showing = 0; showing < 30; ++showing) {
    for (const Ref<DG_FishSwim>& fish : fishes) fish->node().SetActive(false);
    StepFrames(1);
    for (const Ref<DG_FishSwim>& fish : fishes) fish->node().SetActive(true);
    StepSeconds(1.5f);
    for (size_t i = 0; i < fishes.size(); ++i) {
      const Vec3 at = fishes[i]->localPos();
      ASSERT_LE(std::abs(at.x - homes[i].x), kFarthestAlong + kLeeway) << fishes[i]->node().Path() << " " << showing;
      ASSERT_LE(std::abs(at.y - homes[i].y), kFarthestUp + kLeeway) << fishes[i]->node().Path() << " " << showing;
    }
  }
}

}  // namespace
}  // namespace tt
