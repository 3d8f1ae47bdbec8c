#pragma once

#include <string>

#include "game/core/enums/sound_type.h"
#include "game/props/home/running_sound.h"
#include "game/props/open_close.h"
#include "game/touch/my_coll_button.h"

namespace tt {

class TextRenderer;

/// The oven. Shut the door and tap the "switcher": it counts down, opens by itself, and the food in it steams.
class Qob_KaoXiang : public OpenCloseShelf_Coll {
 public:
  COMPONENT(Qob_KaoXiang, OpenCloseShelf_Coll, anim, closedAnimName, openedAnimName, openAnimName, closeAnimName,
            timeText, isRunning)
  SAVED_AS(OpenCloseShelf_Coll, OpenCloseShelf_CollSaveData)
  /// Food that is left in the closed oven is done by the next visit, which finds the door open.
  void SaveTo(OpenCloseShelf_CollSaveData& data) const;
  void LoadFrom(const OpenCloseShelf_CollSaveData&) {}

  void InitAll() override;
  void OnCollect() override;
  void OnEnable() override { whirr.Resume(); }
  void OnDisable() override { whirr.Suspend(); }
  void ChangeState(bool open, bool isInit) override;
  void State_Complete(TrackEntry&) override {}

 private:
  void DoTimerFun();
  void StopBaking();
  void ShowTime(int count);
  void GoodsAddSteamFun();
  bool HoldsFood() const;

  Ref<Skeleton> anim;
  std::string closedAnimName = "moren", openedAnimName = "moren2", openAnimName = "kai", closeAnimName = "guan";
  Ref<TextRenderer> timeText;
  bool isRunning = false;

  Ref<Node> heatLight;
  Tween timeTween;
  RunningSound whirr;
};

struct Qob_YouYanJiSaveData : BasicSaveData {
  RECORD(Qob_YouYanJiSaveData, BasicSaveData, isOpen)
  bool isOpen = false;
};

/// The cooker hood. It hums and throbs while it is on.
class Qob_YouYanJi : public MyCollButton {
 public:
  COMPONENT(Qob_YouYanJi, MyCollButton, isOpen, soundType, openObj, closeObj)
  SAVED_AS(Qob_YouYanJi, Qob_YouYanJiSaveData)
  void SaveTo(Qob_YouYanJiSaveData& data) const { data.isOpen = isOpen; }
  void LoadFrom(const Qob_YouYanJiSaveData& data) { isOpen = data.isOpen; }

  void InitAll() override;
  void Init_DoneData() override;
  void OnCollect() override;
  void OnEnable() override { hum.Resume(); }
  void OnDisable() override { hum.Suspend(); }

 private:
  void SwitchFun();
  void Stop();

  bool isOpen = false;
  SoundType soundType = SoundType::YouYanJi;
  /// Shown while it is on, and while it is off. Either may be absent.
  Ref<Node> openObj, closeObj;

  Tween curAnim;
  RunningSound hum;
};

}  // namespace tt
