#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/tasks/task.h"
#include "engine/tween/ease.h"
#include "game/core/audio/sound.h"
#include "game/goods/toys.h"
#include "game/props/open_light.h"

namespace tt {

class Skeleton;
class SpriteRenderer;
class TextRenderer;

/// A thermometer. Held to somebody's head it shows a temperature, the same for her every time, with a red mark for a
/// fever. It changes nothing about her.
class TiWenJiTool : public Toys {
 public:
  COMPONENT(TiWenJiTool, Toys, redObj, tiwenText)

  static constexpr int kFeverFrom = 37;

  void InitAll() override;
  void Start() override;
  void OnDisable() override;

  /// The reading for somebody of that name: the one she had, or a new one between 36.0 and 37.9.
  std::string ReadingFor(const std::string& name);
  /// Whether a reading such as "37.4" is a fever.
  static bool IsFever(std::string_view reading);

  Ref<Node> redObj;
  Ref<TextRenderer> tiwenText;
  /// Each measured head's reading, by the name of its character.
  std::map<std::string, std::string> tiWenDic;

 private:
  Task Measure();
  void StartMeasuring();
  void StopMeasuring();
  void Show(const std::string& reading);
};

/// The heart-rate monitor: each of its three buttons runs its own trace with its own beeping, and stops it when
/// pressed again. At most one runs.
class XinLvTool : public Component {
 public:
  COMPONENT(XinLvTool, Component, greenTrace, buleTrace, redTrace, greenBtn, buleBtn, redBtn, isGreenOpen, isBuleOpen,
            isRedOpen, greenId, buleId, redId)

  void Start() override;
  void OnDestroy() override;

  Ref<Skeleton> greenTrace, buleTrace, redTrace;
  Ref<MyCollButton> greenBtn, buleBtn, redBtn;
  int greenId = kNoSound, buleId = kNoSound, redId = kNoSound;
  bool isGreenOpen = false, isBuleOpen = false, isRedOpen = false;

 private:
  /// One trace's parts, for the steps that the three share.
  struct Trace {
    Ref<Skeleton>& skeleton;
    Ref<MyCollButton>& button;
    SoundType sound;
    bool& isOpen;
    int& audioId;
  };
  std::array<Trace, 3> Traces();
  void Press(size_t pressed);
  static void Stop(Trace& trace);
};

/// A display that the green and the red buttons light in their colour, and switch off when pressed again.
class Qob_XianShiQiTool : public Component {
 public:
  COMPONENT(Qob_XianShiQiTool, Component, greenAnima, redAnima, closeAnima, display, greenBtn, redBtn, theType)

  void Start() override;
  /// Lights it in that colour, 1 green or 2 red, or switches it off when that colour is showing.
  void Press(int colour);

  std::string greenAnima = "moren2", redAnima = "moren3", closeAnima = "moren";
  Ref<Skeleton> display;
  Ref<MyCollButton> greenBtn, redBtn;
  /// 0 off, 1 green, 2 red.
  int theType = 0;
};

/// A lamp that hops when it is switched, and cannot be switched again until it lands.
class Qob_NewLightTool : public OpenLight {
 public:
  COMPONENT(Qob_NewLightTool, OpenLight, jumpPower, jumpNum, timeNum, theTt)

  void InitAll() override;

  float jumpPower = -0.25f;
  int jumpNum = 2;
  float timeNum = 0.75f;
  Ease theTt = Ease::OutSine;

 protected:
  void Hop();
};

/// The examination light, with a check button of its own beside it, and a picture that shows while it is off.
class Qob_NewCheckerLight : public Qob_NewLightTool {
 public:
  COMPONENT(Qob_NewCheckerLight, Qob_NewLightTool, checkerPic, checkBtn)

  void InitAll() override;
  void Init_DoneData() override;
  void SwitchLight() override;

  Ref<SpriteRenderer> checkerPic;
  Ref<MyCollButton> checkBtn;

 private:
  void ShowChecker();
  void Check();
};

/// A computer whose screens change at each tap: the first is shown at once, each other one grows in.
class Qob_ComputerTool : public MyCollButton {
 public:
  COMPONENT(Qob_ComputerTool, MyCollButton, pingmu, curIndex)

  void InitAll() override;
  void Init_DoneData() override;

  std::vector<Ref<Node>> pingmu;
  int curIndex = 0;

 private:
  void Next();
  void ShowScreen();
};

}  // namespace tt
