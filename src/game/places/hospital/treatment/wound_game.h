#pragma once

#include <cmath>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "game/places/hospital/treatment/base_mini_game.h"
#include "game/places/hospital/treatment/cold_tools.h"
#include "game/places/hospital/treatment/treatment_tool.h"

namespace tt {

class Collider;
class MyCollButton;
class Paint2Show;
class PaintAndErase;
class RevealSurface;
class ShangCiHitTar;
class ShangKouGame;
class ShangNieZiTool;
class ShangZangHitTar;
class ShangZhongHitTar;
class SpriteRenderer;

/// A sore paw, close up: the thorns are pulled out with swinging tweezers, the dirt wiped off with gauze, medicine
/// dabbed on the swellings with a cotton swab, and then a plaster is decorated with stickers and one stuck on every
/// wound. The patient itself is hidden while its paw fills the screen.
class ShangKouGame : public BaseMiNiGame {
 public:
  COMPONENT(ShangKouGame, BaseMiNiGame, theHand, shangHand, nieZiTool, bg, pan, tiezhi, wancheng, xinQiPao, zangArr,
            zhongArr, handUpY, panOpenY, skinPics, pads, isShowOverBtn)

  void OnCreate() override;
  void OnDestroy() override;
  void InitGameFun() override;
  void StartGameFun(Ref<Skeleton> illRen) override;
  void OverGameFun() override;
  void OverOneStep(StepType theStep) override;

  /// The first sticker placed brings the finish button.
  void ShowOverBtn();
  bool IsCiOver() const;
  bool IsShangKouOver() const;
  bool IsZangOver() const;
  bool IsZhongOver() const;
  void StopZangPaint();
  void StopZhongPaint();

  Ref<HandGroupTool> theHand;
  /// The paw close-up, which rises into view.
  Ref<Node> shangHand;
  Ref<ShangNieZiTool> nieZiTool;
  /// The veil behind the sticker panel, clear until the swab is done.
  Ref<SpriteRenderer> bg;
  /// The sticker tray with the big plaster, which rises to panOpenY; its parent is the sticker panel.
  Ref<Node> pan;
  /// Where stickers go on the big plaster; what is placed on it is copied onto every plaster.
  Ref<Node> tiezhi;
  Ref<MyCollButton> wancheng;
  /// The heart shown at the end.
  Ref<Node> xinQiPao;
  std::vector<Ref<ShangZangHitTar>> zangArr;
  std::vector<Ref<ShangZhongHitTar>> zhongArr;
  /// Where the paw rests in view, and where the tray stops, in the screen's units.
  float handUpY = -11, panOpenY = -5;
  /// The paw's skin, in the patient's colour.
  std::vector<Ref<SpriteRenderer>> skinPics;
  /// The paw's pads, of the patient's own kind of paw.
  Ref<SpriteRenderer> pads;
  /// Where the pads of each kind of paw are drawn, each named after the kind.
  static constexpr std::string_view kPadsPrefix = "room/Hospital/treatment/wound#pawPads_";
  bool isShowOverBtn = false;

 private:
  void FinishStickers();
  /// The skin colour and the pads of the patient's paw, as the screen has given them to the hands.
  void DressPaw();
  void OpenStickers();
  void PulseHeart();
};

/// A thorn in the paw, taken by the tweezers when their tip passes close to it. Its first child is the thorn picture.
class ShangCiHitTar : public Component, public IDragHitTar {
 public:
  COMPONENT(ShangCiHitTar, Component, isOver, flinchY)

  /// The paw jerks back as the thorn comes out.
  void PlaySuoShouFun();
  Ref<Node> CiPic() const;

  bool isOver = false;
  float flinchY = -2.5f;
};

/// The tweezers, hanging from above and swinging to and fro. Its button sends them down along their length; they take
/// the first thorn that they pass and bring it up, until none is left.
class ShangNieZiTool : public Component {
 public:
  COMPONENT(ShangNieZiTool, Component, nieZiBtn, hitArr, speedNum, disNum, baseTimeNum, rootPos, awayY, armOpen)

  void OnCreate() override;
  void OnDisable() override;
  void PlayRotateFun();
  void PlayZhuaFun();
  void PlayBackFun();

  Ref<MyCollButton> nieZiBtn;
  std::vector<Ref<ShangCiHitTar>> hitArr;
  /// Seconds for each 35 degrees of the swing; how far a grab reaches, and in how long.
  float speedNum = 1, disNum = 8.88f, baseTimeNum = 2;
  Vec3 rootPos{-0.395f, 8.88f, 0};
  /// Where they go once every thorn is out.
  float awayY = 16.22f;
  /// How far each arm turns open.
  float armOpen = 45;

 private:
  void TestThorns();
  void Grab(ShangCiHitTar& thorn);
  void ShutArms();
  ShangKouGame* Game();

  Ref<Collider> col;
  Ref<Node> rightObj, leftObj, ciGroup;
  Ref<ShangKouGame> theGame;
  bool grabbing = false;
};

/// The gauze box in the hand, which gives the finger a new pad each time.
class ShangMaBuHe : public TreatCopyBox {
 public:
  COMPONENT(ShangMaBuHe, TreatCopyBox)
};

/// What the gauze pad and the swab share: dragged over their spots they work on them, and when the last is done they
/// fall away and the step is over.
class ShangWipeTool : public TreatmentToolBase {
 public:
  COMPONENT(ShangWipeTool, TreatmentToolBase)

