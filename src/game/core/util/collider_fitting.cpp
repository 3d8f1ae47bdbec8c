/*
 * Fits box colliders to a furniture picture and puts the piece's origin at the picture's bottom
 * centre, either in place or under a new parent. Each fitter removes itself after one run.
 */
#include "game/core/util/collider_fitting.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/util/my_extension.h"

namespace tt {

DEFINE_TYPE(A3);
DEFINE_TYPE(A3Manager);

namespace {

void StandBox(BoxCollider& box, Vec2 size) {
  box.size = size;
  // Puts the lower edge on the origin: a height of 3 gives an offset of 1.5.
  box.offset = {0, size.y / 2};
}

void FitGroundBox(Node& piece, Vec2 size) {
  // An existing child is reused, so fitting again does not add a second one.
  Ref<Node> ground = FindChild(piece, "GroundColl");
  if (!ground) ground = Node::Create("GroundColl");
  ground->SetParent(piece, Keep::Local);
  ground->SetAsFirstSibling();
  ground->SetLocalPosition({});
  StandBox(ground->GetOrAdd<BoxCollider>(), size);
}

}  // namespace

void A3::ResetBoxCollider() {
  isCreateParent ? FitInPlace() : WrapInNewParent();
  DestroyComponent();
}

void A3::FitInPlace() {
  const Ref<SpriteRenderer> picture = node().GetBelow<SpriteRenderer>();
  const Vec2 size = picture->Bounds().Size();
  node().GetOrAdd<SortingGroup>();
  StandBox(node().GetOrAdd<BoxCollider>(), size);
  if (!isyizi || isResetObj) FitGroundBox(node(), size);
  if (const Ref<Node> seat = FindChild(node(), "GameObject"); isyizi && isResetObj && seat) {
    if (const Ref<BoxCollider> seatBox = seat->Get<BoxCollider>()) StandBox(*seatBox, size);
  }
  picture->node().SetLocalPosition({0, size.y / 2, 0});
}

void A3::WrapInNewParent() {
  const Rect bounds = node().Require<SpriteRenderer>().Bounds();
  Node& piece = Node::Create("Obj", node().Parent());
  piece.SetPosition({BottomCenter(bounds), node().Position().z});
  // Read while the node is still under its old parent, so the piece takes over its place among the
  // siblings.
  piece.SetSiblingIndex(node().SiblingIndex());
  node().SetParent(piece);
  piece.Add<SortingGroup>();
  StandBox(piece.Add<BoxCollider>(), bounds.Size());
  FitGroundBox(piece, bounds.Size());
}

void A3Manager::Run() {
  // A copy, since WrapInNewParent moves children out of this node during the loop.
  for (const Ref<Node>& child : node().CopyOfChildren()) {
    if (const Ref<A3> fitter = child->Get<A3>()) fitter->ResetBoxCollider();
  }
  DestroyComponent();
}

}  // namespace tt
