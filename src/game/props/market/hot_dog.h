#pragma once

// The market's hot-dog stall: a sauce bottle carried over a plain hot dog tips and pours its sauce on the bun, and the
// sauce stays with that hot dog for good. The bottles are also what a character shakes in her seasoning motion.

#include <string>

#include "engine/tween/tween.h"
#include "game/goods/food.h"
#include "game/props/inter_toy.h"

namespace tt {

class ParticleSystem;

struct SeabedMarked_HotDogSaveData : FoodSaveData {
  RECORD(SeabedMarked_HotDogSaveData, FoodSaveData, yellowColor, redColor)
  float yellowColor = 0;
  float redColor = 0;
};

/// A hot dog, plain until its first sauce. It takes one sauce only.
class SeabedMarked_HotDog : public Food {
 public:
  COMPONENT(SeabedMarked_HotDog, Food, yellowColor, redColor, Effect, isOpen)
  SAVED_AS(SeabedMarked_HotDog, SeabedMarked_HotDogSaveData)
  void SaveTo(SeabedMarked_HotDogSaveData& data) const;
  void LoadFrom(const SeabedMarked_HotDogSaveData& data);

  void Start() override;
  void Init_DoneData() override;

  /// Whether no sauce shows yet. The layers' own look decides, not the fields.
  bool CanAddJiang() const;
  /// Calls back, to pour, unless a sauce already shows.
  void SwitchJiangZhi(const Action& callBack);
  /// Pours that sauce, "Yellow" or "Red", unless it already has one.
  void OpenJiangZhi(const std::string& jiangzhiName);

  /// The sauce layers, the children "Yellow" and "Red"; each is fully opaque once poured.
  Ref<SpriteRenderer> yellow, red;
  /// 1 once that sauce was poured.
  float yellowColor = 0, redColor = 0;
  /// Shown while the sauce runs onto the bun.
  Ref<ParticleSystem> Effect;
  bool isOpen = false;

 private:
  void FindLayers();
  void FadeIn(SpriteRenderer& layer, bool hideEffectAfter);
};

/// A sauce bottle. Held, it tips over and its stream runs; its neck is what must touch the hot dog.
class SeabedMarked_JiangZhi : public InterToy {
 public:
  COMPONENT(SeabedMarked_JiangZhi, InterToy, jiangZhiName, canCheck, effect, bottom)

  void InitAll() override;
  void Start() override;
  void OnTouchDrag() override;
  void OnPlayAnim(const std::string& animName, const std::string& eventName);
  /// Stands it upright at once and stops the stream.
  void CloseEffect();

  /// The sauce that it pours: "Yellow" or "Red".
  std::string jiangZhiName = "Yellow";
  /// While false it neither follows the finger nor pours.
  bool canCheck = true;
  /// The stream.
  Ref<ParticleSystem> effect;
  /// The child "bottom", the part that tips, and its child "coll", the point that must touch a hot dog.
  Ref<Node> bottom, collTrans;
  Tween tweener;

 private:
  void TipOver();
  void ShowStream();
};

}  // namespace tt
