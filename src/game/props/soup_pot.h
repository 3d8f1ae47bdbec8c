#pragma once

// The soup pot and its ladle. The pot is the one source of soup: a ladle anywhere reads its `soupColor`, as
// Ho_SoupLadle does, and so shows the soup of whichever pot it dips into.

#include <string>

#include "engine/tween/tween.h"
#include "game/goods/cup.h"
#include "game/vessels/vessel.h"

namespace tt {

class Collider;
class SpriteRenderer;

/// The drink that a ladle holds of soup in that colour: "#" and six upper-case hexadecimal digits, no alpha.
std::string SoupDrink(Color soupColor);
/// Whether a food's colour tints the soup. Only the all-zero colour, which a food row leaves unset, does not: a black
/// food makes black soup.
bool TintsSoup(Color foodColor);

struct Ho_PotVesselSaveData : VesselSaveData {
  RECORD(Ho_PotVesselSaveData, VesselSaveData, soupColor)
  Color soupColor;
};

/// A pot of soup. Whatever is dropped in sinks and shrinks away; a food leaves its colour, and the soup keeps the last
/// one given. Nothing stays inside when the place is saved.
class Ho_PotVessel : public Vessel, public IDragHitTar {
 public:
  COMPONENT(Ho_PotVessel, Vessel, soupSR, soupColor, soupLadleVessel, soupLadleColl)
  SAVED_AS(Ho_PotVessel, Ho_PotVesselSaveData)
  void SaveTo(Ho_PotVesselSaveData& data) const { data.soupColor = soupColor; }
  void LoadFrom(const Ho_PotVesselSaveData& data) { soupColor = data.soupColor; }

  void InitAll() override;
  void Init_DoneData() override;
  void OnDele() override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
  /// Where a ladle scoops: the child "soupLadleColl".
  Ref<Collider> HitColl2D() override;

  /// The soup's surface, drawn in `soupColor`.
  Ref<SpriteRenderer> soupSR;
  Color soupColor = Color::White();
  /// The ladle rest, whose ladles are always full of this soup.
  Ref<Vessel> soupLadleVessel;
  Ref<Collider> soupLadleColl;

 private:
  void OnAdded(Goods& goods);
  void OnAddFin(Goods& goods);
  void FillRestingLadles();
  void EmptyBeforeSave();

  Tween colorTween;
};

/// The ladle rest: it holds ladles only.
class Ho_PotSoupLadleVessel : public Vessel {
 public:
  COMPONENT(Ho_PotSoupLadleVessel, Vessel)
  bool CanInVessel(Goods& goods) override;
};

/// A ladle. Dragged over soup it scoops; full, it pours into an empty bowl or feeds whoever it is held to.
class Ho_SoupLadle : public Cup {
 public:
  COMPONENT(Ho_SoupLadle, Cup, soupColl2D)

  void InitAll() override;
  void ToHitVesselOnDrag() override;
  void DragToDrink() override;

  /// Its bowl, the child "soupColl", with which it scoops, pours and feeds.
  Ref<Collider> soupColl2D;

 private:
  Task DrinkFun();
  /// Pours into the bowl and empties itself, forgetting the drink so that a rebuild does not fill it again.
  void PourInto(Bowl& bowl);
};

}  // namespace tt
