/*
 * Shows the panels for what the helper decides. Button methods pass the player's input to it, its
 * events come back to switch panels, and Update drives its clock. A failed check flashes an error
 * and then frees the button for another try.
 */
#include "engine/device/app.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_input.h"
#include "game/services/age_rules.h"
#include "game/touch/touch_frame.h"

namespace tt {

/// The screens that ask for a real name, and that stop a minor's play outside its hour.
class IdVerify : public Component {
 public:
  COMPONENT(IdVerify, Component, notice, verifyForm, verified, forbidden, error, name, id, ok)
  METHODS(Go, Submit, Dismiss, Quit)

  void Start() override {
    // The listeners come before DoInit, which may read a stored birthday and forbid play at once;
    // added later, they would miss that change.
    helper.OnGameStateChanged.Add(this, &IdVerify::ShowGameState);
    helper.OnVerify.Add(this, &IdVerify::OnVerify);
    App::OnFocus().Add(&helper, &IdVerifyHelper::CheckDate);
    helper.DoInit();
    notice->SetActive(helper.User().state == UserState::UnVerified);
  }

  void Update() override { helper.DoTick(); }

  void Go() {
    notice->SetActive(false);
    verifyForm->SetActive(true);
  }

  void Submit() {
    // Off while an answer is awaited, so that one form is not sent twice. FlashError turns it on
    // again after 0.3 + 2 + 0.3 seconds.
    ok->interactable = false;
    helper.DoVerify(id->Text(), name->Text());
  }

  void Dismiss() { verified->SetActive(false); }
  void Quit() { App::RequestQuit(); }

 private:
  static constexpr float kFadeSeconds = 0.3f;
  static constexpr float kErrorSeconds = 2;

  void ShowGameState() {
    const bool isForbidden = helper.State() == GameState::Forbidden;
    // Fingers are lifted first, so that no drag goes on beneath the screen.
    if (isForbidden) TouchFrame::ForceUpAllFinger();
    forbidden->SetActive(isForbidden);
  }

  void OnVerify(VerifyResult result) {
    if (result.code != VerifyResult::kVerified) {
      StartRoutine(FlashError());
      return;
    }
    id->SetText("");
    name->SetText("");
    verifyForm->SetActive(false);
    verified->SetActive(true);
  }

  Task FlashError() {
    co_await Tweens::Fade(*error, 1, kFadeSeconds);
    co_await Seconds(kErrorSeconds);
    co_await Tweens::Fade(*error, 0, kFadeSeconds);
    ok->interactable = true;
  }

  IdVerifyHelper helper;
  Ref<Node> notice, verifyForm, verified, forbidden;
  Ref<Image> error;
  Ref<TextInput> name, id;
  Ref<Button> ok;
};

DEFINE_TYPE(IdVerify);

}  // namespace tt
