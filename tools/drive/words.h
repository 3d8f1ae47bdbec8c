#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.h"

namespace tt {

/// What is left to read of a script line. Asking for what is not there throws.
class Words {
 public:
  /// Splits at blanks. Double quotes keep a text together, and a "#" on its own starts a comment.
  explicit Words(std::string_view line);

  bool IsDone() const { return next == words.size(); }
  /// Empty at the end.
  const std::string& Peek() const;
  /// Takes the next word if it is this one.
  bool Accept(std::string_view word);
  /// `what` names it in the complaint when there is none.
  std::string Next(std::string_view what);
  float Number(std::string_view what);
  int Whole(std::string_view what);
  std::optional<float> OptionalNumber();
  /// A flag, a number, `null`, a list such as `1,2`, JSON, or else text.
  Value Data(std::string_view what);
  /// All the rest, joined by blanks.
  std::string Rest(std::string_view what);
  void RequireDone() const;

 private:
  struct Word {
    std::string text;
    bool isQuoted = false;
  };

  std::vector<Word> words;
  size_t next = 0;
};

}  // namespace tt
