#pragma once

// The lights, the furniture and the small things of the rabbit's home.

#include <string>

#include "game/goods/cup.h"
#include "game/goods/toys.h"
#include "game/props/open_close.h"
#include "game/props/open_light.h"

namespace tt {

class Vessel;

/// A candle, whose flame swells and dwindles.
class Qob_LaZhu : public OpenLight {
 public:
  COMPONENT(Qob_LaZhu, OpenLight)
  void SwitchLight() override;
};

struct Qob_MeiYouDengSaveData : GoodsSaveData {
  RECORD(Qob_MeiYouDengSaveData, GoodsSaveData, isOpen)
  bool isOpen = true;
};

/// An oil lamp to carry about. Its child "btn" switches the glow, which is its first child.
class Qob_MeiYouDeng : public Toys {
 public:
  COMPONENT(Qob_MeiYouDeng, Toys, isOpen)
  SAVED_AS(Qob_MeiYouDeng, Qob_MeiYouDengSaveData)
  void SaveTo(Qob_MeiYouDengSaveData& data) const { data.isOpen = isOpen; }
  void LoadFrom(const Qob_MeiYouDengSaveData& data) { isOpen = data.isOpen; }

  void InitAll() override;
  void Init_DoneData() override;

 private:
  void ChangeStage() { node().Child(0).SetActive(isOpen); }

  bool isOpen = true;
};

/// A cupboard whose contents are there only while its door is open or on the move.
class Qob_SpineChuMen : public OpenCloseShelf {
 public:
  COMPONENT(Qob_SpineChuMen, OpenCloseShelf, anim, closedAnimName, openedAnimName, openAnimName, closeAnimName,
            stuffPar)
  void InitAll() override;
  void ChangeState(bool open, bool isInit) override;

 private:
  Ref<Skeleton> anim;
  std::string closedAnimName = "moren", openedAnimName = "moren2", openAnimName = "kai", closeAnimName = "guan";
  Ref<Node> stuffPar;
};

/// A photograph album that shakes at a tap.
class Qob_XiangCeRotateTool : public MyCollButton {
 public:
  COMPONENT(Qob_XiangCeRotateTool, MyCollButton)
  void InitAll() override;

 private:
  Task Shake();
};

/// A picture that comes to life at a tap, with its skeleton's "dian".
class Qob_XiangKuangClick : public MyCollButton {
 public:
  COMPONENT(Qob_XiangKuangClick, MyCollButton)
  void InitAll() override;
};

/// A rocking chair. Only the player's own characters set it going.
class Qob_YaoLanChair : public Component {
 public:
  COMPONENT(Qob_YaoLanChair, Component, chairVessel, theSpine)
  void Start() override;

 private:
  void Rock(bool isRocking);

  Ref<Vessel> chairVessel;
  Ref<Skeleton> theSpine;
};

/// A tooth mug.
class Qob_YaGang : public Cup {
 public:
  COMPONENT(Qob_YaGang, Cup)
};

}  // namespace tt
