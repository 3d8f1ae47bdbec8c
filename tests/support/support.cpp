#include "support/support.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"

namespace tt {
namespace {

std::vector<ExpectedError*> expectations;

/// CTest gives each test its own process; this keeps a run of many in one process usable too.
class EmptyWorldAfterEachTest : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    World::Shutdown();
    Time::SetScale(1);
  }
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

}  // namespace tt

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new tt::EmptyWorldAfterEachTest);
  const tt::Log::Listener failOnError([](tt::Log::Level level, std::string_view text) {
    if (level == tt::Log::Level::Error && !tt::ExpectedError::Claim(text)) ADD_FAILURE() << "logged error: " << text;
  });
  return RUN_ALL_TESTS();
}
