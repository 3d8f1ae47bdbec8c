/*
 * Carries a bound value into its labels and a flag into its nodes. The typed SetValue methods drop
 * an equal value, then DataProvider stores the new one, calls the listeners and refreshes the
 * labels; BoolData switches its nodes last.
 */
#include "game/menus/bound_values.h"

#include "engine/core/ordered_map.h"
#include "engine/scene/node.h"
#include "engine/text/text_block.h"

namespace tt {
namespace {

/// Takes a copy, since a node that wakes may bind others.
void SetAllActive(std::vector<Ref<Node>> nodes, bool active) {
  for (const Ref<Node>& node : nodes) {
    if (node) node->SetActive(active);
  }
}

}  // namespace

void BoundTexts::UpdateText() {
  // Empty references go first, because the loop below dereferences each one it meets.
  std::erase(props, Ref<Component>());
  for (const Ref<Component>& prop : props) prop.As<TextBlock>()->SetText(StrValue());
}

void BoundTexts::BindText(Ref<Component> obj) {
  if (Contains(props, obj)) return;
  if (!obj.Is<TextBlock>()) throw Error("没有text属性");
  props.push_back(obj);
  obj.As<TextBlock>()->SetText(StrValue());
}

void StrData::SetValue(std::string value) {
  if (value != raw) DataProvider::SetValue(std::move(value));
}

void BoolData::SetValue(bool value) {
  if (value == raw) return;
  DataProvider::SetValue(value);
  UpdateObjs();
}

void BoolData::BindObj(Ref<Node> obj, bool isNormal) {
  std::vector<Ref<Node>>& list = isNormal ? normalList : opList;
  if (Contains(list, obj)) return;
  list.push_back(obj);
  // While raw is false, a node bound as normal goes off at once and the other kind on.
  obj->SetActive(raw == isNormal);
}

void BoolData::UnBindObj(Ref<Node> obj) {
  std::erase(normalList, obj);
  std::erase(opList, obj);
}

void BoolData::UpdateObjs() {
  SetAllActive(normalList, raw);
  SetAllActive(opList, !raw);
}

}  // namespace tt
