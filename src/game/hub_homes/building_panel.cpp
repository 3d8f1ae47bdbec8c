/*
 * Keeps the button of a home type in step with the saved AddRoomList, and builds through
 * AddRoomManager. Start opens the button, then shuts it if a plot already holds its type. A tap
 * builds on the picked plot, or picks a free one at random and builds after a pause.
 * ResetFurnUIBtn opens the button again once its home is removed.
 */
#include "game/hub_homes/building_panel.h"

#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/hub_homes/home_ground.h"
#include "game/services/analytics.h"
#include "game/shell/localization.h"
#include "game/touch/touch_frame.h"

namespace tt {

DEFINE_TYPE(AddFurnBtn);

namespace {

// These are positions among the button's children, so reordering them changes which node is found.
// A missing child gives an empty reference, which the code below tolerates.
constexpr int kIconChild = 1, kOkChild = 2, kNoChild = 4;

Ref<Node> ChildAt(const Node& node, int index) {
  return index < static_cast<int>(node.Children().size()) ? Ref<Node>(*node.Children()[index]) : Ref<Node>();
}

}  // namespace

// ---- a home type

void AddFurnBtn::Start() {
  if (const Ref<Node> icon = ChildAt(node(), kIconChild)) IconBtn = icon->Get<Button>();
  okItem = ChildAt(node(), kOkChild);
  noItem = ChildAt(node(), kNoChild);
  for (const Ref<Node>& face : {okItem, noItem}) {
    if (const Ref<Button> button = face ? face->Get<Button>() : Ref<Button>())
      button->onClick.Add(this, &AddFurnBtn::OnClick);
  }
  if (IconBtn) IconBtn->onClick.Add(this, &AddFurnBtn::OnClick);
  ResetBtn(true);
  EventManager::Register(EventID::ResetFurnUIBtn, this, [this] {
    const Ref<AddRoomManager> manager = AddRoomManager::Existing();
    // The event reaches the buttons of other home types too; RemoveRoomType singles out the one to
    // open.
    if (manager && manager->RemoveRoomType == FurnRoomType) ResetBtn(true);
  });
  CloseForEachPlotOfMine();
  isStart = true;
}

void AddFurnBtn::OnEnable() {
  // Until Start has found the faces there is nothing to shut. This never opens a button.
  if (isStart) CloseForEachPlotOfMine();
}

void AddFurnBtn::CloseForEachPlotOfMine() {
  for (const auto& [plot, type] : SaveManager::DataInfo().AddRoomList) {
    if (type == FurnRoomType) ResetBtn(false);
  }
}

void AddFurnBtn::ResetBtn(bool isOpen) {
  canClick = isOpen;
  if (IconBtn) IconBtn->interactable = isOpen;
  if (okItem) {
    okItem->SetActive(isOpen);
    if (const Ref<Button> button = okItem->Get<Button>()) button->interactable = isOpen;
  }
  if (noItem) noItem->SetActive(!isOpen);
  const Ref<Node> face = isOpen ? okItem : noItem;
  text = face ? face->GetBelow<Label>(Search::All) : Ref<Label>();
  if (text) LocaleUtil::SetTextEx(*text, isOpen ? LocalizationKey::Build_Room : LocalizationKey::Build_ok);
  if (!isOpen) {
    if (const Ref<AddRoomManager> manager = AddRoomManager::Existing()) manager->ResetNoAddItems();
  }
}

void AddFurnBtn::OnClick() {
  if (!canClick || !TouchFrame::Instance().allTouchCanUse) return;
  const Ref<AddRoomManager> manager = AddRoomManager::Existing();
  if (!manager) return;
  if (manager->SelectItem) return Build();

  std::vector<Ref<AddFurnItem>> empty;
  for (const Ref<AddFurnItem>& plot : manager->Plots()) {
    if (!plot->isAdd) empty.push_back(plot);
  }
  if (empty.empty()) return;
  // The plot's own OnClick normally makes it the SelectItem. If a building is being moved, it
  // settles that move instead and leaves nothing selected.
  Random::Pick(empty)->OnClick();
  StartRoutine(BuildOnAPickedPlot());
}

Task AddFurnBtn::BuildOnAPickedPlot() {
  co_await Seconds(kPickSeconds);
  const Ref<AddRoomManager> manager = AddRoomManager::Existing();
  // Checked afresh, since the manager or the selection may have gone during the wait.
  if (manager && manager->SelectItem) Build();
}

// The caller must have made sure that there is a manager with a plot selected.
void AddFurnBtn::Build() {
  const Ref<AddRoomManager> manager = AddRoomManager::Existing();
  MyDataInfo& record = SaveManager::DataInfo();
  // The van brings the furniture of a home that she has just built, and of no other.
  record.PlayAniRoom[FurnRoomType] = true;
  // AddRoom starts the delivery that reads the flag set above, and clears the selection. It fails
  // when the type has no building, and then the flag is taken back.
  if (!manager->SelectItem->AddRoom(FurnRoomType)) {
    record.PlayAniRoom[FurnRoomType] = false;
    return;
  }
  // The count rises first, so builds 1 to 5 are logged and the sixth is only counted.
  if (++record.AddFurnCount <= kCountedBuilds) {
    MyFlurry::LogEvent("建造" + std::to_string(record.AddFurnCount) + "个建筑的人数");
  }
  ResetBtn(false);
}

}  // namespace tt
