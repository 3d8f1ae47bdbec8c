/*
 * Runs a panel in which a face is made up on an animated preview: a list offers looks, a strip
 * offers colours, and a tool follows the finger and paints layers that stand in for the skeleton's
 * own pictures. OnEditCopy builds the preview skin, loads the saved layers and opens a tab. After
 * that a tap on a brush's row only arms it, and the next stroke calls Prepare to build or reuse
 * its layers. CharacterMakeupData owns the layers, while makeupPaints borrows bare pointers to
 * those being painted now. forMakeup keeps the face without a costume, so taking one off means
 * showing that skin again. Save writes the layers to files and enters their skins in the look.
 */
#include "game/styling/makeup_panel.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/widget.h"
#include "game/characters/character_data.h"
#include "game/characters/character_make_data_binder.h"
#include "game/core/audio/sound.h"
#include "game/core/config/config_manager.h"
#include "game/core/dont_destory.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/maker/make_chara_general.h"
#include "game/services/analytics.h"
#include "game/shell/game_ui.h"
#include "game/styling/styling_lists.h"
#include "game/touch/scene_property.h"

namespace tt {

DEFINE_TYPE(UIMakeup);

namespace {

using Part = CharacterPartType;
using Cate = MakeupPartType;

// The preview wears the salon's towel and a plain top: only the face is made up.
constexpr std::string_view kTowelHair = "qianfa/hzqianfa", kPlainTop = "shangyi/shangyi1";
// BuildPreview skips these parts of the look. The costume is among them because LoadSaved puts it
// on afterwards as a skin of its own, whereas face paint is not, so a saved sticker is in
// forMakeup from the start.
constexpr Part kNotPreviewed[] = {Part::BackHair, Part::FrontHair,  Part::Necklace, Part::Shoes,
                                  Part::Socks,    Part::Bottom,     Part::Bag,      Part::Dress,
                                  Part::Top,      Part::MakeupSuit, Part::HeadMask, Part::Beard};

constexpr std::string_view kIdle = "daiji/moren1", kEyesShut = "huazhuang/biyan";
constexpr float kToolHomeSeconds = 0.2f;
// The shake of a tool left at rest: degrees about z.
constexpr Vec3 kShake{0, 0, 15};
// The remover takes off face paint and costumes as it passes this near the middle of her face.
constexpr float kRemoverReach = 350;
/// The tabs from the top down: the lips come before the blusher.
constexpr Cate kTabs[] = {Cate::Eyebrow, Cate::Eyelash,   Cate::Eyeshadow, Cate::Lipstick,
                          Cate::Blush,   Cate::FacePaint, Cate::Suit};
/// What the count of taps on each tab is known by, in the order of the tabs.
constexpr std::string_view kTabNames[] = {"眉毛", "睫毛", "眼影", "口红", "腮红", "贴纸", "万圣节妆容"};
/// How far a finger goes, in the panel's pixels, before the list knows whether she scrolls it or pulls an item out.
constexpr float kPullReach = 200;
/// Where the colours stand, out from behind the tray and tucked behind it, and how fast they slide.
constexpr float kColorsShownX = 400, kColorsHiddenX = 620, kColorsSlideSeconds = 0.2f;

/// Where each category's list was left, for the whole run.
std::map<Cate, float>& ScrollPositions() {
  // Built at the first call and shared by every panel after it. FillList opens a category that has
  // no entry here at position 1.
  static std::map<Cate, float> positions;
  return positions;
}

// What the panel needs to know of the tool that serves a category. Two categories may name the
// same view, as eye shadow and blusher do.
struct ToolInfo {
  Cate cate;
  // The name of a child of the `tools` node, and also the key under which toolInitPos keeps its
  // resting place.
  std::string_view view;
  Vec3 tip;
  // True when choosing a row also takes that row's own Color, if it has one. The other tools go on
  // with the colour the brush holds already.
  bool takesRowColor;
  // What the preview loops while the tool is chosen. Eye shadow needs the lids in view, and
  // LayerSpace follows the bones as they are posed, so the pose decides where a finger lands on a
  // layer.
  std::string_view animation;
};

// Where each tool paints from: its tip, in the tool picture's own pixels.
constexpr ToolInfo kTools[] = {
    {Cate::Eyebrow, "t_eyebrow", {10, 178, 0}, false, kIdle},
    {Cate::Eyelash, "t_eyelash", {17, 174, 0}, false, kIdle},
    {Cate::Eyeshadow, "t_saihong", {-2, 141, 0}, true, kEyesShut},
    {Cate::Blush, "t_saihong", {-2, 141, 0}, true, kIdle},
    {Cate::Lipstick, "t_lipstick", {1, 88, 0}, true, kIdle},
    {Cate::FacePaint, "t_facepaint", {0, 0, 0}, false, kIdle},
    {Cate::Suit, "t_suit", {0, 0, 0}, false, kIdle},
};

// The result of the search is used at once, so every category passed in needs a row in kTools;
// each of the tabs has one.
const ToolInfo& InfoOf(Cate cate) { return *std::ranges::find(kTools, cate, &ToolInfo::cate); }

// Makes a row that is in no config table, for parts that are prepared without a chosen row.
// Prepare reads only the category and the skin and keeps no pointer to the row, so a temporary
// will do.
MakeupPanelConfigModel FreshRow(Cate cate, std::string_view skin) {
  MakeupPanelConfigModel row;
  row.CateType = cate;
  row.Skin = skin;
  return row;
}

// Maps a point of the world onto a picture's pixels, as the skeleton poses it now.
UIMakeupPaint::ToLayer LayerSpace(Skeleton& skeleton, int slot, const Attachment& attachment, Vec2 pixels) {
  // The placement and the frame are copied, but the bone is looked up at each call, so the mapping
  // follows the animation. A world point is taken back through bone and attachment, then scaled
  // from the frame to pixels. With a frame from (-50, -25) to (50, 25) and a layer of 200 by 100,
  // the local point (0, 0) becomes (0.5, 0.5) of the frame and so the pixel (100, 50).
  const Affine placed = Affine::From(attachment.offset, Vec2(attachment.rotation), attachment.scale);
  const Rect frame = attachment.sprite->frame;
  return [skeleton = Ref<Skeleton>(&skeleton), slot, placed, frame, pixels](Vec2 world) {
    Bone& bone = skeleton->Slots()[slot].GetBone();
    const Vec2 local = (bone.WorldPlacement() * placed).Inverse() * world;
    return (local - frame.min) / frame.Size() * pixels;
  };
}

}  // namespace

// The tools

MakeupTool::MakeupTool(Node& view) : viewNode(&view), initRotation(view.LocalAngles().z) {
  // A tool without a child has nothing to tint, and SetColor then does nothing.
  if (view.ChildCount() > 0) fill = view.Child(0).Get<Image>();
}

// Puts the tool at rest and starts its idle count from zero. The tween is killed before the angle
// is set, or a shake still running would turn the tool again.
void MakeupTool::StartTick() {
  time = 0;
  rotateTween.Kill();
  viewNode->SetLocalAngles(Vec3(0, 0, initRotation));
  isShaking = false;
}

// Counts only while the tool is still, so the wait of kIdleSeconds runs from the end of one shake
// to the start of the next.
void MakeupTool::DoTick(float dt) {
  if (isShaking) return;
  time += dt;
  if (time < kIdleSeconds) return;
  isShaking = true;
  rotateTween = Tweens::ShakeRotation(*viewNode, kShake, kShakeSeconds).OnComplete(viewNode.get(), [this] {
    isShaking = false;
    time = 0;
  });
}

void MakeupTool::BeginDrag() {
  PlayClickSound();
  // Set although nothing shakes: DoTick returns at once while it is true, which keeps a held tool
  // steady. StartTick clears it when a tool is next chosen.
  isShaking = true;
  rotateTween.Kill();
  viewNode->SetLocalAngles(Vec3(0, 0, initRotation));
}

void MakeupTool::SetColor(Color color) {
  if (fill) fill->color = color;
}

// The panel's life

void UIMakeup::InitAll() {
  Base::InitAll();
  for (const ToolInfo& info : kTools) {
    Node& view = tools->Child(info.view);
    // Eye shadow and blusher share a brush.
    const auto shared = std::ranges::find_if(toolOf, [&](const auto& each) { return &each.second->view() == &view; });
    // Categories that name one view share one MakeupTool, so the idle count and the shake of that
    // view are kept in one place.
    toolOf[info.cate] = shared != toolOf.end() ? shared->second : std::make_shared<MakeupTool>(view);
    // Read before anything moves the tool; OnPatternSelected sends a tapped tool back to this
    // spot.
    toolInitPos[std::string(info.view)] = view.LocalPosition();
    view.SetActive(false);
  }
  auto& paintArea = head->GetOrAdd<PointerTrigger>();
  paintArea.onBeginDrag.Add(this, &UIMakeup::OnBeginPaint);
  paintArea.onDrag.Add(this, &UIMakeup::OnPaint);
  paintArea.onEndDrag.Add(this, &UIMakeup::OnEndPaint);
  auto& sponge = remover->GetOrAdd<PointerTrigger>();
  sponge.onBeginDrag.Add(this, &UIMakeup::OnRemoverBeginDrag);
  sponge.onDrag.Add(this, &UIMakeup::OnRemoverDrag);
  sponge.onEndDrag.Add(this, &UIMakeup::OnRemoverEndDrag);
  CategoryColumn& column = cates->Require<CategoryColumn>();
  column.onSelect.Add(this, [this](int index) {
    // The column comes back here when the panel chooses a tab itself; only her own choice is counted.
    if (kTabs[index] != currentType) MyFlurry::LogEvent(fmt::format("美妆页面{}按钮的点击次数", kTabNames[index]));
    ChangeCate(kTabs[index]);
  });
  ItemList& items = list->Require<ItemList>();
  items.onTap.Add(this, [this](int index) { TapItem(index); });
  items.onScrolled.Add(this, [this](float position) { ScrollPositions()[currentType] = position; });
  const Vec3 at = colors->LocalPosition();
  colors->SetLocalPosition({kColorsHiddenX, at.y, at.z});
  colors->SetActive(false);
}

// The index counts the views on show, which match shownRows one for one.
Node& UIMakeup::View(int index) const { return *list->Require<ItemList>().Shown().at(index); }

// Each view of the list scrolls it with an upward or downward drag, and pulls its item out with a sideways one.
void UIMakeup::HookView(Node& view, int index) {
  auto& finger = view.GetOrAdd<PointerTrigger>();
  finger.onBeginDrag.Add(this, [this](const PointerEvent& event) {
    pullAction = Pull::Unknown;
    // The list hears of the press before anyone knows which way the finger will go, so it can
    // follow from the first pixel. It comes before DetectPull, which may already stop the list.
    list->Require<ItemList>().Scroll().OnBeginDrag(event);
    DetectPull(event);
  });
  finger.onDrag.Add(this, [this, index](const PointerEvent& event) {
    // Another finger chose another tab meanwhile: what this one came down on has gone, so it only scrolls.
    if (pullAction == Pull::Unknown && !list->Require<ItemList>().ShowsPressedRow(index)) pullAction = Pull::Scroll;
    DetectPull(event);
    if (pullAction == Pull::Drag) return OnItemDrag(index, event);
    list->Require<ItemList>().Scroll().OnDrag(event);
  });
  // Once an item is out, the list stays where it was.
  finger.onEndDrag.Add(this, [this, index](const PointerEvent& event) {
    ScrollView& scroll = list->Require<ItemList>().Scroll();
    // The list was told of the start of every drag, so it is told of the end as well, even when an
    // item was pulled out.
    scroll.OnEndDrag(event);
    if (pullAction != Pull::Drag) return;
    scroll.StopMovement();
    OnItemEndDrag(index);
  });
}

// Decides once for each drag, by the distance from the press in the panel's pixels, so the
// screen's resolution does not matter. Sideways is tested first: a move of (210, 250) pulls the
// item, (150, 250) scrolls, and (200, 0) leaves it open, as the reach must be exceeded. Until it
// is decided, the list scrolls along.
void UIMakeup::DetectPull(const PointerEvent& event) {
  if (pullAction != Pull::Unknown) return;
  const Vec2 moved = PanelPoint(event.position) - PanelPoint(event.pressPosition);
  if (std::abs(moved.x) > kPullReach) {
    pullAction = Pull::Drag;
    list->Require<ItemList>().Scroll().StopMovement();
  } else if (std::abs(moved.y) > kPullReach) {
    pullAction = Pull::Scroll;
  }
}

// Neither hats, glasses nor free-cut strands are worn before the vanity's mirror.
CharacterMakeData UIMakeup::TakeEditCopy(const CharacterMakeData& saved) const {
  CharacterMakeData copy = saved.Clone();
  copy.attDict.clear();
  copy.isFreecut = false;
  copy.frontHairStrands.clear();
  copy.backHairStrands.clear();
  return copy;
}

void UIMakeup::OnEditCopy() {
  // A panel closed while the sponge was held must not leave the next one wiping.
  UIMakeupData::isPaint = true;
  // A row left waiting from an earlier opening would otherwise be prepared at the first stroke of
  // this one.
  currentConfigs.clear();
  currentToolItem = nullptr;
  // Must come before LoadSaved: this sets forMakeup anew, and LoadSaved then adds the copied skins
  // of the layers to it.
  BuildPreview();
  LoadSaved();
  // The panel opens on the costumes, where a tap at once changes the whole face.
  currentType = Cate::Eyelash;
  // With another tab set as current and no rows shown, ChangeCate cannot return early, so the list
  // is sure to be filled.
  shownRows.clear();
  ChangeCate(Cate::Suit);
}

void UIMakeup::BuildPreview() {
  CharacterMakeupData& state = CharacterMakeupData::Instance();
  const CharacterMakeData& look = EditCopy();
  state.skinColor = look.skinColor;
  Skin skin("Makeup");
  const auto add = [&](std::string_view name) {
    // A name the skeleton does not know is logged and passed over, and the rest of the look still
    // shows.
    if (const Skin* found = Preview().Data().FindSkin(name)) {
      skin.Add(*found);
    } else {
      Log::Warning("Skin {} Not Found", name);
    }
  };
  add(kTowelHair);
  for (const auto& [part, name] : look.skinDict) {
    if (!Contains(kNotPreviewed, part) && !name.empty()) add(name);
  }
  add(kPlainTop);
  // The face without any costume. Paint and stickers are added here and not only to what is on
  // show, so they are still there once a costume comes off.
  forMakeup = skin;
  ShowSkin(forMakeup);
  Preview().Loop(kIdle);
}

void UIMakeup::LoadSaved() {
  CharacterMakeupData& state = CharacterMakeupData::Instance();
  const CharacterMakeData& look = EditCopy();
  state.Destroy();
  // OnSuitSelected returns early for the costume named here, so a name left over would keep the
  // saved costume from being put on below.
  state.suitSkin.clear();
  // These are bare pointers into layers that `state` owns, so they must not be used once those are
  // gone.
  makeupPaints.clear();
  state.facePaitnSkin = look.skinDict.GetOr(Part::FacePaint);
  // Must be set before the lips are prepared below, because CreatePaints takes the lips' skin from
  // here and not from the row.
  state.lipstickSkin = look.skinDict.GetOr(Part::Mouth);
  const std::string localDir = MakeupFolder(CharacterData::currentId);
  for (const auto& [part, value] : look.makeupDict) {
    // The lips are left to the call after the loop, which prepares them whether or not the look
    // has an entry for them.
    if (part == Part::Mouth || value.empty()) continue;
    if (part == Part::Eyeshadow) {
      Prepare(FreshRow(Cate::Eyeshadow, kEyeshadowSkin), localDir, true);
    } else if (part == Part::Blush) {
      Prepare(FreshRow(Cate::Blush, kBlushSkin), localDir, true);
    } else {
      // Saved data is not trusted: a skin that no row offers any longer is left out.
      for (const MakeupPanelConfigModel& row : ConfigManager::GetConfigModels<MakeupPanelConfigModel>()) {
        // Only the skin is compared. The category of the first row that matches then decides which
        // layers Prepare builds.
        if (row.Skin != value) continue;
        Prepare(row, localDir, true);
        break;
      }
    }
  }
  // The lips get a layer in any case. Their saved file is read only when the look has a Mouth
  // entry; otherwise they start from the tinted picture.
  Prepare(FreshRow(Cate::Lipstick, ""), localDir, look.makeupDict.contains(Part::Mouth));
  isHalloween = false;
  if (look.Wears(Part::MakeupSuit)) OnSuitSelected(look.skinDict.GetOr(Part::MakeupSuit));
}

void UIMakeup::OnDele() {
  UIMakeupData::isPaint = true;
  StopSound(audioId);
  // The borrowed pointers go first, before the layers they point to are dropped.
  makeupPaints.clear();
  currentToolItem = nullptr;
  CharacterMakeupData::Instance().Destroy();
  Base::OnDele();
}

void UIMakeup::Update() {
  Base::Update();
  // The idle count runs only for a tool that is in view and not in use.
  if (currentToolItem && currentToolItem->view().ActiveSelf() && !isPainting) currentToolItem->DoTick(Time::Delta());
}

std::string UIMakeup::MakeupFolder(int id) { return fmt::format("makeup/{}", id); }

std::vector<const MakeupPanelConfigModel*> UIMakeup::RowsOf(Cate cate) {
  std::vector<const MakeupPanelConfigModel*> rows;
  for (const MakeupPanelConfigModel& row : ConfigManager::GetConfigModels<MakeupPanelConfigModel>()) {
    // These are pointers to the config's rows, not copies. shownRows and currentConfigs hold on to
    // them, so the rows must stay where they are for as long as the panel is open.
    if (row.CateType == cate && row.Pid == 0) rows.push_back(&row);
  }
  return rows;
}

// The layers

void UIMakeup::Prepare(const MakeupPanelConfigModel& row, const std::string& localDir, bool checkLocal) {
  // Leaves makeupPaints pointing at the layers of the row's part: those in `state` if they still
  // fit, else new ones from CreatePaints, which `state` then owns. Face paint and costumes have no
  // layers, so for them nothing changes.
  CharacterMakeupData& state = CharacterMakeupData::Instance();
  const auto reuse = [this](std::span<const CharacterMakeupData::Paint> paints) {
    makeupPaints.clear();
    // The cast holds only while the paints in `state` are UIMakeupPaint objects, as those stored
    // below are.
    for (const auto& paint : paints) makeupPaints.push_back(static_cast<UIMakeupPaint*>(paint.get()));
  };
  switch (row.CateType) {
    case Cate::Eyebrow:
      // Choosing the brow already worn goes on with its paint. Another skin has other pictures, so
      // it gets new layers, and the old ones are replaced.
      if (!state.eyebrowPaints.empty() && row.Skin == state.eyebrowSkin) return reuse(state.eyebrowPaints);
      break;
    case Cate::Eyelash:
      if (state.eyelashPaint && row.Skin == state.eyelashSkin) return reuse(std::span(&state.eyelashPaint, 1));
      break;
    case Cate::Eyeshadow:
      // No skin is compared here, so a second shade goes on over the paint that is there instead
      // of starting a clean layer. The same holds for blusher and lips.
      if (!state.eyeShadowPaints.empty()) return reuse(state.eyeShadowPaints);
      break;
    case Cate::Blush:
      if (state.blushPaint) return reuse(std::span(&state.blushPaint, 1));
      break;
    case Cate::Lipstick:
      if (state.lipstickPaint) return reuse(std::span(&state.lipstickPaint, 1));
      break;
    default:
      return;
  }
  Skin copied;
  std::vector<std::unique_ptr<UIMakeupPaint>> made = CreatePaints(row, copied, localDir, checkLocal);
  makeupPaints.clear();
  // Collected before ownership moves to `state`. Moving a unique_ptr leaves its object in place,
  // so the address of a layer kept there does not change.
  for (const auto& paint : made) makeupPaints.push_back(paint.get());
  // A skin that gives no layer leaves the part as it was, rather than an empty one.
  if (made.empty()) return;
  std::vector<CharacterMakeupData::Paint> owned(std::make_move_iterator(made.begin()),
                                                std::make_move_iterator(made.end()));
  switch (row.CateType) {
    case Cate::Eyebrow:
      state.eyebrowPaints = std::move(owned);
      state.eyebrowSkin = row.Skin;
      break;
    case Cate::Eyelash:
      state.eyelashPaint = std::move(owned.front());
      state.eyelashSkin = row.Skin;
      break;
    case Cate::Eyeshadow:
      state.eyeShadowPaints = std::move(owned);
      state.eyeshadowSkin = kEyeshadowSkin;
      break;
    case Cate::Blush:
      state.blushPaint = std::move(owned.front());
      state.blushSkin = kBlushSkin;
      break;
    default:
      state.lipstickPaint = std::move(owned.front());
      break;
  }
  // Added even while a costume is worn; only the showing waits until the costume is off.
  forMakeup.Add(copied);
  if (!isHalloween) ShowSkin(forMakeup);
}

std::vector<std::unique_ptr<UIMakeupPaint>> UIMakeup::CreatePaints(const MakeupPanelConfigModel& row, Skin& copiedSkin,
                                                                   const std::string& localFileDir, bool checkLocal) {
  const bool isLips = row.CateType == Cate::Lipstick;
  // Lipstick is painted on the mouth the look wears, whatever skin the row names, which is why
  // LoadSaved can pass a row with an empty one.
  const std::string skinName = isLips ? CharacterMakeupData::Instance().lipstickSkin : row.Skin;
  std::vector<std::unique_ptr<UIMakeupPaint>> paints;
  const Skin* found = Preview().Data().FindSkin(skinName);
  if (!found) {
    Log::Warning("Skin {} Not Found", skinName);
    return paints;
  }
  copiedSkin = Skin("copy" + skinName);
  // The copy starts with every entry of the skin. Those that get a layer are replaced further
  // down, and the ones skipped by the loop stay as the rig draws them.
  copiedSkin.Add(*found);
  for (const Skin::Entry& entry : found->Entries()) {
    if (isLips && !entry.key.ends_with("_2")) continue;
    // A bending picture keeps its own look: the layers map the finger onto rigid ones only.
    if (!entry.attachment || !entry.attachment->sprite || entry.attachment->mesh) continue;
    const Attachment& plain = *entry.attachment;
    const Pixels picture = plain.sprite->Read();
    if (picture.width == 0 || picture.height == 0) continue;
    // Powders may go a little beyond the rig's own cheeks and lids; the rest keeps to its picture.
    const bool isPowder = row.CateType == Cate::Eyeshadow || row.CateType == Cate::Blush;
    const int spread = isPowder ? kPowderSpread : 0;
    // With a spread of 22, a powder picture of 100 by 60 gives a mask of 144 by 104. The clean
    // start is made from the mask's size and not the picture's, since a layer needs both to be
    // equal.
    Pixels mask = isPowder ? Spread(picture, spread) : picture;
    // Brows and lashes start as drawn, the lips in their usual rose, and powders clean.
    Pixels start = isLips     ? Tinted(picture, CharacterDefaultData::lipColor)
                   : isPowder ? Pixels(mask.width, mask.height)
                              : picture;
    // Only LoadSaved names a folder. A row taken up by the finger passes an empty one, so its new
    // layer starts from the picture and not from the paint saved last.
    if (checkLocal && !localFileDir.empty()) {
      start = LoadLayerStart(fmt::format("{}/{}.png", localFileDir, plain.name), std::move(start));
    }
    const std::shared_ptr<Attachment> shown = plain.Copy();
    // Read here because the mask is moved away in the next statement.
    const Vec2 pixels(mask.width, mask.height);
    // The layer is made without its mapping. That depends on the frame of the painted sprite,
    // which in turn needs the layer's texture, so SetSpace supplies it two steps later.
    auto paint = std::make_unique<UIMakeupPaint>(plain.name, std::move(mask), std::move(start), nullptr, brush);
    shown->sprite = CharacterMakeDataBinder::PaintedSprite(*plain.sprite, paint->texture());
    paint->SetSpace(LayerSpace(Preview(), entry.slot, *shown, pixels));
    copiedSkin.Set(entry.slot, entry.key, shown);
    paints.push_back(std::move(paint));
  }
  return paints;
}

void UIMakeup::ShowSkin(const Skin& skin) {
  Preview().SetSkin(skin);
  // The slots are reset before the body colour goes on, so that the reset cannot undo it.
  Preview().ResetSlots();
  InitSkinColor();
}

void UIMakeup::InitSkinColor() {
  MakeCharaGeneral::SetBodyColorFunc(Preview(), CharacterMakeupData::Instance().skinColor, false);
}

// Choosing

void UIMakeup::ChangeCate(Cate cate) {
  // A second call for the tab already on show ends here, as when the column reports back the
  // choice made below.
  if (cate == currentType && !shownRows.empty()) return;
  currentType = cate;
  FillList();
  // The column marks the tab and plays its sound; it comes back here, to find the category shown already.
  cates->Require<CategoryColumn>().Select(static_cast<int>(std::ranges::find(kTabs, cate) - std::begin(kTabs)));
}

void UIMakeup::FillList() {
  shownRows = RowsOf(currentType);
  const CharacterMakeupData& state = CharacterMakeupData::Instance();
  // The skin worn in this category, if it is one that rows tell apart by skin. Powders and lips
  // give an empty name, and the list then opens on its first row.
  const std::string chosen = [&] {
    switch (currentType) {
      case Cate::Eyebrow:
        return state.eyebrowSkin;
      case Cate::Eyelash:
        return state.eyelashSkin;
      case Cate::FacePaint:
        return state.facePaitnSkin;
      case Cate::Suit:
        return state.suitSkin;
      default:
        return std::string();
    }
  }();
  const auto dress = [this](Node& view, int index) {
    // hookedViews counts the views that have their handlers. After a list of 8, one of 5 adds none
    // and one of 10 adds two, at indexes 8 and 9. This relies on Fill dressing views in ascending
    // order, as a skipped index would never be hooked. The handlers keep the index and look its
    // row up in shownRows when they run.
    if (index >= hookedViews) {
      HookView(view, index);
      hookedViews = index + 1;
    }
    auto& icon = view.Child("icon").Require<Image>();
    icon.sprite = shownRows[index]->LoadIcon();
    icon.color = Color::White();
    view.Child("selected").SetActive(false);
  };
  // Looked up with find, because operator[] would add an entry of 0 for a category that was never
  // scrolled.
  const auto found = ScrollPositions().find(currentType);
  list->Require<ItemList>().Fill(static_cast<int>(shownRows.size()), dress,
                                 found == ScrollPositions().end() ? 1 : found->second);
  if (shownRows.empty()) return;
  const auto at = std::ranges::find(shownRows, chosen, &MakeupPanelConfigModel::Skin);
  const int index = chosen.empty() || at == shownRows.end() ? 0 : static_cast<int>(at - shownRows.begin());
  MarkItem(index);
  // Passed as a click, so the row merely waits for a stroke. Marking the skin worn now matters:
  // that stroke then finds its layers in Prepare and keeps the paint.
  OnPatternSelected(*shownRows[index], ScreenOf(View(index), Vec3(0)), true);
  // Comes after OnPatternSelected, so that when there are colours to show, the opening one takes
  // the place of the row's own. The strip follows the first row, whichever is marked.
  ShowColors(*shownRows.front());
}

void UIMakeup::ShowColors(const MakeupPanelConfigModel& first) {
  shownColors.clear();
  for (const MakeupPanelColorConfig& each : first.Colors) shownColors.push_back(each.GetRealColor());
  SlideColors(!shownColors.empty());
  for (int index = 0; index < colors->ChildCount(); ++index) {
    Node& swatch = colors->Child(index);
    swatch.SetActive(index < std::ssize(shownColors));
    if (index < std::ssize(shownColors)) swatch.Child("fill").Require<Image>().color = shownColors[index];
  }
  // The sixth colour is the one a category opens with.
  constexpr int kOpeningColor = 5;
  // With 8 colours this is index 5; with 3 it is min(5, 2) = 2, the last one.
  if (!shownColors.empty()) TapColor(std::min(kOpeningColor, static_cast<int>(shownColors.size()) - 1));
}

// The strip slides out from behind the tray, and back behind it, rather than blinking.
void UIMakeup::SlideColors(bool shown) {
  if (shown == colorsShown) return;
  colorsShown = shown;
  // A slide back still under way would otherwise reach its end and switch off the strip that has
  // just come out.
  colorSlide.Kill();
  // Tucked away, the strip is not drawn at all.
  if (shown) colors->SetActive(true);
  colorSlide = Tweens::LocalMoveX(*colors, shown ? kColorsShownX : kColorsHiddenX, kColorsSlideSeconds);
  if (!shown) colorSlide.OnComplete(colors.get(), [this] { colors->SetActive(false); });
}

void UIMakeup::MarkItem(int index) {
  const std::vector<Ref<Node>> views = list->Require<ItemList>().Shown();
  for (int each = 0; each < std::ssize(views); ++each) views[each]->Child("selected").SetActive(each == index);
}

void UIMakeup::TapItem(int index) {
  if (index < 0 || index >= std::ssize(shownRows)) return;
  PlaySound(SoundType::makeup_item);
  MarkItem(index);
  const MakeupPanelConfigModel& row = *shownRows[index];
  OnPatternSelected(row, ScreenOf(View(index), Vec3(0)), true);
  // A sticker or a costume goes on at a tap.
  if (currentType == Cate::FacePaint) OnFacePaintSelected(row.Skin);
  if (currentType == Cate::Suit) OnSuitSelected(row.Skin);
}

void UIMakeup::TapColor(int index) {
  if (index < 0 || index >= std::ssize(shownColors)) return;
  PlaySound(SoundType::makeup_color);
  OnColorSelected(shownColors[index]);
  for (int each = 0; each < colors->ChildCount(); ++each) {
    colors->Child(each).Child("selected").SetActive(each == index);
  }
}

void UIMakeup::OnColorSelected(Color color) {
  // Every layer is given this same brush, so one assignment changes the colour for all of them;
  // paint already on a layer stays as it is.
  brush->color = color;
  if (currentToolItem) currentToolItem->SetColor(color);
  for (const Ref<Node>& view : list->Require<ItemList>().Shown()) view->Child("icon").Require<Image>().color = color;
}

void UIMakeup::OnPatternSelected(const MakeupPanelConfigModel& row, Vec2 screenPos, bool isClick) {
  // A tap and a pull both come through here. A tap sends the tool to its resting place and leaves
  // the row waiting; a pull prepares the layers at once and leaves the tool under the finger.
  if (currentToolItem) currentToolItem->view().SetActive(false);
  currentToolItem = toolOf.at(row.CateType).get();
  Node& view = currentToolItem->view();
  const ToolInfo& info = InfoOf(row.CateType);
  if (row.CateType == Cate::FacePaint || row.CateType == Cate::Suit || row.CateType == Cate::Lipstick) {
    if (const SpritePtr picture = row.LoadIcon()) view.Require<Image>().sprite = picture;
  }
  Preview().Loop(info.animation);
  // A sticker or costume paints nothing. The skin is noted for DoStopTool, which puts it on if it
  // is let go on the face, and its picture shows only while it is pulled.
  if (row.CateType == Cate::FacePaint || row.CateType == Cate::Suit) {
    (row.CateType == Cate::FacePaint ? facePaintSkin : suitSkin) = row.Skin;
    view.SetActive(!isClick);
    ShowTool(screenPos);
    return;
  }
  if (info.takesRowColor && !row.Color.empty()) OnColorSelected(row.GetColor());
  currentToolItem->SetColor(brush->color);
  currentToolItem->StartTick();
  // How far the tip lies from the tool's origin on the screen, measured after StartTick has
  // straightened the tool, since a shake would tilt the tip. With an offset of (10, 178), a finger
  // at (300, 400) paints at (310, 578).
  currentToolOffset = ScreenOf(view, info.tip) - ScreenOf(view, Vec3(0));
  view.SetActive(true);
  ShowTool(screenPos);
  if (isClick) {
    Tweens::LocalMove(view, toolInitPos.at(std::string(info.view)), kToolHomeSeconds);
    // Nothing on the face changes yet. OnBeginPaint takes the row from here at the next stroke, so
    // looking through the list leaves the present make-up alone.
    currentConfigs[row.CateType] = &row;
    return;
  }
  startPaintStamp = static_cast<float>(Time::Now());
  // This row is prepared right here, so a row tapped earlier in the same category must not replace
  // it at the next stroke.
  currentConfigs.erase(row.CateType);
  // Comes before Prepare, which does not show its new layers while a costume is on.
  RemoveSuit();
  Prepare(row, "", true);
  currentToolItem->BeginDrag();
}

Vec2 UIMakeup::ScreenOf(const Node& node, Vec3 local) const {
  const Ref<Camera> ui = SceneProperty::uiCam() ? SceneProperty::uiCam() : Camera::Main();
  return ui->WorldToScreen(Vec2(node.ToWorld(local)));
}

// Gives a point in the space of the `tools` node, whose children the tools are, so it can be set
// as their local position directly.
Vec2 UIMakeup::PanelPoint(Vec2 screenPos) const { return tools->GetOrAdd<Widget>().ScreenToLocal(screenPos); }

void UIMakeup::ShowTool(Vec2 screenPos) {
  if (currentToolItem) currentToolItem->view().SetLocalPosition(Vec3(PanelPoint(screenPos), 0));
}

// Painting

void UIMakeup::OnBeginPaint(const PointerEvent& event) {
  // Before anything is chosen there is no tool to paint with, and a drag does nothing.
  if (IsSticker() || !currentToolItem || IsLeaving()) return;
  isPainting = true;
  startPaintStamp = static_cast<float>(Time::Now());
  audioId = PlaySound(SoundType::makeup_paint, true);
  currentToolItem->BeginDrag();
  // The first stroke after a tap or a change of tab gets its layers here; until then makeupPaints
  // may still hold those of another part. The row is then erased, so later strokes go on with the
  // same layers.
  if (const auto waiting = currentConfigs.find(currentType); waiting != currentConfigs.end()) {
    RemoveSuit();
    Prepare(*waiting->second, "", true);
    currentConfigs.erase(waiting);
  }
  currentToolItem->view().SetActive(true);
  // The eyes open again after each stroke, so eye shadow has to shut them for the next. The name
  // is checked first so that a loop already running is not started over.
  const bool shut = Preview().CurrentName() == kEyesShut;
  if (currentType == Cate::Eyeshadow && !shut) Preview().Loop(kEyesShut);
  if (currentType != Cate::Eyeshadow && shut) Preview().Loop(kIdle);
  DoMoveTool(event.position);
}

void UIMakeup::OnPaint(const PointerEvent& event) {
  if (isPainting) DoMoveTool(event.position);
}

void UIMakeup::OnEndPaint(const PointerEvent&) {
  // A drag that OnBeginPaint turned away also ends here, with no sound or stroke to stop.
  if (!isPainting) return;
  isPainting = false;
  StopSound(audioId);
  DoStopTool();
}

void UIMakeup::DoMoveTool(Vec2 screenPos) {
  // Done before the check below, so a sticker follows the finger too although it paints nothing.
  ShowTool(screenPos);
  if (IsSticker()) return;
  const Vec2 tip = screenPos + currentToolOffset;
  dot->SetLocalPosition(Vec3(PanelPoint(tip), 0));
  const Vec2 onPreview(ScreenToPreview(tip));
  for (UIMakeupPaint* paint : makeupPaints) paint->HandleMove(onPreview);
}

void UIMakeup::DoStopTool() {
  if (!currentToolItem) return;
  Node& view = currentToolItem->view();
  view.SetActive(false);
  // The finger has lifted: the next drag starts a stroke of its own, and is not joined to this one.
  for (UIMakeupPaint* paint : makeupPaints) paint->EndStroke();
  // The view is hidden by now, but its local position still tells where it was let go.
  if (currentType == Cate::FacePaint && IsOnFace(view)) OnFacePaintSelected(facePaintSkin);
  if (currentType == Cate::Suit && IsOnFace(view)) OnSuitSelected(suitSkin);
  if (IsSticker()) return;
  PlayIdle();
}

void UIMakeup::PlayIdle() {
  // The time runs from the start of the drag, whether or not the finger moved. A long stroke earns
  // one of two reactions at even odds, with the idle loop queued behind it; a short one goes
  // straight back to idle.
  if (Time::Now() - startPaintStamp > kPaintedAnimSeconds) {
    Preview().Play(Random::Chance(0.5f) ? "huazhuang/kaixin" : "huazhuang/shuiwangwangyan");
    Preview().Queue(kIdle, true);
  } else {
    Preview().Loop(kIdle);
  }
}

// Let go within reach of the middle of her face, a sticker or a costume goes on.
bool UIMakeup::IsOnFace(const Node& tool) const {
  // A square and not a circle: each axis is tested on its own. The two local positions are
  // compared as they are, which needs `head` and the tools to be placed from the same origin at
  // the same scale.
  const Vec3 face = head->LocalPosition(), at = tool.LocalPosition();
  return std::abs(at.x - face.x) < kDropReach && std::abs(at.y - face.y) < kDropReach;
}

void UIMakeup::OnItemDrag(int index, const PointerEvent& event) {
  if (index >= std::ssize(shownRows) || IsLeaving()) return;
  // Only the first move of a pull chooses the item; the later ones just carry the tool along. A
  // pulledItem of -1 means that none is out.
  if (pulledItem != index) {
    pulledItem = index;
    PlaySound(SoundType::makeup_item);
    MarkItem(index);
    OnPatternSelected(*shownRows[index], event.position, false);
    isPainting = !IsSticker();
  }
  DoMoveTool(event.position);
}

void UIMakeup::OnItemEndDrag(int) {
  if (pulledItem < 0) return;
  pulledItem = -1;
  isPainting = false;
  DoStopTool();
}

// Face paint, costumes and the remover

void UIMakeup::OnFacePaintSelected(const std::string& skin) {
  CharacterMakeupData& state = CharacterMakeupData::Instance();
  // Comes before the check for the same skin, so tapping the sticker already worn still takes a
  // costume off and shows it.
  RemoveSuit();
  if (skin == state.facePaitnSkin) return;
  // The old paint comes off first, so that none of it stays on the face unsaved.
  if (const Skin* old = Preview().Data().FindSkin(state.facePaitnSkin)) {
    for (const Skin::Entry& entry : old->Entries()) forMakeup.Remove(entry.slot, entry.key);
  }
  if (const Skin* added = Preview().Data().FindSkin(skin)) forMakeup.Add(*added);
  // The remover passes an empty skin. The name kept here is then empty too, which Save reads as no
  // face paint.
  state.facePaitnSkin = skin;
  ShowSkin(forMakeup);
}

void UIMakeup::OnSuitSelected(const std::string& skin) {
  CharacterMakeupData& state = CharacterMakeupData::Instance();
  if (skin == state.suitSkin) return;
  state.suitSkin = skin;
  // An empty skin takes the costume off, and forMakeup comes back with all its paint.
  isHalloween = !skin.empty();
  if (!isHalloween) return ShowSkin(forMakeup);
  // Built from a few parts of the look and the costume, without the painted layers. forMakeup is
  // not touched. Names that are empty or not found are passed over.
  Skin halloween("forHalloween");
  const CharacterMakeData& look = EditCopy();
  for (const std::string& name :
       {std::string("fuse"), std::string(kTowelHair), std::string(kPlainTop), look.skinDict.GetOr(Part::Nose),
        look.skinDict.GetOr(Part::Ears), look.skinDict.GetOr(Part::Tail), skin}) {
    if (const Skin* found = name.empty() ? nullptr : Preview().Data().FindSkin(name)) halloween.Add(*found);
  }
  ShowSkin(halloween);
}

void UIMakeup::RemoveSuit() {
  if (!isHalloween) return;
  // Without this, OnSuitSelected would take the same costume for one still worn and refuse to put
  // it on again.
  CharacterMakeupData::Instance().suitSkin.clear();
  isHalloween = false;
  ShowSkin(forMakeup);
}

void UIMakeup::OnRemoverBeginDrag(const PointerEvent& event) {
  if (currentToolItem) currentToolItem->view().SetActive(false);
  UIMakeupData::isPaint = false;
  PlaySound(SoundType::makeup_remover);
  remover->Child("sponge").SetActive(false);
  // The point where the finger came down is wiped as well, before any further move.
  OnRemoverDrag(event);
}

void UIMakeup::OnRemoverDrag(const PointerEvent& event) {
  Node& moving = tools->Child("t_remover");
  moving.SetActive(true);
  const Vec2 at = PanelPoint(event.position);
  moving.SetLocalPosition(Vec3(at, 0));
  // The sponge wipes under the finger itself, in every part at once.
  CharacterMakeupData::Instance().HandleMove(Vec2(ScreenToPreview(event.position)));
  // Straight-line distance in the panel's pixels. At (200, 200) from the middle it is about 283
  // and the sticker and costume come off; at (300, 200) it is about 361 and only the wiping
  // happens.
  if (glm::length(at - Vec2(head->LocalPosition())) >= kRemoverReach) return;
  if (!CharacterMakeupData::Instance().facePaitnSkin.empty()) OnFacePaintSelected("");
  if (!CharacterMakeupData::Instance().suitSkin.empty()) OnSuitSelected("");
}

void UIMakeup::OnRemoverEndDrag(const PointerEvent&) {
  UIMakeupData::isPaint = true;
  CharacterMakeupData::Instance().EndStroke();
  tools->Child("t_remover").SetActive(false);
  remover->Child("sponge").SetActive(true);
  MyFlurry::LogEvent("美妆页面卸妆按钮的点击次数");
}

// Saving

void UIMakeup::Save(CharacterMakeData& look) {
  // In `look` this changes only makeupDict and the entries for face paint and costume, so the hair
  // strands that TakeEditCopy emptied are not emptied there by it.
  CharacterMakeupData& state = CharacterMakeupData::Instance();
  const std::string folder = MakeupFolder(CharacterData::currentId);
  // Filled again from the parts that have a layer now, so a part without one leaves no old entry
  // behind.
  look.makeupDict.clear();
  // The answer tells whether the part has a layer at all: a null one writes no file and gets no
  // entry.
  const auto save = [&](const CharacterMakeupData::Paint& paint) {
    if (paint) paint->SaveTo(folder);
    return static_cast<bool>(paint);
  };
  if (!state.eyebrowPaints.empty()) {
    std::ranges::for_each(state.eyebrowPaints, save);
    look.makeupDict[Part::Eyebrow] = state.eyebrowSkin;
  }
  if (save(state.eyelashPaint)) look.makeupDict[Part::Eyelash] = state.eyelashSkin;
  if (!state.eyeShadowPaints.empty()) {
    std::ranges::for_each(state.eyeShadowPaints, save);
    look.makeupDict[Part::Eyeshadow] = state.eyeshadowSkin;
  }
  // The value is the mouth's own skin, but LoadSaved looks only at whether the entry exists.
  if (save(state.lipstickPaint)) look.makeupDict[Part::Mouth] = look.skinDict.GetOr(Part::Mouth);
  if (save(state.blushPaint)) look.makeupDict[Part::Blush] = state.blushSkin;
  if (state.facePaitnSkin.empty()) {
    look.skinDict.erase(Part::FacePaint);
  } else {
    look.skinDict[Part::FacePaint] = state.facePaitnSkin;
  }
  // The layers above are saved even under a costume, so the make-up is still there when the
  // costume is taken off after loading.
  if (isHalloween) {
    look.skinDict[Part::MakeupSuit] = state.suitSkin;
  } else {
    look.skinDict.erase(Part::MakeupSuit);
  }
}

}  // namespace tt
