/*
 * Runs the collection panel: a book whose pages turn under the finger, and an endless row of
 * covers from which another book is picked. The panel shows one of the two at a time, opening with
 * a place's book and going to the covers on back. The book builds spreads of two pages, then
 * reveals new pieces step by step and saves them; canTouch and isFlipping hold off input while a
 * reveal or a turn runs. Both halves read the saved records behind EBookData, so the covers are
 * refreshed whenever they are shown.
 */
#include "game/menus/collection_book.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/widget.h"
#include "game/core/audio/sound.h"
#include "game/core/config/place_configs.h"
#include "game/core/dont_destory.h"
#include "game/core/enums/sound_type.h"
#include "game/menus/furniture_book.h"
#include "game/menus/profile.h"
#include "game/services/analytics.h"
#include "game/shell/game_ui.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(EBook);
DEFINE_TYPE(BookSelector);
DEFINE_TYPE(UIFurnitureCollectionPanel);

namespace {

constexpr std::string_view kPageTemplate = "general/menus/bookPage";
constexpr std::string_view kSparkleTemplate = "general/menus/bookSparkle";
/// The covers' signs, one named after each book's place.
constexpr std::string_view kCoverSigns = "general/menus/book/";
/// From the spine to the middle of a page.
constexpr float kPageOffset = 392;
constexpr Vec2 kPictureSize{560, 520};
constexpr float kSeamWidth = 6;
/// What a piece not found yet shows of the picture: its shape, faintly.
constexpr Color kHiddenTint{0.42f, 0.36f, 0.62f, 0.4f};
constexpr Color kSeamColor{1, 1, 1, 0.9f};
/// What the owned mark and the medal play as they come.
constexpr std::string_view kMarkAnimation = "moren";
constexpr float kArrowPulse = 1.15f, kArrowPulseSeconds = 0.8f, kNextArrowDelay = 0.2f;
constexpr float kBackHopX = -100, kBackHopSeconds = 0.3f;

/// Columns and rows of a picture cut into so many pieces.
Vec2 GridOf(int pieces) { return pieces >= 6 ? Vec2(3, 2) : pieces >= 4 ? Vec2(2, 2) : Vec2(2, 1); }

/// A piece's cell, numbered from the top left along the rows.
Vec2 CellCentre(int index, Vec2 grid) {
  const Vec2 cell = kPictureSize / grid;
  const int column = index % static_cast<int>(grid.x), row = index / static_cast<int>(grid.x);
  // With four pieces the grid is 2 by 2 and a cell 280 by 260, so index 3 is column 1, row 1, and
  // its centre is (140, -130) from the picture's middle.
  return {-kPictureSize.x / 2 + cell.x * (column + 0.5f), kPictureSize.y / 2 - cell.y * (row + 0.5f)};
}

/// A node of the panel: every one of them has a rectangle from the start.
Node& MakeUiNode(std::string name, Ref<Node> parent) {
  Node& node = Node::Create(std::move(name), parent, false);
  node.Add<UiRect>();
  node.SetActive(true);
  return node;
}

Image& AddImage(Node& node, Vec2 size) {
  // The node must already have its rectangle, as those from MakeUiNode do.
  node.Require<UiRect>().SetSize(size);
  return node.GetOrAdd<Image>();
}

void SetText(Node& parent, std::string_view child, const std::string& text) {
  // A page or cover without this child, or whose child has no label, is passed over quietly.
  if (const Ref<Node> found = parent.FindDeep(child)) {
    if (const Ref<Label> label = found->Get<Label>()) label->SetText(text);
  }
}

Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint) {
  // Without a view camera the screen point is used as a world point. The depth is taken from the
  // node, so that the result lies in its plane.
  const Ref<Camera> camera = GameUI::uiCanvas().ViewCamera();
  const Vec3 world = camera ? camera->ScreenToWorld(screenPoint) : Vec3(screenPoint, 0);
  return Vec2(node.ToLocal({Vec2(world), node.Position().z}));
}

}  // namespace

// ---- the open book

void EBook::FindParts() {
  // Both Start and Show call this, so either may come first; the search is done once.
  if (spreads) return;
  spreads = node().Find("spreads");
  leftCorner = node().Find("leftCorner");
  rightCorner = node().Find("rightCorner");
  prevBtn = node().Find("prevBtn");
  nextBtn = node().Find("nextBtn");
}

