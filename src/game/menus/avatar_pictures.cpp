#include "game/menus/avatar_pictures.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "game/core/active_place.h"
#include "game/goods/goods.h"
#include "game/menus/profile.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(CreateCustomAvatar);

void CreateCustomAvatar::CreatAllAvatar_a() { StartRoutine(CreatAllAvatar()); }

Task CreateCustomAvatar::CreatAllAvatar() {
  const Ref<Node> drawer = ActivePlace::Get().drawer;
  const Ref<IAvatarHome> home = drawer ? drawer->Get<IAvatarHome>() : nullptr;
  if (!home) {
    Log::Warning("no portraits: the place has no drawer to draw them");
    co_return;
  }
  // The list changes as characters come and go; the portraits are of those that were there.
  const std::vector<Ref<Goods>> characters = MyGlobal::Instance().allChara;
  for (size_t i = 0; i < characters.size(); ++i) {
    const CharaLook* look = characters[i] ? home->LookOf(*characters[i]) : nullptr;
    if (!look) continue;
    const std::string file = fmt::format("avatar_{}.png", i);
    co_await home->SavePortrait(*look, file);
    Log::Info("portrait written: {}", file);
  }
}

}  // namespace tt
