#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "game/core/audio/sound.h"
#include "game/core/entity/basic_entity.h"
#include "game/touch/my_coll_button.h"

namespace tt {

class Skeleton;
class TrackEntry;

/// The descendants "Opened" and "Closed" of a prop: each is there only in its own state. Either may be absent.
struct OpenedAndClosed {
  void FindBelow(const Node& prop);
  void Show(bool isOpened) const;

  Ref<Node> opened_Obj, closed_Obj;
};

/// What everything that opens at a tap, and remembers it, has in common. The tap is on the prop's own button, or else
/// on those of "Opened" and "Closed". A skeleton, if there is one, has "kai", "guan", "moren" and "moren2".
class OpenCloseProp : public BasicEntity, public OpenedAndClosed {
 public:
  COMPONENT(OpenCloseProp, BasicEntity, isOpened, canUse, onOpenCloseShelf)
  METHODS(ChangeState, SetCanUse)

  void InitAll() override;
  void Init_DoneData() override;
  /// `isInit` is for the state that it is built in, which makes no sound.
  virtual void ChangeState(bool open, bool isInit) = 0;
  /// An animation has ended: it comes to rest, open or closed.
  virtual void State_Complete(TrackEntry& entry);
  void SetCanUse(bool can) { canUse = can; }

  bool isOpened = false;
  bool canUse = true;
  /// After every change, with the new state.
  Event<bool> onOpenCloseShelf;
  Ref<Skeleton> skeletonAni;

 protected:
  virtual void Toggle() { ChangeState(!isOpened, false); }
  /// Starts the skeleton's animation and swaps the two pictures.
  void ShowState();

  template <class Data>
  void SaveState(Data& data) const {
    data.isOpened = isOpened;
    data.canUse = canUse;
  }
  template <class Data>
  void LoadState(const Data& data) {
    isOpened = data.isOpened;
    canUse = data.canUse;
  }
};

struct OpenCloseShelfSaveData : BasicSaveData {
  RECORD(OpenCloseShelfSaveData, BasicSaveData, isOpened, canUse)
  bool isOpened = false;
  bool canUse = true;
};

/// A door, a lid or a curtain. While it cannot be used it ignores taps, but code can still open it.
class OpenCloseShelf : public OpenCloseProp {
 public:
  COMPONENT(OpenCloseShelf, OpenCloseProp, openShlf_Sound, closeShlf_Sound)
  SAVED_AS(OpenCloseShelf, OpenCloseShelfSaveData)
  void SaveTo(OpenCloseShelfSaveData& data) const { SaveState(data); }
  void LoadFrom(const OpenCloseShelfSaveData& data) { LoadState(data); }

  void ChangeState(bool open, bool isInit) override;

  SoundType openShlf_Sound{}, closeShlf_Sound{};

 protected:
  void Toggle() override;
};

struct OpenCloseShelf_CollSaveData : BasicSaveData {
  RECORD(OpenCloseShelf_CollSaveData, BasicSaveData, isOpened, canUse)
  bool isOpened = false;
  bool canUse = true;
};

/// A cupboard, a fridge or a chest: what lies under "Stuff" can be reached only while it is open. While it cannot be
/// used, neither a tap nor code changes it.
class OpenCloseShelf_Coll : public OpenCloseProp {
 public:
  COMPONENT(OpenCloseShelf_Coll, OpenCloseProp, stuffPar, openShifSound, closeShifSound, openSdStr, closeSdStr, CanMask,
            CloseStuff)
  SAVED_AS(OpenCloseShelf_Coll, OpenCloseShelf_CollSaveData)
  void SaveTo(OpenCloseShelf_CollSaveData& data) const { SaveState(data); }
  void LoadFrom(const OpenCloseShelf_CollSaveData& data) { LoadState(data); }

  void OnLoaded() override;
  void ChangeState(bool open, bool isInit) override;
  void State_Complete(TrackEntry& entry) override;

  /// The descendant "Stuff" unless set.
  Ref<Node> stuffPar;
  SoundType openShifSound{}, closeShifSound{};
  /// While it is closed, the contents are drawn only inside its sprite mask.
  bool CanMask = false;
  /// The contents are hidden once the closing animation has ended.
  bool CloseStuff = false;

 protected:
  /// Masks the contents and puts them in or out of reach, as `isOpened` says.
  void UpdateContents();

 private:
  /// Whether some container between `stuffPar` and the node is closed.
  bool IsShutAway(const Node& content) const;

  /// The sounds by name; these win over the fields above.
  std::string openSdStr, closeSdStr;
};

/// A drawer that slides out and in at a tap. It is not saved.
class OpenCloseDrawer : public Component, public OpenedAndClosed {
 public:
  COMPONENT(OpenCloseDrawer, Component, isOpened, openStateLocalPos, closeStateLocalPos, duration, openSound,
            closeSound)

  void Start() override;
  virtual void ChangeOpenClose(bool open, bool isInit);

  bool isOpened = false;
  Vec3 openStateLocalPos{0}, closeStateLocalPos{0};
  float duration = 0.2f;
  SoundType openSound{}, closeSound{};
  /// The descendant "Drawer": the part that slides.
  Ref<Node> drawerObj;

 private:
  Tween moveTween;
};

/// Gives the shelf on its node the opening and closing sounds named by `shelfOpenSound` and `shelfCloseSound`, so that
/// a piece can sound like what it is without a class of its own. While `shelfOpenSound` is "none", the shelf keeps the
/// sounds it was authored with; a closing sound left at "none" then closes it silently.
class ResetSoundType : public Component {
 public:
  COMPONENT(ResetSoundType, Component, copySoundName, copySoundType, ClickSound, shelfOpenSound, shelfCloseSound)
  METHODS(ResetMySoundType)

  void Start() override;
  /// For authors: `copySoundType` becomes the sound named `copySoundName`.
  void ResetMySoundType();

  std::string copySoundName;
  SoundType copySoundType{};
  /// Kept for the authors' sake; nothing reads it.
  std::string ClickSound = "none";
  std::string shelfOpenSound = "none", shelfCloseSound = "none";

  Ref<MyCollButton> collButton;
  Ref<OpenCloseShelf> closeShelf;
  Ref<OpenCloseShelf_Coll> CloseShelf_Coll;
};

}  // namespace tt
