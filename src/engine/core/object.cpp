/*
 * Keeps the cells through which Refs notice that their object has gone, and words the errors that
 * Refs, guarded calls and Args raise.
 */
#include "engine/core/object.h"

#include <deque>
#include <vector>

#include "engine/core/args.h"
#include "engine/core/log.h"

namespace tt {
namespace {

// A deque, because growing it at the end does not move the cells that objects and Refs point at.
struct CellPool {
  std::deque<detail::Cell> cells;
  std::vector<detail::Cell*> free;
};

/// Never destroyed: a static Ref may be tested while the program exits.
CellPool& pool() {
  static CellPool& instance = *new CellPool;
  return instance;
}

}  // namespace

Object::Object() {
  if (pool().free.empty()) {
    cell = &pool().cells.emplace_back();
  } else {
    cell = pool().free.back();
    pool().free.pop_back();
  }
  cell->object = this;
}

Object::~Object() {
  cell->object = nullptr;
  // Refs made earlier hold the old generation, so they stay empty when another object takes this
  // cell.
  ++cell->generation;
  pool().free.push_back(cell);
}

void detail::ThrowEmptyRef(std::string_view typeName) { throw Error("used an empty Ref<{}>", typeName); }

void detail::LogEscapedError(const AnyRef& context, const std::exception& error) {
  Log::Error("{} (in {})", error.what(), context ? context.GetObject()->Describe() : "something that has gone");
}

void Args::ThrowMismatch(size_t index, std::string_view wanted) const {
  throw Error("argument {} of {} is not a {}", index, size(), wanted);
}

}  // namespace tt
