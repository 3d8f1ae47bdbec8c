#pragma once

#include "game/decoration/furniture_sites.h"
#include "game/props/seats.h"
#include "game/touch/my_coll_button.h"

namespace tt {

class OpenLight;
class Camera;
class SpriteRenderer;
class Toys;

/// A sofa for two, with a seat at each end ("charaPoint" on the left, "charaPoint2" on the right). Whoever is put on it
/// sits at the nearer end when dropped beyond it, and where she was dropped when between, so two can sit side by side.
class Chair_Shafa : public InterChair {
 public:
  COMPONENT(Chair_Shafa, InterChair)
  Chair_Shafa() { interType = InterType::chair; }
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
};

/// The capybara's bag: it takes only what is marked as a capybara's, and holds it at its middle, at the height of the
/// item's own child "bagPoint" if it has one.
class BagVessel : public Vessel {
 public:
  COMPONENT(BagVessel, Vessel)
  bool CanInVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
};

/// A cup stand: it takes only the board's own cup, and fills an empty one with `ColorName`.
class Cup_banshi_Vessel : public Vessel {
 public:
  COMPONENT(Cup_banshi_Vessel, Vessel, ColorName)
  void InitAll() override;
  bool CanInVessel(Goods& goods) override;

  std::string ColorName;
};

/// A fish tank: the fish put in it are drawn only through its glass, the mask beside it.
class BanShi_yigang : public Vessel {
 public:
  COMPONENT(BanShi_yigang, Vessel)
  void InitAll() override;

 private:
  static void ShowThroughGlass(Goods& goods, bool inside);
};

/// A barbecue grill. Its switch lights it; while it burns, whatever food lies on it smokes, and goes on smoking for a
/// second after the fire is out or the food is taken off. A baby is never put on it.
class furn_ShaoKaoVessel : public Vessel {
 public:
  COMPONENT(furn_ShaoKaoVessel, Vessel, collButton, CanOpenFire)
  furn_ShaoKaoVessel() { Mytitle = _MyTitleEnum::food; }
  void InitAll() override;
  bool CanInVessel(Goods& goods) override;
  /// Follows the switch: lights the food's smoke, or lets it go out.
  void OpenFire();

  Ref<OpenLight> collButton;
  bool CanOpenFire = false;

 private:
  void Smoke(Goods& food);
  static void StopSmoking(Goods& food);
};

/// A toy with two pictures: its own while it is held, `placedPicture` once it is put down. That is its first child,
/// unless the template names another: a piece of furniture's first child is its footprint.
class Toys_DownEvent : public Component {
 public:
  COMPONENT(Toys_DownEvent, Component, goods, placedPicture)
  void Start() override;
  /// Put down: the placed picture shows. Heard at every release of the toy.
  void TouchUP() { ShowHeld(false); }

  Ref<Goods> goods;
  Ref<Node> placedPicture;

 private:
  void ShowHeld(bool held);
  bool InHand() const;
  static bool IsHand(Vessel& vessel);
};

/// On a head model that stands on a piece: the piece's own stand picture is switched off once the model is found, for
/// the model draws its own.
class CloseSPR : public Component {
 public:
  COMPONENT(CloseSPR, Component, charaTouModel)
  void Start() override;

  Ref<Node> charaTouModel;

 private:
  Task FindModel();
};

/// Keeps a toy inside a rectangle, from `left` (its lower left corner) to `right` (its upper right), each time it is
/// let go.
class Banshi_CamEndPos : public Component {
 public:
  COMPONENT(Banshi_CamEndPos, Component, left, right, ParentToys)
  void Start() override;
  void KeepInside();

  Ref<Node> left, right;
  Ref<Toys> ParentToys;
};

/// A camera that stands on the floor as furniture, with a screen and a shutter that hide while the room is arranged.
/// Its screen shows what its own camera, `ca` or that of its child "w", sees: once the room is arranged, and at each
/// press of the shutter.
class TevCameraOnGround : public Furniture_OnGround {
 public:
  COMPONENT(TevCameraOnGround, Furniture_OnGround, quad, takePicture, ca)
  void InitAll() override;
  void StartPutFurniture() override;
  void FinishedPutFurniture() override;
  /// Shows on the screen what its camera sees now.
  void Snap();

  Ref<Node> quad, takePicture;
  Ref<Camera> ca;

 private:
  void ShowScreen(bool show);
};

/// The decoration board's camera.
class banshi_camera : public TevCameraOnGround {
 public:
  COMPONENT(banshi_camera, TevCameraOnGround)
};

/// The camera's button: a tap flashes, with the shutter's click.
class CameraShutter : public MyCollButton {
 public:
  COMPONENT(CameraShutter, MyCollButton, flash)
  void Start() override;

  Ref<SpriteRenderer> flash;

 private:
  Tween fade;
};

}  // namespace tt