void EBook::Start() {
  FindParts();
  prevBtn->Get<Button>()->onClick.Add(this, [this] { DoFlip(-1); });
  nextBtn->Get<Button>()->onClick.Add(this, [this] { DoFlip(1); });
  // The arrows breathe, the second a moment after the first.
  Tweens::Scale(*prevBtn, kArrowPulse, kArrowPulseSeconds).SetLoops(kLoopForever, LoopType::Yoyo);
  Tweens::Scale(*nextBtn, kArrowPulse, kArrowPulseSeconds)
      .SetDelay(kNextArrowDelay)
      .SetLoops(kLoopForever, LoopType::Yoyo);
}

void EBook::Show(RoomNameType place) {
  FindParts();
  node().SetActive(true);
  // The same place keeps its pages and the spread last open. An empty list also leads here, so a
  // place that had no book is looked up again.
  if (place != current || pages.empty()) {
    Clear();
    current = place;
    Build();
  }
  CheckComplete();
}

void EBook::Hide() {
  // Both end in CheckComplete, which would go on revealing pieces and playing sounds in a hidden
  // book.
  slide.Kill();
  revealWait.Kill();
  node().SetActive(false);
}

int EBook::Wrap(int index) const {
  const int count = std::max(1, PageCount());
  // The remainder of a negative number is negative in C++, hence the second step: with 3 spreads,
  // -1 gives -1, then 2, the last spread. The minimum of 1 above avoids dividing by zero when
  // there are no pages.
  return ((index % count) + count) % count;
}

void EBook::Build() {
  EBookData::DoInit();
  bookData = EBookData::GetByScene(current);
  if (!bookData) return;
  const int count = static_cast<int>(bookData->furns.size());
  // Sized before the spreads are made, because BindPage stores each page by its furniture's index.
  furnPages.assign(count, {});
  // Two furnitures share a spread: five of them start spreads at 0, 2 and 4. Furniture n is thus
  // on spread n / 2, which the reveal and tap code rely on.
  for (int first = 0; first < count; first += 2) pages.push_back(MakeSpread(first));
  pageIndex = 0;
  canTouch = pages.size() > 1;
  isFlipping = false;
  const bool turns = count > 2;
  for (const Ref<Node>& arrow : {prevBtn, nextBtn}) arrow->SetActive(turns);
  for (const Ref<Node>& corner : {leftCorner, rightCorner}) corner->SetActive(turns);
  Settle();
}

EBook::Spread EBook::MakeSpread(int first) {
  Spread spread;
  spread.root = MakeUiNode(fmt::format("spread{}", first / 2), spreads);
  const int count = static_cast<int>(bookData->furns.size());
  for (int side = 0; side < 2; ++side) {
    // A hinge on the spine, which a turn folds; its page hangs beside it.
    Node& hinge = MakeUiNode(side == 0 ? "left" : "right", spread.root);
    Node& page = Instantiate(kPageTemplate, hinge);
    // The pages lie on either side of x = 0, so scaling a hinge in x folds its page towards the
    // spine, and OnDrag can measure its angle round the same point.
    page.SetLocalPosition({side == 0 ? -kPageOffset : kPageOffset, 0, 0});
    const int furn = first + side;
    SetText(page, "count", fmt::format("{}/{}", furn + 1, count));
    // With an odd count the last right-hand page has no furniture, and no picture is built on it.
    if (furn < count) BindPage(page, furn);
    (side == 0 ? spread.left : spread.right) = hinge;
  }
  return spread;
}

