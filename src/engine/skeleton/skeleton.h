#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/skeleton/bone.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/tracks.h"

namespace tt {

/// Pictures on bones that play named animations, in the world or in a panel. See docs/skeletons.md.
///
///   co_await lid->Play("kai");
///   lid->Loop("moren2");
///   fish->onComplete.Add(this, [this](TrackEntry& entry) { ... entry.Name() ... });
///
/// A name that the skeleton lacks is logged as an error, and play goes on: the rest pose stands in for an animation
/// and completes at once, and an unseen dummy for a bone or a slot. Find and Has ask without logging.
///
/// It keeps time and sends events while it is active, but works out a bone only when that is drawn or asked for.
class Skeleton : public Renderer, public AnimationListeners {
 public:
  COMPONENT(Skeleton, Renderer, data, skin, animation, loop, timeScale, color, unit)
  METHODS(PlayOnce)

  /// Throws when there is none yet.
  const SkeletonData& Data() const;
  /// Becomes a skeleton of that kind, as it is at the start. Its bones, slots and entries are made anew.
  void SetData(SkeletonDataPtr newData);

  // Animations

  /// Replaces what plays on the track, and what is queued there. One that does not loop holds its last frame.
  TrackEntry& Play(std::string_view name, bool looping = false, int track = 0);
  TrackEntry& Loop(std::string_view name, int track = 0) { return Play(name, true, track); }
  /// Plays when the one before it next completes or, given a delay, that long after the one before it began.
  TrackEntry& Queue(std::string_view name, bool looping = false, int track = 0, float delay = 0);
  /// Blends the track out to the rest pose.
  TrackEntry& PlayRest(int track = 0, float mix = 0);
  /// Empties the track at once: its entries end without being interrupted.
  void ClearTrack(int track);
  void ClearTracks();
  Ref<TrackEntry> Current(int track = 0) const { return tracks.Current(track); }
  /// Empty when the track is.
  std::string_view CurrentName(int track = 0) const;
  bool HasAnimation(std::string_view name) const { return Data().FindAnimation(name); }
  float DurationOf(std::string_view name) const;
  /// Moves time on by hand, for a skeleton that is disabled.
  void Advance(float seconds) { tracks.Advance(seconds); }

  // Skins

  /// Wears a copy. What the skin lacks comes from the default one.
  void SetSkin(const Skin& newSkin) { worn = newSkin; }
  void SetSkin(std::string_view name) { SetSkin(Data().GetSkin(name)); }
  /// This skeleton's own copy: a change to it shows at once.
  Skin& WornSkin() { return worn; }
  bool HasSkin(std::string_view name) const { return Data().FindSkin(name); }

  // Bones and slots

  Ref<Bone> FindBone(std::string_view name);
  Bone& GetBone(std::string_view name);
  Ref<Slot> FindSlot(std::string_view name);
  Slot& GetSlot(std::string_view name);
  /// In drawing order, which is also that of their indices.
  std::deque<Slot>& Slots() { return slots; }
  /// How much of the followed bone's turning and moving a constraint passes on.
  void SetConstraint(std::string_view name, float rotateShare, float moveShare = 0);
  /// Undoes what code has set on every slot.
  void ResetSlots();
  /// The same for slots, bones and constraints.
  void ResetPose();

  /// From the skeleton's space to the world.
  Affine ToWorld() const;
  /// Round what shows now, in the world. `Bounds` is cheaper, and holds every pose.
  Rect PosedBounds();

  void OnLoaded() override;
  void Update() override;
  /// After the game's own components, so that what they play this frame is seen this frame.
  int UpdateOrder() const override { return 1000; }
  Rect Bounds() override;
  void Draw(DrawList& list) override { DrawSlots(list, {}); }

  float timeScale = 1;
  Color color;
  /// The node's units to one of the skeleton's: 100 in a panel, which measures in pixels.
  float unit = 1;

 private:
  friend class Bone;
  friend class Slot;
  friend class SkeletonPart;

  struct Dummies;

  void PlayOnce(const std::string& name) { Play(name); }
  const Animation* AnimationNamed(std::string_view name) const;
  Dummies& GetDummies();
  void MakeRoomFor(const Attachment& attachment);
  void SortSlots();
  /// Draws the slots that belong to `part`, or to none.
  void DrawSlots(DrawList& list, AnyRef part);
  /// Calls `add(texture, vertices, indices)` with the slot's triangles in the world.
  template <class F>
  void Tessellate(Slot& slot, const Attachment& attachment, Color tint, const Affine& toWorld, F&& add);

  SkeletonDataPtr data;
  // What it starts with.
  std::string skin;
  std::string animation;
  bool loop = true;

  Tracks tracks{*this};
  Skin worn;
  std::deque<Bone> bones;
  std::deque<Slot> slots;
  std::vector<SkeletonFile::ConstraintRow> constraints;
  std::vector<int> drawOrder;
  bool reordered = false;
  /// How far beyond the baked bounds the attachments that code has made may reach.
  float extraReach = 0;
  /// Whether any bone strays; empty when that has to be found out again.
  std::optional<bool> straying;
  std::shared_ptr<Dummies> dummies;
};

/// Draws some of a skeleton's slots in a turn of their own, so that other things can come between: an arm in front of
/// the toy that it holds, a door in front of the shelf. While it is inactive the skeleton draws them itself.
class SkeletonPart : public Renderer {
 public:
  COMPONENT(SkeletonPart, Renderer, skeleton, bones)

  void OnEnable() override;
  void OnDisable() override;
  Rect Bounds() override { return skeleton ? skeleton->Bounds() : Rect(); }
  void Draw(DrawList& list) override;

  /// If empty, the nearest one at or above this node.
  Ref<Skeleton> skeleton;
  /// It takes the slots of these bones and of all that hang from them. If empty, the bone named like this node.
  std::vector<std::string> bones;
};

}  // namespace tt
