#include "game/decoration/board/board_activity.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/parse_util.h"
#include "game/decoration/board/board.h"
#include "game/decoration/board/board_lists.h"
#include "game/decoration/furniture_global.h"

namespace tt {

DEFINE_TYPE(Frun_ResetCountItem);

bool IsPastItsDate(std::string_view time) {
  if (time.empty() || time == "0") return false;
  try {
    const DateTime end = ParseUtil::ParseDate(time), now = Calendar::Now();
    const auto key = [](const DateTime& t) { return std::tuple(t.year, t.month, t.day, t.hour, t.minute, t.second); };
    return key(end) < key(now);
  } catch (const std::exception& failure) {
    Log::Error("{}", failure.what());
    return true;
  }
}

void Frun_ResetCountItem::OnEnable() {
  if (!isStart) MakeEntries();
  isStart = true;
  Refresh(FurnitureGlobal::Instance().furnData());
}

void Frun_ResetCountItem::MakeEntries() {
  // An entry for each row listed under the activity: a new offer needs rows, not a change to the board.
  for (const auto& [kind, row] : FurnitureGlobal::Instance().furnData()) {
    if (row.optionType != FurnOptionType::furnContent_activity) continue;
    const Ref<Node> made = SpawnManager::CreateObject_Temp(DemoItem, node()).obj;
    if (!made) continue;
    made->SetName(std::string(EnumName(kind)));
    if (const Ref<BanshiItem_Furniture> entry = made->Get<BanshiItem_Furniture>()) entry->furnitureType = kind;
  }
}

bool Frun_ResetCountItem::Refresh(const FurnRows& rows) {
  const Ref<Banshi_Furniture_Content> content = node().GetAbove<Banshi_Furniture_Content>();
  for (Node* child : node().Children()) {
    const Ref<BanshiItem_Furniture> entry = child->Get<BanshiItem_Furniture>();
    if (!entry) continue;
    const FurnData* row = rows.Find(entry->furnitureType);
    if (row && IsPastItsDate(row->time)) {
      // Not at once: the board may be in the middle of showing this very tab.
      sendBack = Routines::Start(*this, SendBoardBack());
      return true;
    }
    // Prepared once; a second time would answer every touch twice.
    if (content && !entry->IsPrepared()) {
      entry->InitBase(entry->furnitureType, *content);
      entry->ignoreUI = true;
    }
  }
  return false;
}

Task Frun_ResetCountItem::SendBoardBack() {
  co_await Frames(1);
  if (const Ref<Banshi_Furniture> board = Banshi_Furniture::Existing()) board->ResetBanshi_Furniture();
}

}  // namespace tt
