#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/core/mono_singleton.h"

namespace tt {

class Template;

/// One coloured strip with a short message. It rises into its place, stands a moment and leaves upwards.
class NoticeItem : public Component {
 public:
  COMPONENT(NoticeItem, Component)
  static constexpr float LIFE_TIME = 2.5f;

  void Show(std::string_view msg, Color bgColor);
  /// To an anchored y, in canvas units a second.
  void MoveTo(float ty, float speed);
  void MoveIn(float ty, float speed);
  /// It is destroyed when it arrives.
  void MoveOut(float ty, float speed);

  void Update() override;

  Event<NoticeItem&> OnTimeout;

 private:
  enum class Phase { kIn = 1, kTimedOut, kLeaving };

  Phase phase = Phase::kIn;
  float life = 0;
  float targetY = 0;
  float moveSpeed = 0;
  bool moving = false;
};

/// The stack of notices: messages that need no answer. It stands on the game's canvas, over the panels.
class NoticeUIManager : public MonoSingleton<NoticeUIManager> {
 public:
  COMPONENT(NoticeUIManager, MonoSingleton)
  static constexpr std::string_view PREFAB = "Assets/GameRes/general/ui/prefabs/notice.prefab";
  static constexpr float MOVE_IN_SPEED = 1100;

  /// The colour is "#RRGGBB", "#RRGGBBAA" or a name such as "red"; purple when it is empty or none of these.
  /// A notice asked for before AppReady is dropped.
  static void Show(std::string_view msg, std::string_view bgColorHex = {});
  static void Show(std::string_view msg, Color bgColor);

  void OnCreate() override;

 private:
  void OnAppReady();
  void OnItemTimeout(NoticeItem& sender);

  std::shared_ptr<Template> tpl;
  /// Those that have not timed out, oldest first.
  std::vector<Ref<NoticeItem>> items;
};

}  // namespace tt
