// The whole game, on a disk that fails and on files that have rotted.

#include <gmock/gmock.h>

#include <random>

#include "engine/core/value.h"
#include "engine/storage/files.h"
#include "tools/workshop.h"

namespace tt {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// One change to the place's file and one to the characters' file.
constexpr std::string_view kPlay = R"(goto SCRoomTest
call rolesSwitcher HandleClick 1
wait 2
drag teddy to EastTable2/top
call chara_1 SetNeed hunger 55
)";
constexpr std::string_view kPlayMore = R"(goto SCRoomTest
drag teddy to EastTable1/top
call chara_1 SetNeed hunger 95
)";
constexpr std::string_view kFindsFirstPlay = R"(goto SCRoomTest
expect count teddy 1
expect teddy inside EastTable2
expect chara_1 need hunger 45..55
)";
constexpr std::string_view kFindsMorePlay = R"(goto SCRoomTest
expect count teddy 1
expect teddy inside EastTable1
expect chara_1 need hunger 85..95
)";

class DataSafety : public testing::Test, public Workshop {
 protected:
  void SetUp() override {
    const ToolResult played = Drive(kPlay, "--data-dir played");
    ASSERT_TRUE(played.succeeded) << played.output;
  }

  /// Makes "data" a copy of the folder as it was after the first play.
  fs::path FreshCopy() const {
    fs::remove_all(Folder() / "data");
    fs::copy(Folder() / "played", Folder() / "data", fs::copy_options::recursive);
    return Folder() / "data";
  }
  ToolResult Launch(std::string_view script) const { return Drive(script, "--data-dir data"); }

  void BreakEveryStepOfASave(std::string_view how) {
    int olds = 0, news = 0;
    for (int step = 0;; ++step) {
      FreshCopy();
      const ToolResult broken = Launch(fmt::format("{}disk {} {}\n", kPlayMore, how, step));
      if (broken.output.find("the disk broke") == std::string::npos) break;
      const bool isOld = Launch(std::string(kFindsFirstPlay) + "quit killed").succeeded;
      ASSERT_TRUE(isOld || Launch(kFindsMorePlay).succeeded) << "a mixture after step " << step;
      ++(isOld ? olds : news);
      if (isOld && how == "full") EXPECT_THAT(broken.output, HasSubstr("error:")) << "unreported at step " << step;
    }
    EXPECT_GT(olds, 0);
    EXPECT_GT(news, 0);
  }
};

TEST_F(DataSafety, APowerCutAtAnyStepOfASaveLeavesTheOldGameOrTheNew) { BreakEveryStepOfASave("kill"); }

TEST_F(DataSafety, AFullDiskAtAnyStepOfASaveIsReportedAndLeavesTheOldGameOrTheNew) { BreakEveryStepOfASave("full"); }

TEST_F(DataSafety, WhatStandsWhereASaveMustGoIsMovedAsideAndPlayGoesOn) {
  const std::function<void(const fs::path&)> obstacles[] = {
      [](const fs::path& data) {
        WriteFileAtomically(data / "damaged", "a plain file");
        WriteFileAtomically(data / "SaveFile.es3", "spoilt");
      },
      [](const fs::path& data) { fs::create_directories(data / "journal/inside"); },
      [](const fs::path& data) { fs::create_directories(data / "SaveFile.es3.staged/inside"); },
  };
  for (size_t number = 0; number < std::size(obstacles); ++number) {
    SCOPED_TRACE(number);
    obstacles[number](FreshCopy());
    const ToolResult played = Launch(kPlayMore);
    ASSERT_TRUE(played.succeeded) << played.output;
    const ToolResult found = Launch(kFindsMorePlay);
    EXPECT_TRUE(found.succeeded) << found.output;
  }
}

std::string Noise(size_t size) {
  std::mt19937 random(1);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

/// The same keys, each holding something of another kind.
std::string WithWrongTypes(const std::string& bytes) {
  Value file = ParseJson(bytes);
  for (auto& [key, value] : file.Find("values")->AsMap()) value = "seaweed";
  return ToJson(file);
}

bool HoldsACopyOf(const fs::path& folder, const std::string& bytes) {
  return fs::exists(folder) && std::ranges::any_of(fs::recursive_directory_iterator(folder), [&](const auto& entry) {
           return entry.is_regular_file() && ReadFile(entry.path()) == bytes;
         });
}

TEST_F(DataSafety, AnyOneFileMayBeDamagedInAnyWayAndNothingIsLost) {
  int damagedFiles = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Folder() / "played")) {
    if (!entry.is_regular_file()) continue;
    const fs::path name = entry.path().lexically_relative(Folder() / "played");
    const std::string bytes = *ReadFile(entry.path());
    // Logs are only ever added to, and a backup is not read while its file is good.
    const bool isLog = name.extension() == ".log", isRead = !isLog && *name.begin() != "backup";
    for (const std::string& damaged : {std::string(), bytes.substr(0, bytes.size() / 2), Noise(bytes.size()),
                                       isLog ? "[]" : WithWrongTypes(bytes)}) {
      SCOPED_TRACE(fmt::format("{}, now {} bytes", name.string(), damaged.size()));
      const fs::path data = FreshCopy();
      WriteFileAtomically(data / name, damaged);
      const ToolResult result = Launch(kFindsFirstPlay);
      EXPECT_TRUE(result.succeeded) << result.output;
      if (isRead) EXPECT_TRUE(HoldsACopyOf(data / "damaged", damaged));
    }
    damagedFiles += isRead;
  }
  EXPECT_GE(damagedFiles, 3);
}

}  // namespace
}  // namespace tt
