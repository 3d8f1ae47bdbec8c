#pragma once

// The maker's tab of the garments she painted: an add card that opens the designer, then one card a garment, newest
// unseen ones first, each with a bin. A tap on a card dresses the character under edit in it.

#include <string>

#include "engine/core/args.h"
#include "engine/core/ordered_map.h"
#include "engine/tween/tween.h"
#include "engine/ui/widget.h"

namespace tt {

class UiRect;
struct DIYClothData;

/// One garment's card.
class DiyClothBtn : public Widget {
 public:
  COMPONENT(DiyClothBtn, Widget)

  /// Shows the garment, or (with no garment) the add sign.
  void SetDiyClothes(const DIYClothData* garment);
  void ShowNew(bool isNew);

  std::string skinName;
  int clothesId = 0;

 private:
  void Click();
  void AskToDelete();
  void Delete();
  void Hook();

  bool hooked = false;
  Tween refusal;
};

/// The list. It makes its cards when it is first shown, and one more each time a garment is saved; a garment deleted
/// anywhere leaves it at once.
class DiyClothesList : public Widget {
 public:
  COMPONENT(DiyClothesList, Widget)

  static constexpr std::string_view kAddName = "AddDiyCloth";

  void OnCreate() override;
  void OnEnable() override;

  /// Makes a card for every garment of the store that has none yet, and scrolls to it.
  void AddDiyClothes();
  /// The cards by garment id, in decimal.
  const OrderedMap<std::string, Ref<DiyClothBtn>>& ChildObjs() const { return childObjs; }

 private:
  void OnSaved(const Args& args);
  void OnDeleted(const Args& args);
  Ref<DiyClothBtn> MakeCard(const std::string& name);

  OrderedMap<std::string, Ref<DiyClothBtn>> childObjs;
  Ref<UiRect> content;
  Ref<Node> model;
  bool isBuilt = false;
};

}  // namespace tt
