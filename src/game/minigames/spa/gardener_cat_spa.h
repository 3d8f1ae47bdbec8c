#pragma once

// The first step of the nail salon: a gardener cat's paw lies on the table, dirty, and the child cares for it with one
// tool after another. Each tool slides in, waits until its work is done, and slides out; after the last, the Complete
// button comes. Skip, which shows from the first touch of the towel, ends it early.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/tasks/task.h"
#include "game/core/enums/sound_type_fwd.h"
#include "game/minigames/spa/drag_hand.h"

namespace tt {

class Button;
class CutNails;
class CleanFoam;
class BrushHair;
class DragTowel;
class Skeleton;
class SpriteRenderer;

/// The four colours of the paw, which the tools and the nail painting read.
struct PawColours {
  Color fur, furDark, skin, skinDark;
};

/// Leads the spa through its stages. One lives at a time; its tools reach it through `instance()`.
class GardenerCat_Spa : public Component {
 public:
  COMPONENT(GardenerCat_Spa, Component, nowClawTf, rightClaw_skAnim, dragTowel, shearingFur, tweezerScum, cleanFoam,
            oilDrop, brushHair, cutNails, polishNail, tweezerTwig, rubPaste, nailBuffing, paw10FrontSpr, zmTs, btnSkip,
            btnComplete, pawPart, completeSound)

  /// The spa that is running: the registered one, or else an active one in the scene.
  static GardenerCat_Spa* instance();

  // The paw types are the last two digits of a paw's part name, from 1 to 10.
  static constexpr int kDefaultPawType = 1;
  /// The type of that part name: its last two characters as a number, 4 and 9 taken as 3. A name that does not end in
  /// a type, or none, is the default type.
  static int PawType(std::string_view pawPartName);
  /// The colours of a type; an unknown type has the default type's.
  static PawColours ColoursOf(int pawType);
  /// The colours that the paw was last dressed in.
  static const PawColours& CurrentColours();

  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;

  /// Brings the first tool. The salon calls it once its opening has closed.
  void StartGame();
  /// Puts the current tool away. The salon's back button calls it before it closes the salon mid-spa.
  void DoClean();
  /// Ends the spa now; the Skip button's handler.
  void DoSkip();
  /// Ends the spa after its last stage; the Complete button's handler.
  void DoComplete();
  /// Dresses the paw in the pads and colours of the character's paw type.
  void UpdatePaw();

  /// The front paw's skeleton, found below `nowClawTf`.
  Ref<Skeleton> nowClaw_skAnim() const { return leftClaw_skAnim; }
  /// The paw type that it was dressed for.
  int DressedPawType() const { return pawType; }

  /// The front paw; the tools find their targets below it by name.
  Ref<Node> nowClawTf;
  Ref<Skeleton> leftClaw_skAnim;
  /// A second paw, which only the oil tools read.
  Ref<Skeleton> rightClaw_skAnim;
  /// The back paw, the child "backHand".
  Ref<Node> backHand;

  // The eight stages' tools, in order. Those of other files are held as their base.
  Ref<DragTowel> dragTowel;
  Ref<DragHand> shearingFur;
  Ref<DragHand> tweezerScum;
  Ref<CleanFoam> cleanFoam;
  Ref<DragHand> oilDrop;
  Ref<BrushHair> brushHair;
  Ref<CutNails> cutNails;
  Ref<DragHand> polishNail;
  /// Held but shown by no stage: they stay inactive here.
  Ref<DragHand> tweezerTwig, rubPaste, nailBuffing;

  /// For paw type 10: the front paw's "se" picture, and the five fur pictures of the first group.
  Ref<SpriteRenderer> paw10FrontSpr;
  std::vector<Ref<SpriteRenderer>> zmTs;

  Ref<Button> btnSkip, btnComplete;
  /// The paw part name of the character being cared for; empty takes the chosen character's.
  std::string pawPart;

  /// Heard when the last stage is done.
  SoundType completeSound{};
  /// Called when the spa is over, by Complete or by Skip.
  Event<> onFinAll;
  /// The tool of the running stage; none before the first and from the completion display on.
  Ref<DragHand> currentStep;

 private:
  /// What one stage's hooks set.
  struct StageRecord {
    bool touched = false;
    bool canContinue = false;
  };

  Task Next_WashTowel();
  Task Next_ShearingFur();
  Task Next_TweezerScum();
  Task Next_CleanFoam();
  Task Next_OilDrop();
  Task Next_BrushHair();
  Task Next_CutNails();
  Task Next_PolishNail();
  Task Next_FinDisplay();
  /// The finish of Skip and Complete: a short wait, then onFinAll.
  void FinishAfterWait();

  /// Steps 4 to 6 of a stage: the first-touch action, touch on, the hint, and the wait for the work.
  Task HandOver(DragHand& tool, StageRecord& record, bool firstTouchInitDrag, bool hint, bool touchOn = true);
  /// Steps 7 to 9 for the simple stages: back to rest, out, the event, the pause.
  Task TakeAway(DragHand& tool, bool backToRest, float exitY, float exitSeconds, bool restoreY, bool worldY,
                std::string_view event, float pause);
  void ShowSkip();
  /// Steps 1 and 2 of a stage: a fresh record, the tool current and shown, and as the stage says, reset and
  /// untouchable.
  DragHand& BeginStage(DragHand& tool, bool reset, bool touchOff);
  void TintFurs(const Ref<Node>& group, Color colour);
  void StartStage(Task (GardenerCat_Spa::*stage)());
  void DressTints(const PawColours& colours);
  void DressPads();
  void DressBackAndStep2Paws();

  int pawType = kDefaultPawType;
  std::shared_ptr<StageRecord> stage;
  bool finishing = false;
};

}  // namespace tt