void EBook::BindPage(Node& page, int furn) {
  const CollectedFurnItemData& item = bookData->furns[furn];
  const CollectedFurnItemBgConfig style = EBookData::GetItemBgCfg(item.cfg.bg);
  if (const Ref<Node> card = page.FindDeep("card")) card->Require<Image>().color = style.color;
  // The template must have "picture" and "owned", which are used without a test, while "card" may
  // be absent.
  Node& picture = *page.FindDeep("picture");
  const SpritePtr art = item.cfg.icon.empty() ? nullptr : Sprite::Load(item.cfg.icon);
  const Vec2 grid = GridOf(item.total);
  const Vec2 cell = kPictureSize / grid;
  // The whole picture, faint until it is complete; a found piece shows its part of it in full over that.
  Image& whole = AddImage(MakeUiNode("whole", picture), kPictureSize);
  whole.sprite = art;
  whole.keepAspect = true;
  whole.raycastTarget = false;
  for (int i = 0; i < item.total; ++i) {
    // Each piece is a window onto the whole picture, which shows its own part of it.
    Node& piece = MakeUiNode(fmt::format("piece{}", i + 1), picture);
    AddImage(piece, cell);
    // The piece's image only gives the mask its shape and is not drawn itself.
    piece.Add<Mask>().showGraphic = false;
    piece.SetLocalPosition({CellCentre(i, grid), 0});
    Node& copy = MakeUiNode("icon", piece);
    Image& image = AddImage(copy, kPictureSize);
    image.sprite = art;
    image.keepAspect = true;
    image.raycastTarget = false;
    // Moves the copy back by as much as its window was moved out, so that it lies exactly over the
    // whole picture: a window at (140, -130) holds its copy at (-140, 130). The copy needs the
    // same size and keepAspect as the whole for this to match.
    copy.SetLocalPosition({-CellCentre(i, grid), 0});
  }
  // The seams between neighbours, until both are found.
  for (int a = 0; a < item.total; ++a) {
    for (int b = a + 1; b < item.total; ++b) {
      // Neighbours are one cell apart along one axis and level on the other. In a 2 by 2 grid,
      // pieces 1 and 2 meet across and 1 and 3 down, while 1 and 4 differ on both axes and get no
      // seam.
      const Vec2 gap = CellCentre(b, grid) - CellCentre(a, grid);
      const bool across = std::abs(gap.y) < 1 && std::abs(std::abs(gap.x) - cell.x) < 1;
      const bool down = std::abs(gap.x) < 1 && std::abs(std::abs(gap.y) - cell.y) < 1;
      if (!across && !down) continue;
      // The name carries both piece numbers, counted from 1, and UpdateView reads them back from
      // it; change the format in both places together.
      Node& seam = MakeUiNode(fmt::format("line{}-{}", a + 1, b + 1), picture);
      Image& line = AddImage(seam, across ? Vec2(kSeamWidth, cell.y) : Vec2(cell.x, kSeamWidth));
      line.color = kSeamColor;
      line.raycastTarget = false;
      seam.SetLocalPosition({(CellCentre(a, grid) + CellCentre(b, grid)) / 2.f, 0});
    }
  }
  // Must be stored before UpdateView, which finds the page through furnPages and returns at once
  // if there is none.
  furnPages[furn] = page;
  UpdateView(furn);
  // A furniture complete from earlier gets its mark here without animation. CheckOwned skips a
  // page whose mark is on, so it is not counted again.
  page.FindDeep("owned")->SetActive(item.saved().complete);
}

void EBook::UpdateView(int furn) {
  const Ref<Node> page = furnPages[furn];
  if (!page) return;
  const CollectedFurnItemData& item = bookData->furns[furn];
  // Pieces fill in order of number, so a count is enough: with 2 of 4 shown, pieces 1 and 2 are in
  // full and 3 and 4 stay faint.
  const int shown = item.pieces();
  Node& picture = *page->FindDeep("picture");
  const bool complete = shown >= item.total;
  picture.Child("whole").Require<Image>().color = complete ? Color::White() : kHiddenTint;
  for (int i = 0; i < item.total; ++i) {
    const Ref<Node> piece = picture.Find(fmt::format("piece{}", i + 1));
    if (!piece) continue;
    piece->Child("icon").Require<Image>().color = i < shown ? Color::White() : kHiddenTint;
    // Only a found piece of a picture not yet whole needs its window: the rest is drawn once, by the whole.
    piece->SetActive(i < shown && !complete);
  }
  for (Node* child : picture.Children()) {
    int a = 0, b = 0;
    // Children with other names do not yield two numbers and are left alone. A seam goes once both
    // its pieces are shown: with 2 shown, 1-2 disappears and 1-3 stays.
    if (std::sscanf(child->Name().c_str(), "line%d-%d", &a, &b) == 2) child->SetActive(!(a <= shown && b <= shown));
  }
}

void EBook::Clear() {
  // The turn and the wait are stopped before the pages go, because their callbacks index into
  // them.
  slide.Kill();
  revealWait.Kill();
  for (const Spread& spread : pages) {
    if (spread.root) spread.root->Destroy();
  }
  pages.clear();
  furnPages.clear();
  bookData = nullptr;
}

// -- revealing

void EBook::CheckComplete() {
  // Show and the end of a turn both come here, so an earlier wait is dropped to keep a single
  // chain of reveals running.
  revealWait.Kill();
  if (!bookData || pages.empty()) return;
  // Step, wait and marks repeat until the open spread has no new piece; only then may pages turn
  // again. Other spreads keep their new pieces until they are turned to.
  if (!RevealStep()) {
    canTouch = pages.size() > 1;
    return;
  }
  canTouch = false;
  revealWait = Tweens::After(*this, kRevealSeconds, [this] {
    const int first = pageIndex * 2;
    // Marks come after the wait, so the last piece has its sparkle before the furniture is
    // declared owned.
    for (int furn : {first, first + 1}) CheckOwned(furn, true);
    CheckComplete();
  });
}