  void OnCreate() override;

 protected:
  ShangKouGame* Game();
  virtual StepType Step() const = 0;
  virtual SoundType Sound() const = 0;
  /// Works on the first spot under it that is not done; whether all are done now.
  virtual bool WorkOn(Vec3 at) = 0;
  virtual bool AllDone() const = 0;
  virtual void StopPainting() = 0;
  /// Let go too soon.
  virtual void Drop() = 0;
  void StopSound();

  Ref<Collider> col;
  int soundID = 0;

 private:
  void Down();
  void Drag();
  Vec3 lastAt{std::nanf("")};
  void Up();
  void Done();

  Ref<ShangKouGame> theGame;
};

/// A gauze pad, used once: let go, it falls and is gone, and the hand brings the box again.
class ShangMaBu : public ShangWipeTool {
 public:
  COMPONENT(ShangMaBu, ShangWipeTool)

  /// Its own rustle stands for the click.
  ShangMaBu();

 protected:
  StepType Step() const override { return StepType::wound_mabu; }
  SoundType Sound() const override;
  bool WorkOn(Vec3 at) override;
  bool AllDone() const override;
  void StopPainting() override;
  void Drop() override;
};

/// The cotton swab, which goes back to its slot when let go.
class ShangMianBang : public ShangWipeTool {
 public:
  COMPONENT(ShangMianBang, ShangWipeTool)

 protected:
  StepType Step() const override { return StepType::wound_mianbang; }
  SoundType Sound() const override;
  bool WorkOn(Vec3 at) override;
  bool AllDone() const override;
  void StopPainting() override;
  void Drop() override;
};

/// What a dirt spot and a swelling share: a surface that a tool paints on, made before the first frame and done with
/// when the spot goes.
class ShangPaintSpot : public Component, public IDragHitTar {
 public:
  COMPONENT(ShangPaintSpot, Component, isOver, paintPattern, root)

  void Start() override;
  void OnDestroy() override;
  /// The tool is there.
  void MovePaintFun(Vec3 worldPos);
  void StopPaintFun();
  float Progress() const;

  bool isOver = false;
  /// The brush.
  SpritePtr paintPattern;
  /// Whose picture is painted.
  Ref<Node> root;

  static constexpr float kCompletePercent = 0.95f;

 protected:
  virtual RevealSurface* MakeSurface() = 0;
  virtual RevealSurface* Surface() const = 0;
  virtual void Complete() = 0;
  virtual void ReleaseSurface() = 0;
};

/// Dirt, rubbed away by the gauze.
class ShangZangHitTar : public ShangPaintSpot {
 public:
  COMPONENT(ShangZangHitTar, ShangPaintSpot)
  ~ShangZangHitTar() override;

 protected:
  RevealSurface* MakeSurface() override;
  RevealSurface* Surface() const override;
  void Complete() override;
  void ReleaseSurface() override;

 private:
  std::unique_ptr<PaintAndErase> eraser;
};

/// A swelling, soothed by medicine painted on with the swab.
class ShangZhongHitTar : public ShangPaintSpot {
 public:
  COMPONENT(ShangZhongHitTar, ShangPaintSpot, selfPic)
  ~ShangZhongHitTar() override;

  Ref<SpriteRenderer> selfPic;

 protected:
  RevealSurface* MakeSurface() override;
  RevealSurface* Surface() const override;
  void Complete() override;
  void ReleaseSurface() override;

 private:
  std::unique_ptr<Paint2Show> painter;
};

/// The big plaster's area that takes stickers.
class TieZhiHitTar : public Component, public IDragHitTar {
 public:
  COMPONENT(TieZhiHitTar, Component, minX, maxX, minY, maxY)

  /// Keeps the sticker on the plaster, whole.
  void GetTuAnFun(Node& sticker, const SpriteRenderer& theSpr);

  float minX = -3.74f, maxX = 3.68f, minY = -1.35f, maxY = 1.35f;
};

/// A sticker of the tray. Dropped on the big plaster it stays there; anywhere else it goes back to its place.
class TieZhiHua : public TouchItem {
 public:
  COMPONENT(TieZhiHua, TouchItem)

  void OnCreate() override;

 private:
  void Up();
  ShangKouGame* Game();

  Ref<Collider> col;
  Ref<Node> rootParent;
  Vec3 rootPos{0};
  Ref<ShangKouGame> theGame;
};

/// A wound, covered by a plaster.
class ShangHitTar : public Component, public IDragHitTar {
 public:
  COMPONENT(ShangHitTar, Component, isOver)

  void CaShang() { isOver = true; }

  bool isOver = false;
};

/// A plaster in the hand. Dropped on a wound it sticks there.
class ShangCKT : public TreatmentToolBase {
 public:
  COMPONENT(ShangCKT, TreatmentToolBase)

  void OnCreate() override;
  /// Wears what was placed on the big plaster, where it was placed.
  void InitCKTFun(const Node& theRoot);

 private:
  void Down();
  void Up();
  ShangKouGame* Game();

  Ref<Collider> col;
  Ref<ShangKouGame> theGame;
};

}  // namespace tt
