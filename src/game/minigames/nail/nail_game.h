#pragma once

// The nail salon: a close-up that opens over the place for the current character. Step 1 is the paw spa; step 2
// paints her nails on a paw of four. A tap on her nail bubble opens it; the back button or the end of the dryer's
// countdown closes it, and she looks at her new nails. See docs/nail_salon.md.

#include <functional>
#include <string_view>

#include "engine/scene/component.h"
#include "game/core/entity/basic_entity.h"
#include "game/shell/ui_base.h"

namespace tt {

class Button;
class Canvas;
class GardenerCat_Spa;
class Orc;
class SpriteRenderer;

/// An empty marker on the step-1 object.
class NailStep1 : public Component {
 public:
  COMPONENT(NailStep1, Component)
};

/// Step 2's objects: the table, the paw and the panels at the bottom; its child "brush" paints.
class NailStep2 : public Component {
 public:
  COMPONENT(NailStep2, Component, bg, hand, uiBottom)

  /// How far the table sinks, and where the paw comes down from, as the step comes in. Our table is drawn to fill the
  /// view as it stands, so it stays where it is rather than sinking by 3.
  static constexpr float kBgY = 0, kHandFromY = 8.5f, kShowTime = 0.2f;

  /// Brings the step-2 objects in.
  void Show();

  Ref<Node> bg, hand, uiBottom;
};

/// The salon's back button, on a panel of its own: the salon shows it as it opens and hides it as it goes.
class NailBackPanel : public UIBase {
 public:
  COMPONENT(NailBackPanel, UIBase)

  Ref<Button> Back() const;
};

class NailGame : public BasicEntity {
 public:
  COMPONENT(NailGame, BasicEntity, step2, uiCanvas, cover, coverHalfSize, isStep1Complete)

  static constexpr int kBaseId = 17001;
  /// The size of both cameras at 16:9 while the salon is open. Once it has gone they are as the place had them.
  static constexpr float kCamSize = 5.4f;
  static constexpr std::string_view kEntered = "美甲店进入", kLeft = "美甲店退出", kTimed = "美甲店时长";
  /// What the character plays on coming out with painted nails.
  static constexpr std::string_view kLookAtNails = "yueqi/kanshou";

  /// Opens the salon for the current character behind the loading cover. Refused while a salon is open.
  static void CreateGame();
  /// Closes the live salon behind the loading cover.
  static void Quit();
  /// The live salon, or none.
  static Ref<NailGame> Instance() { return instance; }

  /// She looks at her new nails and asks for things again once she has. Without nails, or when she cannot play that
  /// animation, she asks again at once: nothing would end the wait.
  static void LookAtNails(Orc& orc, std::string_view animation = kLookAtNails);

  /// The opening cut-scene, once it stands in the salon. Given the salon when the loading cover has gone, it plays
  /// the opening if this is the save's first visit, starts the spa itself at the end of its "walkIn" shot, and says
  /// true; otherwise it says false, and the spa starts at once.
  static inline std::function<bool(NailGame&)> openingScene;
  /// The closing cut-scene, once it stands in the salon: given the salon when the finished nails have been shown,
  /// it plays the closing and calls Quit at its end, and says true; otherwise it says false, and the salon closes at
  /// once.
  static inline std::function<bool(NailGame&)> closingScene;
  /// The salon is over: the closing plays, if there is one, and the salon closes.
  static void Finish();

  /// The cameras' size for a screen of that many pixels: 5.4 at 16:9 and wider, larger on a narrower one so that the
  /// 1920-pixel width of the design stays in view.
  static float FitSize(int width, int height);

  void OnCreate() override;
  void OnDestroy() override;
  void LateUpdate() override;
  /// Step 1 is over: the nails' turn.
  void OnSpaFinished();
  void OnBackClicked();
  void StartSpa();
  /// Shows the way back and wires it.
  void ShowBack();

  /// Step 1, the child "spa": the paw spa.
  Ref<GardenerCat_Spa> spa;
  Ref<NailStep2> step2;
  /// On the panel UI_NailGame.
  Ref<Button> btnBack;
  Ref<Canvas> uiCanvas;
  /// The opaque table, and how far it is opaque from its middle: the place behind it is not drawn there.
  Ref<SpriteRenderer> cover;
  Vec2 coverHalfSize{0};
  bool isStep1Complete = false;

 private:
  /// Gives the place back its cameras' sizes, buttons, panning and music, once for each salon.
  static void GiveBack();

  static inline Ref<NailGame> instance;
  static inline Ref<UIBase> backPanel;
  /// Whether the place is held for a salon.
  static inline bool holding = false;
};

}  // namespace tt