bool EBook::RevealStep() {
  bool revealed = false;
  const int first = pageIndex * 2;
  for (int furn : {first, first + 1}) {
    if (furn >= static_cast<int>(bookData->furns.size())) continue;
    SavedCollectFurnitureData& saved = bookData->furns[furn].saved();
    if (saved.newPieces < 1) continue;
    saved.DoShow();
    revealed = true;
    // Comes after DoShow, so that the view is drawn from the changed record.
    UpdateView(furn);
    // Read after DoShow, the collected count is the number of the piece to sparkle. If it
    // completed the picture, UpdateView has switched its window off, but the window's position
    // still serves.
    if (const Ref<Node> piece = furnPages[furn]->FindDeep(fmt::format("piece{}", saved.collected))) {
      Sparkle(piece->Position());
    }
  }
  // One sound and one save serve the whole step, even when both pages showed a piece.
  if (revealed) {
    PlaySound(SoundType::tada);
    bookData->savedData().UpdateAndSave();
  }
  return revealed;
}

void EBook::CheckOwned(int furn, bool animate) {
  if (furn >= static_cast<int>(bookData->furns.size()) || !bookData->furns[furn].saved().complete) return;
  Node& owned = *furnPages[furn]->FindDeep("owned");
  // A visible mark means that this furniture was dealt with, which keeps completedFurns from
  // rising twice for it.
  if (owned.ActiveSelf()) return;
  if (!animate) {
    owned.SetActive(true);
    return;
  }
  owned.SetActive(true);
  owned.Require<Skeleton>().Play(kMarkAnimation);
  SavedFurnitureBookData& record = bookData->savedData();
  ++record.completedFurns;
  const RoomPropertyConfigModel* place = RoomPropertyConfigModel::Of(MyGlobal::activeRoomType());
  MyFlurry::LogEvent(fmt::format("{}收集{}个家具的人数", place ? place->roomName : "", record.completedFurns));
}

void EBook::Sparkle(Vec3 worldPoint) {
  Ref<ParticleSystem> burst;
  for (const Ref<ParticleSystem>& idle : sparkles) {
    // An inactive node marks a burst as free; LateUpdate switches a burst off when it has finished
    // playing. A new one is made only when none is free.
    if (idle && !idle->node().ActiveSelf()) burst = idle;
    if (burst) break;
  }
  if (!burst) {
    // Hung on the book rather than on a page, so Clear does not destroy the bursts along with the
    // spreads.
    burst = Instantiate(kSparkleTemplate, node()).Get<ParticleSystem>();
    sparkles.push_back(burst);
  }
  burst->node().SetPosition({Vec2(worldPoint), node().Position().z});
  // Over the pages, which are remade as they turn.
  burst->node().SetAsLastSibling();
  burst->node().SetActive(true);
  burst->Play();
}

void EBook::LateUpdate() {
  for (const Ref<ParticleSystem>& burst : sparkles) {
    if (burst && burst->node().ActiveSelf() && !burst->IsPlaying()) burst->node().SetActive(false);
  }
}

// -- turning

void EBook::PrepareTurn(bool back) {
  // The direction is stored for the whole turn: SetAngle, OnDrag and OnPointerUp read it to choose
  // the pages and the sign.
  l2r = back;
  const Spread& here = pages[pageIndex];
  // Wrapping makes the book endless: forward from the last spread comes the first.
  const Spread& coming = pages[Wrap(pageIndex + (back ? -1 : 1))];
  coming.root->SetActive(true);
  // Underneath at first; the page that unfolds onto this spread waits flat on the spine.
  coming.root->SetSiblingIndex(here.root->SiblingIndex());
  (back ? coming.right : coming.left)->SetLocalScale({0, 1, 1});
  (back ? coming.left : coming.right)->SetLocalScale(Vec3(1));
}

