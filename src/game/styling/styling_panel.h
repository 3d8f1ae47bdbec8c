#pragma once

// The frame that every styling panel stands on. See docs/styling.md.

#include <map>
#include <memory>

#include "engine/core/event.h"
#include "engine/tasks/task.h"
#include "game/characters/character_make_data.h"
#include "game/shell/ui_base.h"

namespace tt {

class Camera;
class CharacterMakeDataBinder;
class HairStrands;
class Skeleton;
class UiRect;

/// What a styling panel keeps for the whole run, whichever of its openings is on show: the category shown and where
/// the list of each category was left.
template <class Cate>
struct StylingPanelData {
  void ChangeCate(Cate cate) {
    CurrentCate = cate;
    OnCateChanged(cate);
  }
  /// 1 is the top; a category not yet visited has no entry.
  float ScrollOf(Cate cate) const {
    const auto found = srPositions.find(cate);
    return found == srPositions.end() ? 1 : found->second;
  }

  Cate CurrentCate{};
  std::map<Cate, float> srPositions;
  Event<Cate> OnCateChanged;
};

/// A panel that changes the look of the current character. It hides the place, shows her alone on a preview that the
/// panel's canvas draws over "raw" as her own camera frames her, and edits a copy of her look through a binder on that
/// preview. Its back button, the only way out, always saves: the panel copies what it edits into her saved look, writes
/// the character list, and goes behind the cover; once the cover has opened again, DressupComplete tells her to change
/// in the place.
///
/// The template has the marker "character", the picture "raw", the button "btnBack" and, built from the template
/// named by `rig`, the preview "raw/chara" with its skeleton "chara/character" and camera "chara/Camera", which is
/// never switched on.
class StylingPanel : public UIBase {
 public:
  COMPONENT(StylingPanel, UIBase, rigTemplate)
  METHODS(Back)

  ~StylingPanel() override;

  void InitAll() override;
  void OnShow(const Args& args) override;
  void OnHide() override;
  void Hide() override;
  void OnDele() override;

  /// Saves and leaves, behind the cover, once any cover on show has gone. Later presses do nothing.
  void Back();

  CharacterMakeData& EditCopy() { return editCopy; }
  /// Null before the first showing.
  CharacterMakeDataBinder* Binder() const { return binder.get(); }
  /// The root of the preview, "chara", which stands in the canvas under "raw".
  Node& Rig() const { return *rig; }
  Skeleton& Preview() const;
  Camera& PreviewCamera() const;
  HairStrands& PreviewHair() const;
  /// The id of the character that the binder shows.
  int BoundId() const { return boundId; }
  /// A point of the screen, in pixels, in the preview's world; and back.
  Vec3 ScreenToPreview(Vec2 screenPoint) const;
  Vec2 PreviewToScreen(Vec3 worldPoint) const;
  /// Whether she is drawn yet: from her first picture on, after FirstPictureDelay().
  bool Pictured() const { return pictured; }

  /// Of the template that holds the preview.
  std::string rigTemplate = "general/styling/StylingRig";

 protected:
  /// The copy of her look that the panel edits, taken at each showing.
  virtual CharacterMakeData TakeEditCopy(const CharacterMakeData& saved) const { return saved.Clone(); }
  /// Runs after the edit copy is taken and bound, at each showing: the place to refill the panel's mirror.
  virtual void OnEditCopy() {}
  /// Copies what the panel edits into her saved look. The frame writes the list afterwards.
  virtual void Save(CharacterMakeData& saved) = 0;
  /// Before the picture is first made: a pause, in seconds, or none (one end of frame).
  virtual double FirstPictureDelay() const { return 0; }
  /// Puts the preview where it stands. By default she stands where the marker "character" is.
  virtual void PlacePreview();
  /// Whose free-cut strands the preview shows.
  virtual const CharacterMakeData& StrandsLook() const;
  /// Once the preview is drawn and its hair is on.
  virtual void OnPreviewReady() {}
  /// A parked panel is kept for the next opening; any other is destroyed when it hides.
  virtual bool IsParkedWhenHidden() const { return false; }
  // Analytics of an opening: its count and timer, and the count of leaving.
  virtual std::string_view EnterEvent() const { return {}; }
  virtual std::string_view TimerEvent() const { return {}; }
  virtual std::string_view ExitEvent() const { return {}; }
  /// What DressupComplete tells the place: by default the panel's own number.
  virtual UIPanelEnum CompletedAs() const { return panelType; }

  /// Plays an animation on the preview once, then its rest, both as suit a head mask.
  void PlayReaction(std::string_view animation, float restMix = 0.2f);
  bool IsLeaving() const { return isLeaving; }

  Ref<UiRect> anim;

 private:
  void ChooseSomebody();
  void Bind();
  Task ShowPreview();
  Task Leave();
  void ShowRig(bool shown);
  static Ref<Camera> UiCamera();

  Ref<Node> rig;
  Ref<Skeleton> defAnim;
  Ref<Camera> cam;
  Ref<UiRect> raw;
  Ref<HairStrands> hairStrands;
  std::unique_ptr<CharacterMakeDataBinder> binder;
  int boundId = 0;
  Vec3 rigHome{0};
  bool pictured = false;
  CharacterMakeData editCopy;
  bool isLeaving = false;
  /// Whether this showing started the panel's timer, which its hiding then ends, and no other.
  bool timing = false;
};

}  // namespace tt
