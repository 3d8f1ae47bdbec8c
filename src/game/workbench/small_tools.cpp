// The workbench's one-purpose tools. See docs/workbench.md.

#include <filesystem>
#include <map>

#include "engine/device/mouse.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/my_extension.h"
#include "game/goods/goods.h"
#include "game/menus/ab_switches.h"
#include "game/services/native_utils.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"

namespace tt {

/// Shows the label on its node in a font of one's choice.
class EaseTest : public Component {
 public:
  COMPONENT(EaseTest, Component, font)
  METHODS(PlayTween)

  void PlayTween() { node().Require<Label>().font = fonts::Named(font); }

 private:
  std::string font;
};

DEFINE_TYPE(EaseTest);

/// Shows the label on its node in the first font that the device has.
class FontTest : public Component {
 public:
  COMPONENT(FontTest, Component, fontName)

  void Start() override {
    const std::vector<std::string> installed = fonts::Installed();
    if (installed.empty()) return;
    fontName = installed.front();
    node().Require<Label>().font = fonts::Named(fontName);
  }

 private:
  std::string fontName;
};

DEFINE_TYPE(FontTest);

/// Helps with laying things out.
class PrefabsPosTest : public Component {
 public:
  COMPONENT(PrefabsPosTest, Component, objs, prefabs)
  METHODS(SetPos, SetColl)

  /// Templates are written by hand, so this gives the line to put in each.
  void SetPos() {
    for (const Ref<Node>& object : objs) {
      const auto isItsTemplate = [&](const std::string& path) {
        return std::filesystem::path(path).stem() == object->Name();
      };
      const auto found = std::ranges::find_if(prefabs, isItsTemplate);
      if (found == prefabs.end()) {
        Log::Error("{}", object->Name());
        continue;
      }
      const Vec3 at = object->LocalPosition();
      Log::Info("{}   pos: [{:g}, {:g}, {:g}]", *found, at.x, at.y, at.z);
    }
  }

  /// Makes small things large enough for a finger.
  void SetColl() {
    constexpr float kSmallestSide = 0.5f, kLowHeight = 0.7f;
    constexpr Vec2 kLowOffset{0, 0.2f};
    for (const Ref<Node>& object : objs) {
      const Ref<BoxCollider> box = object->Get<BoxCollider>();
      if (!box) {
        Log::Error("{}  还没挂Coll2D脚本，快加上去", object->Name());
        continue;
      }
      box->size = glm::max(box->size, kSmallestSide);
      if (const Ref<Goods> goods = object->Get<Goods>(); goods && box->size.y < kLowHeight) goods->offset = kLowOffset;
    }
  }

 private:
  std::vector<Ref<Node>> objs;
  /// Load paths.
  std::vector<std::string> prefabs;
};

DEFINE_TYPE(PrefabsPosTest);

/// Dyes one slot of the skeleton on its node, or runs it through the rainbow.
class SpineColorTest : public Component {
 public:
  COMPONENT(SpineColorTest, Component, slotName, col2, shown)
  METHODS(DOColorAnim, KillColorAnim)

  void Update() override {
    if (!colorTween.IsPlaying()) Dye(col2);
  }

  void DOColorAnim() {
    constexpr float kSeconds = 5;
    colorTween.Kill();
    colorTween = Tweens::Between(*this, 0.f, 1.f, kSeconds, [this](float hue) { Dye(OfHue(hue)); })
                     .SetEase(Ease::Linear)
                     .SetLoops(-1, LoopType::Yoyo);
  }
  void KillColorAnim() { colorTween.Kill(); }

 private:
  static Color OfHue(float hue) {
    const auto channel = [hue](float sixths) {
      return Clamp(std::abs(std::fmod(hue * 6 + sixths, 6.f) - 3) - 1, 0.f, 1.f);
    };
    return {channel(0), channel(4), channel(2), 1};
  }
  void Dye(Color color) { node().Require<Skeleton>().GetSlot(slotName).SetTint(shown = color); }

  std::string slotName = "shenti";
  Color col2 = Color::White();
  Color shown;
  Tween colorTween;
};

DEFINE_TYPE(SpineColorTest);

/// Pours out one entity a frame under the pointer, for as long as the right mouse button is held.
class TestCreate : public Component {
 public:
  COMPONENT(TestCreate, Component, baseId)