void EBook::SetAngle(float angle) {
  // The page folds about the spine: to the spine by 90 degrees, and open on the other side by 180. It is drawn as the
  // page narrowing towards the spine and the next widening beyond it, on purpose, rather than as a page swinging over
  // behind turning masks: the same angles, and no page drawn twice.
  currentAngle = angle;
  const float v = std::clamp(std::abs(angle), 0.f, 180.f);
  const Spread& here = pages[pageIndex];
  const Spread& coming = pages[Wrap(pageIndex + (l2r ? -1 : 1))];
  // The cosine is the visible width of the page. At 60 degrees it is 0.5, so the leaving page is
  // half wide and the arriving one shut; at 120 it is -0.5, and the arriving page is half open.
  const float fold = std::cos(v * 3.14159265f / 180);
  Node& leaving = *(l2r ? here.left : here.right);
  Node& arriving = *(l2r ? coming.right : coming.left);
  leaving.SetLocalScale({std::max(0.f, fold), 1, 1});
  arriving.SetLocalScale({std::max(0.f, -fold), 1, 1});
  // Past the spine the arriving page lies over this spread.
  if (v > 90) {
    coming.root->SetAsLastSibling();
  } else {
    coming.root->SetSiblingIndex(here.root->SiblingIndex());
  }
}

void EBook::Slide(float from, float to, float seconds) {
  // Blocks arrows, corners and drags until the animation has ended.
  canTouch = false;
  slide.Kill();
  slide =
      Tweens::Between(*this, from, to, seconds, [this](float angle) { SetAngle(angle); }).OnComplete(this, [this, to] {
        // The sign of the end angle gives the direction: 180 goes one spread on, -180 one back,
        // and 0 is a page falling back, which changes nothing.
        if (std::abs(to) > 90) pageIndex = Wrap(pageIndex + (to > 0 ? 1 : -1));
        Settle();
        isFlipping = false;
        // Has to follow Settle, which turns canTouch on again; a reveal on the new spread must be
        // able to turn it off.
        CheckComplete();
      });
}

void EBook::Settle() {
  for (int i = 0; i < PageCount(); ++i) {
    const Spread& spread = pages[i];
    // Leaves only the current spread visible and opens both hinges of each one, clearing the folds
    // of the last turn.
    spread.root->SetActive(i == pageIndex);
    spread.left->SetLocalScale(Vec3(1));
    spread.right->SetLocalScale(Vec3(1));
  }
  currentAngle = 0;
  canTouch = pages.size() > 1;
}

void EBook::DoFlip(int offset) {
  if (!canTouch || isFlipping) return;
  PrepareTurn(offset < 0);
  Slide(0, offset < 0 ? -180.f : 180.f, kArrowSeconds);
}

Vec2 EBook::LocalOf(Vec2 screenPoint) const { return ScreenToLocal(node(), screenPoint); }

void EBook::OnPointerDown(const PointerEvent& event) {
  // While a page is being turned, a second finger must not take over fingerId.
  if (isFlipping) return;
  fingerId = event.pointerId;
  const Ref<Camera> camera = GameUI::uiCanvas().ViewCamera();
  const Vec2 world = camera ? Vec2(camera->ScreenToWorld(event.position)) : event.position;
  const auto inside = [&](const Ref<Node>& corner) {
    return corner && corner->ActiveInHierarchy() && corner->Require<UiRect>().ContainsWorldPoint(world);
  };
  // A press on a corner takes hold of the page, the left one turning back. Any other press only
  // notes its position, so that OnPointerUp can tell a tap from a drag.
  if (canTouch && (inside(leftCorner) || inside(rightCorner))) {
    isFlipping = true;
    PrepareTurn(inside(leftCorner));
    return;
  }
  pressedPos = event.position;
}

void EBook::OnDrag(const PointerEvent& event) {
  if (!canTouch || !isFlipping || event.pointerId != fingerId) return;
  const Vec2 point = LocalOf(event.position);
  const float length = glm::length(point);
  // At the spine itself the finger has no direction, and the division by zero is avoided.
  const Vec2 d = length > 1e-5f ? point / length : Vec2(0);
  // Measured round the spine from the side that the page starts on.
  float angle = std::atan2(d.y, l2r ? -d.x : d.x) * 180 / 3.14159265f;
  // For a forward turn, a finger to the right gives 0, straight up 90 and to the left 180. Below
  // the spine the angle is held at the nearer end: 330 becomes 0 and 200 becomes 180.
  if (angle < 0) angle += 360;
  if (angle > 270) angle = 0;
  if (angle > 180) angle = 180;
  // Signed as in Slide, negative for turning back, so a release can carry on from currentAngle.
  SetAngle(l2r ? -angle : angle);
}

