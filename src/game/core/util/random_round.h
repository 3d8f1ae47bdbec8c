#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/random.h"

namespace tt {

/// Deals out a list in random order, every item once a round.
template <class T>
class Random_Round {
 public:
  explicit Random_Round(std::vector<T> list) : list(std::move(list)) {}

  T GetRandomItem() {
    if (list.empty()) throw Error("there is nothing to deal");
    if (list_Ran.empty()) StartRound();
    T item = std::move(list_Ran.front());
    list_Ran.erase(list_Ran.begin());
    return item;
  }

 private:
  void StartRound() {
    list_Ran = list;
    for (size_t i = 0; i < list.size(); ++i) {
      T item = list_Ran[i];
      list_Ran.erase(std::find(list_Ran.begin(), list_Ran.end(), item));
      list_Ran.insert(list_Ran.begin() + Random::Range(0, static_cast<int>(list_Ran.size())), std::move(item));
    }
  }

  std::vector<T> list;
  std::vector<T> list_Ran;  ///< what is left of this round
};

}  // namespace tt
