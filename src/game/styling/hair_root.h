#pragma once

#include <functional>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "game/characters/character_make_data.h"
#include "game/core/enums/sound_type_fwd.h"
#include "game/styling/free_cut_tools.h"

namespace tt {

class Camera;
class HairItem;
class ParticleSystem;
class Skeleton;
struct HairStrandsSaved;
struct PointerEvent;

/// A tool sound that starts at a touch's first step that does anything and loops until the finger lifts.
struct PlaySoundContinu {
  void Play();
  void Stop();

  SoundType sound{};
  int audioId = 0;
  double stamp = 0;
};

/// The heart of the free-cut panel. It sits on the free-cut hair of the panel's preview character, owns its strands,
/// and turns the finger on the head into the current tool's work, with the tool's sound, the character's reaction and
/// the foam, clippings and sparkles. It fills the head from the current character or a ready-made cut, and saves it.
class HairRoot : public Component {
 public:
  COMPONENT(HairRoot, Component)

  /// Finds the strands and listens to the panel, once.
  void SetUp();
  void Start() override { SetUp(); }
  void OnDestroy() override;

  /// Fills the head, at the end of the frame, with the current character's strands, or with the default ones.
  void UpdateData();
  void FillFromCurrent();
  /// Makes a free cut of what is on the head. The caller writes the character list.
  void Save(CharacterMakeData& look) const;
  /// The strands as the ready-made cuts are written.
  std::string GetSaveData() const;
  void OnHairSampleChosed(const std::string& id);
  void RenderWith(const HairStrandsSaved& cut);

  // The finger, in screen pixels.
  void TouchDown(Vec2 screenPoint);
  void DragMove(Vec2 screenPoint);
  void TouchUp();

  /// The strand of a head without a free cut yet.
  static HairStrandData DefaultStrand();

  // Set by the panel.
  Ref<Camera> cam, uiCam;
  /// From the screen to the hair's world: the preview's picture covers only part of the screen. Without it, `cam`'s
  /// whole view is taken to fill the screen.
  std::function<Vec2(Vec2)> screenToHair;
  Ref<Skeleton> anim;
  /// In the world of `uiCam`.
  Ref<Node> wind, trail;
  /// In the hair's world.
  Ref<Node> growEffect;
  SpritePtr bubble;
  Ref<ParticleSystem> cutEffect, bigBubbleEffect, colorEffect;

  /// Top-most first, the front layer before the back.
  std::vector<Ref<HairItem>> items, frontItems, backItems;

 private:
  void FindStrands();
  HairStrandsSaved Records() const;
  Task FillAtEndOfFrame();
  void Fill(const std::vector<HairStrandData>& front, const std::vector<HairStrandData>& back,
            const HairStrandData& fallback, float backFallbackLength);
  void SortHairs();
  void SortChildren();
  void Step(Vec2 screenPoint, Vec2 hairPrevious, Vec2 hairPoint);
  void CutStep(Vec2 uiPoint, Vec2 hair, Vec2 hairPrevious, bool limited);
  void ChangeTypeStep(Vec2 hair, tt::HairType type);
  void StartToolSound(SoundType sound);
  void PlayToolSound();

  void Foam(Vec2 hair, HairItem& strand);
  void Clippings(Vec2 hair, Color color);
  void DyeSparkle(Vec2 hair);
  void TypeSparkle(Vec3 at, float delay);
  void RemoveAllFoam();
  void Shower(Vec3 uiPoint);

  Vec2 ToHair(Vec2 screenPoint) const;
  Vec2 ToUi(Vec2 screenPoint) const;
  void Animate(std::string_view name);

  Ref<Node> front, back, bubbleContainer;
  std::vector<Ref<HairItem>> selectedItems;
  double lastCreateBubble = -1e9, lastCreateCutEffect = -1e9;
  bool cutFront = false;
  /// Screen points of the last step handled and of the one before.
  Vec2 lastWorldPos{-1e6f}, lastPos{0};
  Vec2 lastCreateBubblePos{-1e6f};
  int showerAudioId = 0, audioId = 0;
  std::optional<PlaySoundContinu> playedSound;
  bool isSetUp = false;
};

}  // namespace tt