void EBook::OnPointerUp(const PointerEvent& event) {
  if (event.pointerId != fingerId) return;
  if (isFlipping) {
    // A slide is already finishing this turn.
    if (!canTouch) return;
    // Short of kTurnAngle the page falls back; otherwise it completes the turn in its own
    // direction.
    const float target = std::abs(currentAngle) < kTurnAngle ? 0.f : (l2r ? -180.f : 180.f);
    Slide(currentAngle, target, kReleaseSeconds);
    return;
  }
  if (glm::length(event.position - pressedPos) > kTapPixels) return;
  TapPage(LocalOf(event.position).x < 0);
}

void EBook::TapPage(bool left) {
  const int furn = pageIndex * 2 + (left ? 0 : 1);
  if (!bookData || furn >= static_cast<int>(bookData->furns.size())) return;
  const CollectedFurnItemData& item = bookData->furns[furn];
  if (!item.saved().complete) {
    // An unfinished furniture only shakes its page and leads nowhere.
    Tweens::PunchRotation(*furnPages[furn], {0, 0, 4}, 0.4f);
    return;
  }
  MyFlurry::LogEvent("从收集完成碎片跳转到自己家的次数");
  // Takes the first name of a comma-separated list, or the whole text if there is no comma. A name
  // that is not in the enum ends up as none.
  const std::string first = item.cfg.furns.substr(0, item.cfg.furns.find(','));
  EBookData::furniture2Show = ParseEnum<FurnitureType>(first).value_or(FurnitureType::none);
  EBookData::boardPending = true;
  // Closed first, so that the place it covered is whole again when it is saved on the way out.
  GameUI::HideUI(UIPanelEnum::UI_FurnitureCollectionPanel);
  DontDestory::LoadScene(RoomNameType::Furn_Home, true, "");
}

// ---- the covers

void BookSelector::Start() {
  EBookData::DoInit();
  const float width = node().Parent()->Require<UiRect>().Size().x;
  halfSize = width / 2;
  // One full cover and two at 0.8 take 2.6 widths; an eighth of the remaining space goes outside
  // each side cover, whose half width is 0.4. For a panel 1600 wide and covers of 400, that is 800
  // - 70 - 160 = 570 between centres.
  hGap = width / 2 - (width - 2.6f * itemWidth) / 8 - 0.4f * itemWidth;
  Node& tpl = node().Child(0);
  const int count = static_cast<int>(EBookData::Books().size());
  for (int i = 0; i < count; ++i) {
    Node& cover = Duplicate(tpl, node());
    cover.SetName(EBookData::Books()[i].config.id);
    cover.SetActive(true);
    cover.SetLocalPosition({-hGap + hGap * i, y, 0});
    // children keeps the order of the books, so its indexes match Books(); movingList keeps the
    // order on screen from left to right and is rotated by MoveBy.
    children.push_back(cover);
    movingList.push_back(cover);
    Resize(cover);
  }
  built = true;
  // The loop put cover 0 one gap to the left, so cover 1 is the one in the middle.
  curIndex = 1;
  // A Show that came before this could only store the place; Layout now brings its cover to the
  // middle.
  Layout();
}

void BookSelector::Layout() {
  for (int i = 0; i < static_cast<int>(children.size()); ++i) UpdateCover(i);
  UpdateCurrent();
  CheckBookStatus();
}

void BookSelector::UpdateCover(int book) {
  const FurnitureBookData& data = EBookData::Books()[book];
  Node& cover = *children[book];
  const CollectedFurnItemBgConfig style = EBookData::GetItemBgCfg(data.furns.empty() ? "" : data.furns[0].cfg.bg);
  cover.FindDeep("frame")->Require<Image>().color = style.color;
  if (!data.furns.empty() && !data.furns[0].cfg.icon.empty()) {
    cover.FindDeep("picture")->Require<Image>().sprite = Sprite::Load(data.furns[0].cfg.icon);
  }
  // Each place's sign is drawn under its name.
  const RoomNameType place = data.config.scene;
  const std::string_view placeName = DescribeEnum(place).NameOf(static_cast<int>(place));
  // A place whose enum value has no name is looked up by its number.
  const std::string sign = placeName.empty() ? std::to_string(static_cast<int>(place)) : std::string(placeName);
  if (const SpritePtr picture = Sprite::Load(fmt::format("{}{}", kCoverSigns, sign))) {
    cover.FindDeep("place")->Require<Image>().sprite = picture;
  }
  const SavedFurnitureBookData& saved = data.savedData();
  const int complete = static_cast<int>(std::ranges::count_if(saved.furns, &SavedCollectFurnitureData::complete));
  SetText(cover, "count", fmt::format("{}/{}", complete, data.furns.size()));
  cover.FindDeep("medal")->SetActive(saved.medal);
}

