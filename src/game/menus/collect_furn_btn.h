#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/args.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tt {

class Button;

/// The analytics event of a found piece, by its key: "HomePiece1" gives the mansion's name followed by its first
/// piece's. None, with an error for a group or number that the table lacks, for a key without a number at its end.
std::optional<std::string> PieceEventName(std::string_view key);

/// The collection button, over every place that has a book: found pieces fly into it, and it opens the book.
class CollectFurnBtn : public Component {
 public:
  COMPONENT(CollectFurnBtn, Component, effectCount)

  static constexpr float kHopHeight = 250, kHopSeconds = 0.3f, kFlyDelay = 0.5f, kFlySeconds = 1.5f;
  static constexpr float kIconEndScale = 0.3f;

  void Start() override;
  /// Shows the button exactly where the place has a book.
  void CheckRoom();
  /// Arguments: the world point where the piece was found, and its key.
  void OnGotPiece(const Args& args);
  void OnOpenCloseShellPhone(const Args& args);
  void OnClick();

  /// Icons on their way.
  int effectCount = 0;

 private:
  Node& TakeIcon();
  void Arrive(Ref<Node> icon);

  Ref<Node> btnUI;
  std::deque<Ref<Node>> cache;
  Tween selfTween, scaleTween;
};

}  // namespace tt
