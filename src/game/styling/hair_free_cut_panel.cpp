/*
 * Connects the free-cut panel's trays, book and touch area to the HairRoot that works on the
 * strands. InitAll wires the widgets and adds the HairRoot to the preview's hair node; OnEditCopy,
 * OnPreviewReady and Save then hand it the stages of an edit. Touches reach it through Down, Drag
 * and Up, gated by fingerDown, while curCid tells which tray is shown, with -1 for none.
 */
#include "game/styling/hair_free_cut_panel.h"

#include "engine/device/services.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_rect.h"
#include "game/characters/character_data.h"
#include "game/characters/character_make_data_binder.h"
#include "game/core/audio/sound.h"
#include "game/core/enums/sound_type.h"
#include "game/services/analytics.h"
#include "game/services/native_utils.h"
#include "game/styling/free_cut_categories.h"
#include "game/styling/hair_book.h"
#include "game/styling/hair_root.h"
#include "game/touch/scene_property.h"

namespace tt {

DEFINE_TYPE(UIHairFreeCut);

namespace {

/// The trays' names in the analytics, in order.
constexpr std::array<std::string_view, 4> kCateEvents{"吹风", "剪发", "烫发", "染发"};

}  // namespace

void UIHairFreeCut::InitAll() {
  Base::InitAll();
  leftContent = node().Child("left/content");
  Node& buttons = node().Child("left/btns");
  // The index k ties a button to its name in kCateEvents, its entry in cates and its child of
  // leftContent, so all four must keep the same order. A fifth button would make at() throw when
  // tapped.
  for (int k = 0; k < buttons.ChildCount(); ++k) {
    buttons.Child(k).Require<Button>().onClick.Add(this, [this, k] {
      MyFlurry::LogEvent(fmt::format("自由美发{}分类按钮的点击次数", kCateEvents.at(k)));
      PlaySound(SoundType::dressup_cate);
      ChangeCate(k);
    });
  }
  cates = node().Child("right").GetAllBelow<UIHairFreeCutCateItem>(Search::All);
  for (const Ref<UIHairFreeCutCateItem>& cate : cates) cate->SetUp();
  for (int k = 0; k < leftContent->ChildCount(); ++k) leftContent->Child(k).SetActive(false);
  book = node().Child("book").Require<HairBook>();
  book->SetUp();
  book->node().SetActive(false);
  node().Child("left/btnBook").Require<Button>().onClick.Add(this, [this] {
    PlayClickSound();
    MyFlurry::LogEvent("自由美发发型书的点击次数");
    book->Show(true);
  });
  PointerTrigger& touch = node().Child("touch").GetOrAdd<PointerTrigger>();
  touch.onDown.Add(this, &UIHairFreeCut::Down);
  touch.onBeginDrag.Add(this, &UIHairFreeCut::Drag);
  touch.onDrag.Add(this, &UIHairFreeCut::Drag);
  touch.onUp.Add(this, &UIHairFreeCut::Up);
  SetUpRoot();
}

// The engine sits on the preview's free-cut hair, with its effects beside the strands and its wind and trail over
// the panel.
void UIHairFreeCut::SetUpRoot() {
  Node& hair = Preview().node().Child("headfollow/hair");
  hairRoot = hair.Add<HairRoot>();
  hairRoot->cam = PreviewCamera();
  hairRoot->screenToHair = [this](Vec2 screenPoint) { return Vec2(ScreenToPreview(screenPoint)); };
  const Ref<Canvas> canvas = node().GetAbove<Canvas>();
  hairRoot->uiCam = canvas ? canvas->ViewCamera() : nullptr;
  hairRoot->anim = Preview();
  // The wind, the trail and the grow effect may be absent and are checked before they are hidden
  // below. The particle systems and the bubble are fetched with Require, so the effects template
  // has to contain them.
  hairRoot->wind = node().Find("wind");
  hairRoot->trail = node().Find("trail");
  Node& made = Instantiate(effects, hair);
  made.SetName("effects");
  hairRoot->growEffect = made.Find("grow");
  hairRoot->cutEffect = made.Child("cut").Require<ParticleSystem>();
  hairRoot->bigBubbleEffect = made.Child("bigBubble").Require<ParticleSystem>();
  hairRoot->colorEffect = made.Child("color").Require<ParticleSystem>();
  hairRoot->bubble = made.Child("bubble").Require<SpriteRenderer>().sprite;
  for (const Ref<Node>& effect : {hairRoot->wind, hairRoot->trail, hairRoot->growEffect})
    if (effect) effect->SetActive(false);
  hairRoot->SetUp();
}

HairRoot& UIHairFreeCut::Root() const { return *hairRoot; }

HairBook& UIHairFreeCut::Book() const { return *book; }

void UIHairFreeCut::OnShow(const Args& args) {
  Base::OnShow(args);
  // Worked out at each opening, because the panel is kept in between: opening it without the
  // argument hides both buttons again.
  const bool exporting = !args.empty() && args.GetOr<std::string>(0, {}) == kExport;
  node().Child("save").SetActive(exporting);
  book->node().Child("savePictures").SetActive(exporting);
}

void UIHairFreeCut::Export() {
  if (Device::CopyToClipboard(hairRoot->GetSaveData())) LumoUtils::ShowToast("已复制", false);
}

void UIHairFreeCut::SaveStylePictures() {
  // The panel's camera only measures; the main one draws the panels.
  const Ref<Camera> ui = SceneProperty::uiCam(), main = SceneProperty::MainCam();
  if (!ui || !main) return;
  for (const Ref<HairSample>& sample : book->node().GetAllBelow<HairSample>()) {
    const Rect area = sample->node().Require<UiRect>().WorldArea();
    // A camera of its own, standing where the panel's camera would see the style, so that the picture has its size.
    Node& eye = Node::Create("stylePicture", {}, false);
    eye.SetPosition({area.Center(), ui->node().Position().z});
    Camera& camera = eye.Add<Camera>();
    // The size is half the height the camera sees, so a style 3 units high gets 1.5 and fills the
    // picture from top to bottom.
    camera.size = area.Height() / 2;
    camera.layerMask = main->layerMask;
    camera.background = Color(0, 0, 0, 0);
    camera.target = Texture::CreateTarget(kStylePicturePixels, kStylePicturePixels);
    camera.Render();
    // The sample takes the target before the temporary camera goes, since Save runs as a routine
    // and may outlast this step of the loop.
    sample->rt = camera.target;
    eye.Destroy();
    StartRoutine(sample->Save(0, HairSample::PathOf(sample->id)));
  }
}

// Changes a clone, so the saved character keeps her ready-made skins until Save. With those skins
// gone and the flag set, the copy stands for freely cut hair whatever she wore before.
CharacterMakeData UIHairFreeCut::TakeEditCopy(const CharacterMakeData& saved) const {
  CharacterMakeData copy = saved.Clone4Hair();
  copy.skinDict.erase(CharacterPartType::FrontHair);
  copy.skinDict.erase(CharacterPartType::BackHair);
  copy.isFreecut = true;
  return copy;
}

void UIHairFreeCut::OnEditCopy() {
  strandsLook = EditCopy();
  hairRoot->UpdateData();
  // Asks the saved data, because TakeEditCopy sets isFreecut on the edit copy in any case.
  if (!CharacterData::currentData().makeData.isFreecut) book->Show(false);
}

void UIHairFreeCut::OnPreviewReady() {
  // The frame has just put the saved strands on; the tools' own filling of the head must win.
  hairRoot->FillFromCurrent();
  ChangeCate(0);
}

void UIHairFreeCut::Save(CharacterMakeData& saved) { hairRoot->Save(saved); }

void UIHairFreeCut::ChangeCate(int index) {
  if (index == curCid || index < 0 || index >= std::ssize(cates)) return;
  if (curCid >= 0) {
    cates[curCid]->Hide();
    leftContent->Child(curCid).SetActive(false);
  }
  // Set before OnCateChanged is raised, so a listener that asks CurrentCate gets the new tray.
  // Going from 0 to 2 hides tray 0, raises the event, then shows tray 2.
  curCid = index;
  leftContent->Child(index).SetActive(true);
  UIHairFreeCutData::OnCateChanged()();
  cates[index]->Show();
}

void UIHairFreeCut::OnHide() {
  Base::OnHide();
  // A finger still down when the panel closes is lifted here, so that its stroke ends. A late Up
  // then finds fingerDown false and does nothing.
  if (fingerDown) hairRoot->TouchUp();
  fingerDown = false;
  if (curCid >= 0) {
    cates[curCid]->Hide();
    leftContent->Child(curCid).SetActive(false);
  }
  // With curCid left at 0, ChangeCate(0) at the next opening would return at once and the first
  // tray would stay hidden.
  curCid = -1;
}

// The finger on her head

void UIHairFreeCut::Down(const PointerEvent& event) {
  // A press while the panel is leaving is dropped whole, since Drag and Up do nothing unless Down
  // has set fingerDown.
  if (IsLeaving()) return;
  fingerDown = true;
  hairRoot->TouchDown(event.position);
}

void UIHairFreeCut::Drag(const PointerEvent& event) {
  if (fingerDown) hairRoot->DragMove(event.position);
}

void UIHairFreeCut::Up(const PointerEvent& /*event*/) {
  if (!fingerDown) return;
  fingerDown = false;
  hairRoot->TouchUp();
}

}  // namespace tt
