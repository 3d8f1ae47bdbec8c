/*
 * Follows a module through the registry, from the first Get to the end of the manager's node, and
 * then checks which haptic patterns VibrationModule passes to the device. Asking for one module
 * brings up the others too, so a module may look up another in its Start.
 */
#include "game/core/modules/module_manager.h"

#include <gmock/gmock.h>

#include "game/core/modules/vibration_module.h"
#include "support/support.h"

namespace tt {
namespace {

using testing::ElementsAre;

/// Writes down what the registry does with it, and looks for a module that it did not make itself.
class Witness : public IModule {
 public:
  MODULE(Witness)

  void Start() override {
    story.push_back("Start");
    // Every module exists before the first starts.
    if (ModuleManager::Get<VibrationModule>().canVibration) story.push_back("sees the vibration");
  }
  void Delete() override { story.push_back("Delete"); }

  // Static, because the story is read after the module itself is gone; a test must therefore clear
  // it first.
  static inline std::vector<std::string> story;
};

TEST(ModuleManagerTest, MakesAndStartsEveryModuleOnceAndTakesThemDownWithIt) {
  Witness::story.clear();
  Witness& witness = ModuleManager::Get<Witness>();
  EXPECT_EQ(&ModuleManager::Get<Witness>(), &witness);
  ModuleManager::Get<VibrationModule>().TriggerLightImpact();
  EXPECT_THAT(Witness::story, ElementsAre("Start", "sees the vibration"));

  // Destroying the node and stepping one frame takes the modules down, and Existing() then finds
  // no manager instead of making a new one.
  ModuleManager::Instance().node().Destroy();
  StepFrames(1);
  EXPECT_THAT(Witness::story, ElementsAre("Start", "sees the vibration", "Delete"));
  EXPECT_FALSE(ModuleManager::Existing());
}

TEST(ModuleManagerTest, WithVibrationOffOnlyTheDefaultBuzzRemains) {
  std::vector<Device::Haptic> felt;
  Object hand;
  Device::OnVibrate().Add(&hand, [&](Device::Haptic pattern) { felt.push_back(pattern); });
  VibrationModule& vibration = ModuleManager::Get<VibrationModule>();

  vibration.TriggerSuccess();
  vibration.TriggerHeavyImpact();
  // Switched off, Success and Vibrate are dropped, while TriggerDefault still reaches the device
  // as Plain.
  vibration.canVibration = false;
  vibration.TriggerSuccess();
  vibration.TriggerVibrate();
  vibration.TriggerDefault();
  EXPECT_THAT(felt, ElementsAre(Device::Haptic::Success, Device::Haptic::HeavyImpact, Device::Haptic::Plain));
}

}  // namespace
}  // namespace tt
