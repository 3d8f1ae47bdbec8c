#pragma once

// What passes between a character, the things that it can act with, and the motion panel.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/reflect.h"
#include "game/core/enums/inter_type.h"

namespace tt {

class Goods;
struct IAMotionData;
struct InterAnimConfigModel;

/// Tells of a motion, by the names of its animation and of an event in it. Besides the skeleton's own events there are
/// these two.
using MotionEvent = Event<const std::string&, const std::string&>;
inline const std::string kMotionStart = "start", kMotionEnd = "end";

/// Something that offers a character motions: a toy in its hand, the seat under it. A class that is one lists
/// `interType` among its fields if templates set it.
class IInteractionTrigger {
 public:
  virtual ~IInteractionTrigger() = default;
  /// The goods that it stands for: itself, when it is one.
  virtual Ref<Goods> triggerGoods();

  InterType interType = InterType::none;
  MotionEvent onPlayAnim;
};

/// A trigger in which a character is asleep, and so offered no faces or talk.
class IBedVessel {
 public:
  virtual ~IBedVessel() = default;
};

/// A goods whose template does not say how it looks, and which has to dress the copy on its tab of the motion panel.
class IInterBanPreview {
 public:
  virtual ~IInterBanPreview() = default;
  /// Called on the goods itself.
  virtual void OnInterBanPreviewTar(Goods& copy) = 0;
  /// Then called on the copy.
  virtual void OnInterBanPreview() {}
};

struct TarTriggerSaveData {
  FIELDS(tarTriggerPath)
  std::string tarTriggerPath;
};

/// What a character was busy with when its place was saved.
struct InterSaveData {
  FIELDS(triggerSaveData, nowTriggerIndex, stateDefAnim, animName)
  /// The index of one saved with no motion under way.
  static constexpr int kNoMotion = -1;
  std::vector<TarTriggerSaveData> triggerSaveData;
  int nowTriggerIndex = 0;
  std::string stateDefAnim = "daiji/moren1";
  std::string animName = "daiji/moren1";
};

/// Somebody who plays motions: a character, a baby or a pet.
class IInteractionTar {
 public:
  virtual ~IInteractionTar() = default;

  /// Unless it is listed already.
  void AddTrigger(Ref<IInteractionTrigger> trigger);
  void RemoveTrigger(Ref<IInteractionTrigger> trigger);
  /// Sends `onSeleInterTar`: 1 opens the motion panel, -1 closes it.
  void SendSelected(int triggerCountModified, Ref<IInteractionTrigger> trigger = {});

  /// The tabs that it has with nothing in its hands: faces, talk.
  virtual std::vector<InterType> OwnInteractions(bool /*isInBed*/) const { return {}; }
  /// A pet's portrait on the motion panel.
  virtual std::string EmojiSprName() const { return {}; }

  /// An entry is empty once its trigger has been destroyed.
  std::vector<Ref<IInteractionTrigger>> interTriggerList;
  /// That of the motion now playing.
  Ref<IInteractionTrigger> nowInterTrigger;
  /// What it goes back to after a motion.
  std::string stateDefAnim;
};

/// The one argument of `onSeleInterTar` and `onClickInterBanAnim`: `args.Get<InterEventArgs>(0)`.
struct InterEventArgs {
  Ref<IInteractionTar> interTar = {};
  Ref<IInteractionTrigger> interTrigger = {};
  InterType interType = InterType::none;
  std::string animName = {};
  int triggerCountModified = 0;
};

// Null when the table has no such row.
const InterAnimConfigModel* FindInteraction(InterType interType);
const IAMotionData* FindMotion(InterType interType, std::string_view animName);

}  // namespace tt
