#pragma once

// The rescue centre's X-ray scanner: a belt whose carriage takes a character into the scanner, shows her in inverted
// colours while the head and a skeleton picture sweep down and up, and hands out a film with a few marks on it.

#include "engine/render/material.h"
#include "engine/tween/tween.h"
#include "game/goods/toys.h"
#include "game/vessels/vessel.h"

namespace tt {

class Camera;
class Renderer;

class Wk_SaoMiao : public Vessel {
 public:
  COMPONENT(Wk_SaoMiao, Vessel, PianZiId, PianZiPos, TipPic, SquareMask, Spine_ColorReverse, GuGe, SaoMiaoYi,
            GreeenLigth, charaTra, charaEndTra, onlyShowGo, onlyShowImg, lightGo, vel, viewCam, SaoMiaoYiTargetY,
            saoMiaoIng, chuansongdaiMoveRight, chuansongdaiMoveLeft)

  static constexpr float kRideSeconds = 1;
  static constexpr float kArmedSeconds = 1;
  static constexpr float kSweepSeconds = 5;
  static constexpr float kFilmRise = 1.5f;
  static constexpr float kFilmRiseSeconds = 1;
  static constexpr float kReleaseAfter = 1;
  /// What the view camera draws: the carriage with her, the mask and the light, while a scan runs.
  static constexpr int kViewLayer = 7;
  /// How far the skeleton picture sweeps down.
  static constexpr float kGuGeDrop = 3;
  static constexpr const char* kPieceKey = "RescueCenterPiece3";

  Wk_SaoMiao();
  void Start() override;
  void InitAll() override;
  bool CanInVessel(Goods& goods) override;

  /// The ride in, once she has settled on the belt.
  void PutChara(Goods& goods);
  void saoMiao();
  void CreateCharaView();
  void resumeSaoMiao();
  /// From the ride's start to her release: nothing else may be dropped in.
  bool Busy() const { return tmpGood || saoMiaoIng; }

  int PianZiId = 21630;
  Ref<Node> PianZiPos;
  Ref<Node> TipPic;
  Ref<Node> SquareMask;
  MaterialPtr Spine_ColorReverse;
  Ref<Node> GuGe;
  Ref<Node> SaoMiaoYi;
  Ref<Node> GreeenLigth;
  /// The scanner's own node unless set.
  Ref<Node> charaTra;
  Ref<Node> charaEndTra;
  Ref<Node> onlyShowGo;
  Ref<Renderer> onlyShowImg;
  Ref<Node> lightGo;
  /// The slot that must hold her for a scan to run; the scanner itself unless set.
  Ref<Vessel> vel;
  /// Draws the view layer into the picture of `onlyShowImg`.
  Ref<Camera> viewCam;
  float SaoMiaoYiTargetY = 2.34f;

  bool saoMiaoIng = false;
  bool chuansongdaiMoveRight = false;
  bool chuansongdaiMoveLeft = false;
  Ref<Goods> tmpGood;

 private:
  void OnMyAdded(Goods& goods);
  void OnMyRemoved(Goods& goods);
  /// Leaving the place mid-scan: every layer back, the view put away, so nothing is drawn inverted afterwards.
  void OnResumeSet();
  void SetUpView();
  void SetViewLayer(int layer);
  void EndScanLooks();
  void SetColliderOf(Goods& goods, bool enabled);
  void SetOwnCollider(bool enabled);
  Ref<Vessel> Slot();

  Vec3 origincharaTraPos{0};
  Vec3 curInitLocalPos{0};
  float GuGeInitY = 0, GuGeTargetY = 0, SaoMiaoYiInitY = 0;
  Ref<Node> CharaView;
  Tween ride, guGeTween, headTween;
  bool started = false;
};

/// The X-ray film: a random few of its marks show.
class RC_PianZi : public Toys {
 public:
  COMPONENT(RC_PianZi, Toys)

  void Init_DoneData() override;
  /// Shows a random k of the marks, 0 <= k < their number; the others keep their state.
  void RandCircle();
};

}  // namespace tt
