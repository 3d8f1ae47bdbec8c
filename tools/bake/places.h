#pragma once

namespace tt {

class Node;

/// Refuses a place number, in any field of a component under `root`, that no place has.
void CheckPlaceFields(const Node& root);

}  // namespace tt
