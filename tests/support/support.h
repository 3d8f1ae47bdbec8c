#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/enum.h"

namespace tt {

void StepFrames(int count);
void StepSeconds(double seconds);

/// A member by its name, which must be one: how a test names a place that code does not.
template <NamedEnum E>
E ByName(std::string_view name) {
  return ParseEnum<E>(name).value();
}

/// Any logged error fails a test, except while one of these lives and the error contains its text.
/// It fails the test in turn if no such error came.
class ExpectedError {
 public:
  explicit ExpectedError(std::string fragment);
  ~ExpectedError();
  ExpectedError(const ExpectedError&) = delete;

  int Count() const { return count; }
  /// Whether a living expectation takes this error.
  static bool Claim(std::string_view error);

 private:
  std::string fragment;
  int count = 0;
};

/// An empty folder that is removed afterwards.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
};

/// Makes a file immutable, as only a privileged user may, for as long as it lives: the system will then neither
/// replace it nor remove it. `IsSet` says whether the system allowed it.
class Immutable {
 public:
  explicit Immutable(std::filesystem::path file);
  ~Immutable();
  Immutable(const Immutable&) = delete;

  bool IsSet() const { return isSet; }

 private:
  bool SetFlag(bool isOn) const;

  std::filesystem::path file;
  bool isSet = false;
};

}  // namespace tt
