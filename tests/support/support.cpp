#include "support/support.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/audio/audio_output.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/device/locale.h"
#include "engine/device/touches.h"
#include "engine/device/window.h"
#include "engine/render/gpu.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "game/core/config/config_manager.h"

namespace tt {
namespace {

std::vector<ExpectedError*> expectations;

/// The device's fingers outlive the world. One that a test left down would still be on the screen in the next test,
/// whose first press with it would then only cancel it and come down a frame late.
void LiftEveryFinger() {
  Touches::CancelAll();
  // A finger whose press is still waiting needs a step to come down and another to be cancelled; each that ends is
  // gone a step later. Once none is on the screen after a step, no report of one is left either.
  constexpr int kMostSteps = 8;
  for (int step = 0; step < kMostSteps; ++step) {
    World::Step();
    if (Touches::Count() == 0) return;
  }
}

/// GL outlives the world too. As between places it lets go of every page, and of the sheet that their copies shared,
/// which outlives them; and as a place takes longer to load than a view is counted as moving after it stops, the next
/// test's view starts still rather than as the last one's pan left it.
void LetGlRest() {
  Gpu& gpu = Gpu::Get();
  gpu.ReleaseAllPages();
  constexpr int64_t kStillFrames = 2 * Time::kStepsPerSecond;
  for (int64_t frame = 0; frame < kStillFrames; ++frame) gpu.EndFrame();
}

/// CTest gives each test its own process; this keeps a run of many in one process usable too. What a test may set
/// for the whole program (the content folder, the language) is set back as it found it, and the sounds it played are
/// forgotten.
class EmptyWorldAfterEachTest : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    contentRoot = Assets::Root();
    language = Device::Language();
  }
  void OnTestEnd(const testing::TestInfo&) override {
    World::Shutdown();
    if (Window::IsOpen()) LetGlRest();
    // The next test asks for a data folder of its own, rather than finding the files this one wrote.
    DataFolder::Close();
    LiftEveryFinger();
    Time::SetScale(1);
    AudioOutput::Played().clear();
    if (Assets::Root() != contentRoot) {
      Assets::SetRoot(contentRoot);
      ConfigManager::CleanCacheConfigTable();
    }
    if (Device::Language() != language) Device::SetLanguage(language);
  }

  std::string contentRoot;
  SystemLanguage language = SystemLanguage::English;
};

}  // namespace

void StepFrames(int count) {
  for (int i = 0; i < count; ++i) World::Step();
}

void StepSeconds(double seconds) { StepFrames(static_cast<int>(std::lround(seconds * Time::kStepsPerSecond))); }

ExpectedError::ExpectedError(std::string fragment) : fragment(std::move(fragment)) { expectations.push_back(this); }

ExpectedError::~ExpectedError() {
  std::erase(expectations, this);
  EXPECT_GT(count, 0) << "no logged error contained: " << fragment;
}

bool ExpectedError::Claim(std::string_view error) {
  bool claimed = false;
  for (ExpectedError* expected : expectations) {
    if (error.find(expected->fragment) == error.npos) continue;
    ++expected->count;
    claimed = true;
  }
  return claimed;
}

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "tidetown-test-XXXXXX";
  if (!mkdtemp(pattern.data())) throw Error("cannot make {}", pattern);
  path = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

Immutable::Immutable(std::filesystem::path file) : file(std::move(file)) { isSet = SetFlag(true); }

Immutable::~Immutable() {
  if (isSet) SetFlag(false);
}

bool Immutable::SetFlag(bool isOn) const {
  const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return false;
  int flags = 0;
  bool isDone = ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
  flags = isOn ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
  isDone = isDone && ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
  close(descriptor);
  return isDone;
}

}  // namespace tt

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new tt::EmptyWorldAfterEachTest);
  const tt::Log::Listener failOnError([](tt::Log::Level level, std::string_view text) {
    if (level == tt::Log::Level::Error && !tt::ExpectedError::Claim(text)) ADD_FAILURE() << "logged error: " << text;
  });
  return RUN_ALL_TESTS();
}
