#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/skin.h"
#include "engine/tween/tween.h"
#include "game/core/audio/sound.h"
#include "game/core/config/panel_configs.h"
#include "game/styling/makeup_paint.h"
#include "game/styling/styling_panel.h"

namespace tt {

class Image;
class Skeleton;
struct PointerEvent;

/// One tool of the make-up panel: a brush, a lipstick or a sticker sheet that follows the finger. At rest it wiggles
/// every few seconds, to ask for a drag.
class MakeupTool {
 public:
  static constexpr float kIdleSeconds = 3, kShakeSeconds = 1.2f;

  explicit MakeupTool(Node& view);

  void StartTick();
  void DoTick(float dt);
  void BeginDrag();
  void SetColor(Color color);

  Node& view() const { return *viewNode; }
  bool IsShaking() const { return isShaking; }

 private:
  Ref<Node> viewNode;
  Ref<Image> fill;
  float initRotation = 0;
  float time = 0;
  bool isShaking = false;
  Tween rotateTween;
};

/// The vanity: brows, lashes, eye shadow, blusher and lips painted on with a finger, face paint and costumes stuck on,
/// and a sponge that wipes it all off. Her preview wears the salon's towel and a plain top, so that only her face
/// shows; the paint lives in layers until the back button saves them as pictures in the data folder.
///
/// Fingers are followed in screen pixels: the tools move in the panel, and the paint lands on the preview.
class UIMakeup : public StylingPanel {
 public:
  COMPONENT(UIMakeup, StylingPanel, head, tools, cates, list, colors, remover, dot)
  METHODS(TapCate, TapItem, TapColor)

  static constexpr float kPaintedAnimSeconds = 3;
  /// Face paint or a costume let go this near the face goes on.
  static constexpr float kDropReach = 300;

  void InitAll() override;
  void OnDele() override;
  void Update() override;

  // What the buttons call. A tab's number is its category's.
  void TapCate(int cate) { ChangeCate(static_cast<MakeupPartType>(cate)); }
  void ChangeCate(MakeupPartType cate);
  void TapItem(int index);
  void TapColor(int index);

  // What the finger does.
  void OnPatternSelected(const MakeupPanelConfigModel& row, Vec2 screenPos, bool isClick);
  void DoMoveTool(Vec2 screenPos);
  void DoStopTool();
  void OnFacePaintSelected(const std::string& skin);
  void OnSuitSelected(const std::string& skin);
  void OnColorSelected(Color color);
  void RemoveSuit();

  /// Makes the layers of the row's part those being painted, making them first if need be. `localDir` is a folder
  /// of the data folder to read saved layers from, or empty.
  void Prepare(const MakeupPanelConfigModel& row, const std::string& localDir, bool checkLocal);

  MakeupPartType CurrentType() const { return currentType; }
  bool IsHalloween() const { return isHalloween; }
  const std::vector<UIMakeupPaint*>& Painting() const { return makeupPaints; }
  /// The rows of a category, in the table's order.
  static std::vector<const MakeupPanelConfigModel*> RowsOf(MakeupPartType cate);
  /// The folder of the data folder that holds the character's painted pictures.
  static std::string MakeupFolder(int id);

 protected:
  CharacterMakeData TakeEditCopy(const CharacterMakeData& saved) const override;
  void OnEditCopy() override;
  void Save(CharacterMakeData& saved) override;
  const CharacterMakeData& StrandsLook() const override { return editCopy(); }
  std::string_view EnterEvent() const override { return "美妆页面进入的次数"; }
  std::string_view TimerEvent() const override { return "美妆页面的时长"; }
  std::string_view ExitEvent() const override { return "美妆页面退出的次数"; }

 private:
  const CharacterMakeData& editCopy() const { return const_cast<UIMakeup*>(this)->EditCopy(); }
  std::vector<std::unique_ptr<UIMakeupPaint>> CreatePaints(const MakeupPanelConfigModel& row, Skin& copiedSkin,
                                                           const std::string& localFileDir, bool checkLocal);
  void BuildPreview();
  void LoadSaved();
  void ShowSkin(const Skin& skin);
  void InitSkinColor();
  void FillList();
  void ShowColors(const MakeupPanelConfigModel& first);
  void ShowTool(Vec2 screenPos);
  Vec2 ScreenOf(const Node& node, Vec3 local) const;
  void PlayIdle();
  bool IsSticker() const { return currentType == MakeupPartType::FacePaint || currentType == MakeupPartType::Suit; }
  bool IsOnFace(const Node& tool) const;
  Vec2 PanelPoint(Vec2 screenPos) const;

  void OnBeginPaint(const PointerEvent& event);
  void OnPaint(const PointerEvent& event);
  void OnEndPaint(const PointerEvent& event);
  void OnRemoverBeginDrag(const PointerEvent& event);
  void OnRemoverDrag(const PointerEvent& event);
  void OnRemoverEndDrag(const PointerEvent& event);
  void OnItemDrag(int index, const PointerEvent& event);
  void OnItemEndDrag(int index);
  Node& View(int index) const;
  void HookView(Node& view, int index);
  void DetectPull(const PointerEvent& event);
  void MarkItem(int index);
  void SlideColors(bool shown);

  /// Where a finger paints: over the preview's head. The tools move under `tools`, which fills the panel.
  Ref<Node> head;
  Ref<Node> tools, cates, list, colors, remover, dot;

  std::shared_ptr<MakeupBrush> brush = MakeupBrush::Soft();
  std::map<MakeupPartType, std::shared_ptr<MakeupTool>> toolOf;
  std::map<std::string, Vec3> toolInitPos;
  MakeupTool* currentToolItem = nullptr;
  /// From the finger to the tool's painting tip, in screen pixels.
  Vec2 currentToolOffset{0};
  std::vector<UIMakeupPaint*> makeupPaints;
  std::map<MakeupPartType, const MakeupPanelConfigModel*> currentConfigs;
  std::vector<const MakeupPanelConfigModel*> shownRows;
  std::vector<Color> shownColors;
  MakeupPartType currentType = MakeupPartType::Eyelash;
  std::string facePaintSkin, suitSkin;
  Skin forMakeup;
  bool isHalloween = false;
  bool isPainting = false;
  /// Of an item pulled out of the list: the row, and whether it has left the list yet.
  int pulledItem = -1;
  /// What a finger on an item does: not known until it has gone some way.
  enum class Pull { Unknown, Scroll, Drag };
  Pull pullAction = Pull::Unknown;
  /// The views of the list given their gestures so far; the list makes more as it needs them.
  int hookedViews = 0;
  bool colorsShown = false;
  Tween colorSlide;
  float startPaintStamp = 0;
  int audioId = kNoSound;
};

}  // namespace tt
