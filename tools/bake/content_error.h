#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>

namespace tt {

/// A spot in the sources. `file` is relative to the content folder.
struct SourceLine {
  std::string file;
  int line = 0;
};

/// A mistake in the content. Thrown anywhere in a step, it is reported and the bake fails.
class ContentError : public std::runtime_error {
 public:
  template <class... Args>
  ContentError(SourceLine where, fmt::format_string<Args...> reason, Args&&... args)
      : std::runtime_error(fmt::format(reason, std::forward<Args>(args)...)), where(std::move(where)) {}

  SourceLine where;
};

}  // namespace tt
