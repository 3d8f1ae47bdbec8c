#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/tasks/task.h"

namespace tt {

class Goods;
struct CharaLook;

/// Keeps the characters of a place in step with the list that the character maker writes. A place calls Sync, lets
/// those whom it gives arrive in its own way (a drop, a bus, a train), and then runs RemoveChara.
namespace MadeCharacters {

/// Dresses afresh everybody who is both listed and here, and makes those who are missing. Gives the edited ones and
/// then the new ones, each under the place's root and in no vessel.
std::vector<Ref<Goods>> Sync();
/// Throws away, one at a time, the made characters that are no longer listed. The place's own people stay.
Task RemoveChara();
/// A child, a baby or an adult, as the look's figure says, with no parent. Empty if that kind cannot be made.
Ref<Goods> CreatRealCharaFromMakeCharaData(const CharaLook& look);

}  // namespace MadeCharacters
}  // namespace tt