void BookSelector::Show(RoomNameType place) {
  node().SetActive(true);
  if (current != place) {
    current = place;
    // The row moves only for a different place; otherwise it stays where the player left it.
    if (built) UpdateCurrent();
  }
  if (built) {
    // Counts are read afresh each time, since the book may have revealed pieces in the meantime.
    for (int i = 0; i < static_cast<int>(children.size()); ++i) UpdateCover(i);
    CheckBookStatus();
  }
}

void BookSelector::Resize(Node& cover) {
  const float x = cover.LocalPosition().x;
  // Full size in the middle, 0.9 at half a gap and 0.8 from one gap outwards.
  cover.SetLocalScale(Vec3(0.8f + 0.2f * (1 - std::min(std::abs(x) / hGap, 1.f))));
}

void BookSelector::MoveBy(float dx) {
  for (const Ref<Node>& cover : movingList) {
    cover->SetLocalPosition({cover->LocalPosition().x + dx, y, 0});
    Resize(*cover);
  }
  if (movingList.size() < 2) return;
  // The row has no end: a cover that leaves one end comes in at the other.
  if (dx > 0 && movingList.front()->LocalPosition().x > -hGap) {
    // Say the front cover stood at -570 with a gap of 570 and moves right by 100: at -470 it
    // leaves room on the left, so the last cover is placed at -1040 and becomes the front.
    Ref<Node> last = movingList.back();
    movingList.pop_back();
    last->SetLocalPosition({movingList.front()->LocalPosition().x - hGap, y, 0});
    Resize(*last);
    movingList.insert(movingList.begin(), last);
  } else if (movingList.back()->LocalPosition().x < hGap) {
    Ref<Node> first = movingList.front();
    movingList.erase(movingList.begin());
    first->SetLocalPosition({movingList.back()->LocalPosition().x + hGap, y, 0});
    Resize(*first);
    movingList.push_back(first);
  }
}

void BookSelector::UpdateCurrent() {
  if (current == RoomNameType::None || children.empty()) return;
  // A place without a book falls back to the first cover.
  curIndex = 0;
  const auto& books = EBookData::Books();
  for (int i = 0; i < static_cast<int>(books.size()); ++i) {
    if (books[i].config.scene == current) {
      curIndex = i;
      break;
    }
  }
  // Shifts the whole row by the chosen cover's offset, which brings that cover to x = 0.
  MoveBy(-children[curIndex]->LocalPosition().x);
}

void BookSelector::CheckBookStatus() {
  const int count = static_cast<int>(children.size());
  if (count == 0) return;
  // Medals are given only to the middle cover and its two neighbours, where the player can see
  // them arrive; the others wait until they are moved there.
  for (int offset : {0, -1, 1}) {
    const int book = ((curIndex + offset) % count + count) % count;
    SavedFurnitureBookData& saved = EBookData::Books()[book].savedData();
    if (!saved.CanShowEffect()) continue;
    saved.medal = true;
    Node& medal = *children[book]->FindDeep("medal");
    medal.SetActive(true);
    medal.Require<Skeleton>().Play(kMarkAnimation);
    PlaySound(SoundType::tada);
  }
  UploadDataModule::Instance().SavePlayData();
}

float BookSelector::LocalX(Vec2 screenPoint) const { return ScreenToLocal(node(), screenPoint).x; }

void BookSelector::OnPointerDown(const PointerEvent& event) {
  // Stays set after the release until the row has come to rest, so a new press cannot disturb the
  // slide.
  if (isSliding) return;
  const Vec2 point = ScreenToLocal(node(), event.position);
  if (std::abs(point.y - y) > itemHeight / 2) return;
  isSliding = true;
  curFingerId = event.pointerId;
  speed = 0;
  pressedX = touchedX = point.x;
  pressedY = point.y;
  lastStamp = static_cast<float>(Time::Now());
}

void BookSelector::OnDrag(const PointerEvent& event) {
  if (!isSliding || event.pointerId != curFingerId) return;
  const float x = LocalX(event.position);
  const float dx = x - touchedX;
  MoveBy(dx);
  touchedX = x;
  const float now = static_cast<float>(Time::Now());
  // Two events with the same time would divide by zero, so the last speed is kept.
  if (now > lastStamp) speed = dx / (now - lastStamp);
  lastStamp = now;
}