  void Update() override {
    if (!Mouse::rightPress || !MyGlobal::activeRoom_Tf()) return;
    const Vec3 point(Vec2(SceneProperty::MainCam()->ScreenToWorld(*Mouse::rightPress)), 0);
    const std::vector<GoData> made = SpawnManager::CreateNestObject(baseId, MyGlobal::activeRoom_Tf(), point, Vec3(0));
    const Ref<Goods> goods = made.empty() ? nullptr : made.front().Get<Goods>();
    if (!goods) return;
    goods->HitVessel();
    goods->canRebuild = false;
  }

 private:
  int baseId = 1;
};

DEFINE_TYPE(TestCreate);

/// Two buttons that choose whether a new player is given the tutorial.
class Test_ABTest : public Component {
 public:
  COMPONENT(Test_ABTest, Component)
  METHODS(SetABTest)

  void Start() override {
    haveNoobGuideBtn = Hook("haveNoobGuide", "1");
    noNoobGuideBtn = Hook("noNoobGuide", "2");
    HighLightTarBtn(*haveNoobGuideBtn);
  }

  void SetABTest(std::string key, std::string value) { FirebaseABTest::Instance().defaults.Set(key, std::move(value)); }

 private:
  Ref<Button> Hook(std::string_view name, std::string variant) {
    const Ref<Button> button = FindChild<Button>(node(), name);
    button->onClick.Add(this, [this, button, variant] {
      HighLightTarBtn(*button);
      SetABTest(std::string(FirebaseABTest::noobGuideKey), variant);
    });
    return button;
  }

  void HighLightTarBtn(const Button& chosen) {
    constexpr Color kHighlight{189 / 255.f, 1, 207 / 255.f, 1};
    for (const Ref<Button>& button : {haveNoobGuideBtn, noNoobGuideBtn}) {
      button->node().Require<Image>().color = button.get() == &chosen ? kHighlight : Color::White();
    }
  }

  Ref<Button> haveNoobGuideBtn, noNoobGuideBtn;
};

DEFINE_TYPE(Test_ABTest);

/// Tries out a map seen from above: tiles on a grid, and buildings of which the lower is drawn in front. As everywhere
/// in the game, that is done by taking the depth from the height.
class Test_CamSort : public Component {
 public:
  COMPONENT(Test_CamSort, Component, tilemap, cellSize, spr, cellPos, tile)
  METHODS(CreatBuilding, GetTileTest, CreatTile)

  void CreatBuilding() {
    const Vec3 corner = CellToWorld();
    Log::Info("({}, {})   ({:.2f}, {:.2f})", Cell().first, Cell().second, corner.x, corner.y);
    const float y = corner.y + cellSize.y / 2;
    Node& building = Node::Create(std::filesystem::path(spr).stem().string(), node());
    building.Add<SpriteRenderer>().sprite = Sprite::Load(spr);
    building.SetPosition({corner.x, y, y});
  }

  void CreatTile() {
    constexpr int kUnderBuildings = -1;
    Ref<SpriteRenderer>& cell = tiles[Cell()];
    if (!cell) cell = Node::Create("tile", tilemap).Add<SpriteRenderer>();
    cell->sprite = tile;
    cell->sortingOrder = kUnderBuildings;
    cell->node().SetPosition(CellToWorld() + Vec3(cellSize / 2.f, 0));
  }

  void GetTileTest() {
    const Ref<SpriteRenderer> cell = tiles[Cell()];
    if (!cell) return Log::Warning("There is no tile in that cell");
    cell->color = {1, 0, 0, 1};
    Log::Info("{}   {}", cell->Type().name, cell->node().Path());
  }

 private:
  std::pair<int, int> Cell() const { return {std::lround(cellPos.x), std::lround(cellPos.y)}; }
  Vec3 CellToWorld() const { return tilemap->ToWorld({Vec2(Cell().first, Cell().second) * cellSize, 0}); }

  Ref<Node> tilemap;
  Vec2 cellSize{1};
  Vec2 cellPos{0};
  /// The load path of the building's picture.
  std::string spr;
  SpritePtr tile;
  std::map<std::pair<int, int>, Ref<SpriteRenderer>> tiles;
};

DEFINE_TYPE(Test_CamSort);

/// Three buttons that try the links to the game's social pages.
class SocialTest : public Component {
 public:
  COMPONENT(SocialTest, Component)

  void Start() override {
    LumoUtils::client()->OnGameReady();
    FindChild<Button>(node(), "fb")->onClick.Add(this, SocialUtil::OpenFacebook);
    FindChild<Button>(node(), "youtube")->onClick.Add(this, SocialUtil::OpenYoutube);
    FindChild<Button>(node(), "tiktok")->onClick.Add(this, SocialUtil::OpenTikTok);
  }
};

DEFINE_TYPE(SocialTest);

}  // namespace tt
