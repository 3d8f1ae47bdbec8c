#pragma once

#include <string>
#include <vector>

#include "game/core/entity/entity_base.h"

namespace tt {

/// The parts of an entity: entities on its own nodes that are not spawned, whose records it keeps inside its own and
/// which it takes through their life. A place's root and a piece of furniture each hold one.
class EntityParts {
 public:
  /// Finds the parts of `whole`: first every entity on the `listed` nodes, then those on its node and under it, down
  /// to an inner whole (itself a part) or a goods (which leaves its spot, so that a record could not follow it).
  void Find(IEntityBase& whole, const std::vector<Ref<Node>>& listed);
  /// Forgets them, so that they keep no record and start as authored.
  void Clear();

  /// Fills `records` with each part's record, in the parts' order, and `paths` with whose each is.
  void Capture(std::vector<SaveDataPtr>& records, std::vector<std::string>& paths) const;
  /// Puts stored records in the order of the parts now, by their paths; records without paths go by position.
  void Match(std::vector<SaveDataPtr>& records, std::vector<std::string>& paths) const;
  /// Matches stored records and has each part take its own, converted to its class where need be.
  void Adopt(std::vector<SaveDataPtr>& records, std::vector<std::string>& paths) const;
  /// Applies the adopted records; a part left without one has its first run.
  void Restore(const std::vector<SaveDataPtr>& records) const;
  /// One step of the life, for every part.
  void ForEach(void (IEntityBase::*step)()) const;

  const std::vector<Ref<IEntityBase>>& All() const { return parts; }

 private:
  void Add(Ref<IEntityBase> part);
  void FindUnder(const Node& branch);
  bool HasStateToRestore(size_t index) const;

  IEntityBase* whole = nullptr;
  std::vector<Ref<IEntityBase>> parts;
  /// Each part's node, from the whole's, as the template has it.
  std::vector<std::string> paths;
  /// How many of the first parts come from the listed nodes.
  size_t listedParts = 0;
};

}  // namespace tt