void BookSelector::OnPointerUp(const PointerEvent& event) {
  if (!isSliding || event.pointerId != curFingerId) return;
  // No finger matches from here on, so drags and releases are ignored while the row slides.
  curFingerId = -1000;
  const Vec2 point = ScreenToLocal(node(), event.position);
  const float distance = std::abs(point.x - pressedX);
  const int count = static_cast<int>(children.size());
  int step = 0;
  bool opens = false;
  // A drag beyond a quarter of the panel, or a fast flick, changes the cover. With a panel 1600
  // wide, 500 moves one cover and 900 moves two; a shorter, slow drag slides back.
  if (distance > halfSize / 2 || std::abs(speed) > halfSize) {
    step = distance > halfSize ? 2 : 1;
    // Dragging to the right brings in the cover on the left, which is the previous book.
    if (point.x > pressedX) step = -step;
  } else if (distance < kTapPixels && count > 0) {
    const auto within = [&](int book, float share) {
      const Vec3 at = children[book]->LocalPosition();
      return std::abs(point.x - at.x) < itemWidth / 2 * share && std::abs(point.y - at.y) < itemHeight / 2 * share;
    };
    // Neighbours wrap round the ends, and are tested at 0.8 of the size because Resize draws them
    // that small.
    const int before = (curIndex - 1 + count) % count, after = (curIndex + 1) % count;
    if (within(curIndex, 1)) {
      opens = true;
    } else if (within(before, 0.8f)) {
      step = -1, opens = true;
    } else if (within(after, 0.8f)) {
      step = 1, opens = true;
    }
  }
  if (count == 0) return;
  curIndex = ((curIndex + step) % count + count) % count;
  const float offset = -children[curIndex]->LocalPosition().x;
  float moved = 0;
  Tweens::Between(*this, 0.f, offset, kSlideSeconds, [this, moved](float at) mutable {
    // The tween reports the total distance so far, but MoveBy takes steps: reports of 100 and then
    // 150 move the row by 100 and 50.
    MoveBy(at - moved);
    moved = at;
  }).OnComplete(this, [this, opens] {
    isSliding = false;
    CheckBookStatus();
    if (opens && OnSelect) OnSelect(EBookData::Books()[curIndex].config.scene);
  });
}

// ---- the panel

void UIFurnitureCollectionPanel::OnShow(const Args& args) {
  UIBase::OnShow(args);
  // Parts are found and connected on the first show only.
  if (!book) {
    book = node().Find("book")->Get<EBook>();
    bookSelector = node().Find("books")->Get<BookSelector>();
    bookSelector->OnSelect = [this](RoomNameType place) {
      bookSelector->Hide();
      isBook = true;
      book->Show(place);
    };
  }
  // The caller may name a place; otherwise the book of the active one opens.
  currentRoom = !args.empty() && args.Is<RoomNameType>(0) ? args.Get<RoomNameType>(0) : MyGlobal::activeRoomType();
  isBook = true;
  bookSelector->Hide();
  book->Show(currentRoom);
  // The book covers the screen: the place need not be drawn under it.
  DontDestory::DisableScene(true);
}

void UIFurnitureCollectionPanel::OnHide() {
  // Undoes what OnShow switched off, so that the place is drawn again.
  DontDestory::DisableScene(false);
  UIBase::OnHide();
  if (book) book->Hide();
  if (bookSelector) bookSelector->Hide();
}

void UIFurnitureCollectionPanel::BackClick() {
  if (!isBook) {
    GameUI::HideUI(Ref<UIBase>(*this));
    return;
  }
  // The button hops away and grows back, to say that it now leads elsewhere.
  if (const Ref<Node> back = node().Find("btnBack")) {
    UiRect& rect = back->Require<UiRect>();
    // Noted before the hop, so that the button can be put back exactly before it grows again.
    const Vec2 home = rect.AnchoredPosition();
    Tweens::To(
        *back, [&rect] { return rect.AnchoredPosition().x; }, [&rect](float x) { rect.SetAnchoredX(x); }, kBackHopX,
        kBackHopSeconds)
        .SetEase(Ease::InBack)
        .OnComplete(this, [back, home] {
          back->Require<UiRect>().SetAnchoredPosition(home);
          Tweens::Scale(*back, 1, kBackHopSeconds).From(0.f).SetDelay(kBackHopSeconds).SetEase(Ease::OutBack);
        });
  }
  // The switch happens at once, without waiting for the button's animation.
  isBook = false;
  book->Hide();
  // currentRoom is set in OnShow and not when a cover is picked, so coming back from a picked book
  // leaves the row where it was.
  bookSelector->Show(currentRoom);
}

}  // namespace tt
