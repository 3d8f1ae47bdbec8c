#pragma once

#include <string_view>

namespace tt {

class Node;
class Reflected;

/// Refuses a place number, in any field of a component under `root`, that no place has.
void CheckPlaceFields(const Node& root);
/// The same for the fields of one object, such as a table's row, which `what` names.
void CheckPlaceFields(const Reflected& object, std::string_view what);

}  // namespace tt
