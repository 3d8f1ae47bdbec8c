#include "game/props/child_order.h"

#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"

namespace tt {

DEFINE_TYPE(Test_SetChildOrder);

namespace {

void CollectActive(Node& node, std::vector<Ref<Node>>& into) {
  for (Node* child : node.Children()) {
    if (!child->ActiveInHierarchy()) continue;
    into.emplace_back(child);
    CollectActive(*child, into);
  }
}

}  // namespace

void Test_SetChildOrder::SetOrder() {
  if (tfs.empty()) CollectActive(node(), tfs);
  for (int i = 0; i < std::ssize(tfs); ++i) {
    if (!tfs[i]) continue;
    const int order = startOrder + i * spacing;
    if (const Ref<SortingGroup> group = tfs[i]->Get<SortingGroup>())
      group->sortingOrder = order;
    else if (const Ref<SpriteRenderer> sprite = tfs[i]->Get<SpriteRenderer>())
      sprite->sortingOrder = order;
    else
      Log::Info("{}  这个没有sortinggroup或者spriterenderer", tfs[i]->Name());
  }
  // It is a one-off: once it has numbered them it goes, and nothing of it is left in the scene.
  DestroyComponent();
}

}  // namespace tt
