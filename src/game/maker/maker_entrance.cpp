/*
 * Leads the player from the hub into the character maker and brings the finished characters back
 * out. A click goes through EnterFromHub, which either opens the maker on the spot or loads its
 * place and leaves the opening to MakerOpening, a singleton that waits for the DoneLoading event.
 * Both ways end in OpenCounted, which keeps the shared count of openings and puts an advertisement
 * before some of them. On the way out, ShowRoleCor places the listed characters and then starts
 * the removal of the others.
 */
#include "game/maker/maker_entrance.h"

#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "game/characters/made_characters.h"
#include "game/core/audio/sound.h"
#include "game/core/config/place_configs.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/core/mono_singleton.h"
#include "game/core/util/delay.h"
#include "game/goods/drawer.h"
#include "game/goods/goods.h"
#include "game/menus/profile.h"
#include "game/props/touch_relays.h"
#include "game/services/ads.h"
#include "game/shell/game_ui.h"
#include "game/shell/platform.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"

namespace tt {

DEFINE_TYPE(Se_EnterMakeBtn);

/// Outlives the hub, whose button asks for the maker once the next place has loaded.
class MakerOpening : public MonoSingleton<MakerOpening> {
 public:
  COMPONENT(MakerOpening, MonoSingleton)

  void OpenAfterLoading(Action open) {
    // A request still waiting is dropped first, so that one load opens the maker once and for the
    // latest caller.
    EventManager::UnRegister(EventID::DoneLoading, this);
    EventManager::Register(EventID::DoneLoading, this, [this, open = std::move(open)] {
      EventManager::UnRegister(EventID::DoneLoading, this);
      open();
    });
  }
};

DEFINE_TYPE(MakerOpening);

namespace {

constexpr int kOpeningsPerAd = 3;
constexpr size_t kDeepestStack = 3;
/// The share of the view, either side of its middle, into which the made characters drop.
constexpr float kDropShare = 0.5f;

// With a half view 8 units wide, x falls within 4 units of the camera's, and y is spread likewise.
// The depth stays as it was. Running move tweens end first, or they would carry the arrival away
// from its new spot.
void DropInView(Goods& arrival) {
  const Vec3 cam = SceneProperty::camPos();
  const float halfWidth = SceneProperty::HalfScreenWidth_World() * kDropShare;
  const float halfHeight = SceneProperty::HalfScreenHeight_World() * kDropShare;
  const float x = Random::Range(cam.x - halfWidth, cam.x + halfWidth);
  const float dy = Random::Range(-halfHeight, halfHeight);
  arrival.KillMoveTweens();
  arrival.SetPos({x, cam.y + dy, arrival.node().Position().z});
  arrival.HitVessel();
}

Task ShowRoleCor_IE() {
  co_await NextFrame();
  // A place without a left range is treated like the hub: its arrivals go into the drawer.
  const bool isToDrawer = MyGlobal::activeRoomType() == RoomNameType::SelectRoom || !MyGlobal::Instance().leftRange;
  for (const Ref<Goods>& arrival : MadeCharacters::Sync()) {
    if (!arrival) continue;
    if (!isToDrawer) {
      DropInView(*arrival);
    } else if (const Ref<IDrawer> drawer = IDrawer::Main()) {
      drawer->PutInBagBan(*arrival, BagBanTitleType::make);
    } else {
      Log::Info("没板式呢？？？");
    }
  }
  // Started after the loop, so that the arrivals are placed before anyone is taken away.
  Se_EnterMakeBtn::RemoveChara();
}

}  // namespace

bool Se_EnterMakeBtn::IsBuilt(RoomNameType place) {
  const auto isItsRow = [place](const RoomPropertyConfigModel& row) { return row.roomType == place; };
  return ConfigManager::GetConfigModels<RoomPropertyConfigModel>().Find(isItsRow) != nullptr;
}

void Se_EnterMakeBtn::Start() {
  EventManager::Register(EventID::DoneLoading, this, &Se_EnterMakeBtn::DoneLoading);
  if (const Ref<Button> button = node().Get<Button>()) button->onClick.Add(this, &Se_EnterMakeBtn::OnClick);
  // Sets the button for the place already loaded, without waiting for the next event.
  DoneLoading();
}

void Se_EnterMakeBtn::OnDestroy() { EventManager::UnRegister(EventID::DoneLoading, this); }

void Se_EnterMakeBtn::DoneLoading() { node().SetActive(MyGlobal::activeRoomType() == RoomNameType::SelectRoom); }

void Se_EnterMakeBtn::OnClick() {
  Platform::LogEvent("选择界面ui捏人按钮点击次数");
  PlayClickSound();
  EnterFromHub(tarRoom);
}

void Se_EnterMakeBtn::EnterFromHub(RoomNameType tarRoom) {
  // Until the maker's own place is built, the maker opens here.
  if (!IsBuilt(tarRoom)) return OpenCounted();
  std::vector<RoomNameType>& stack = DontDestory::Instance().roomNameLayer;
  // At three entries the last one is given up before the load.
  if (stack.size() >= kDeepestStack) stack.pop_back();
  if (DontDestory::LoadScene(tarRoom, true)) OpenAfterLoading([] { OpenCounted(); });
}

void Se_EnterMakeBtn::OpenAfterLoading(Action open) { MakerOpening::Instance().OpenAfterLoading(std::move(open)); }

void Se_EnterMakeBtn::OnDoneLoadingOpenMakeMermaid() { OpenCounted(); }

void Se_EnterMakeBtn::OpenCounted(Action open) {
  int& openings = MakeMermaidEnterBtn::openMakeMermaidTimes;
  if (!open) open = [] { GameUI::ShowUI(UIPanelEnum::UI_MakeMermaid); };
  // Counting from 0, openings 1 and 2 run at once; the third sets the count back to 0 and opens
  // from the advertisement's callback, whatever result that reports.
  if (++openings < kOpeningsPerAd) return open();
  openings = 0;
  AdMobInterstitialAds::Instance().ShowAds([open = std::move(open)](bool) { open(); });
}

void Se_EnterMakeBtn::OpenMakeMermaidUI() {
  // The maker brings the characters in as it closes, in whatever way the place has; this only saves the profile.
  const Action onClosed = [] { UploadDataModule::Instance().SavePlayData(); };
  GameUI::ShowUI(UIPanelEnum::UI_MakeMermaid, Args(onClosed));
}

void Se_EnterMakeBtn::ShowRoleCor() { StartCoroutine_z(ShowRoleCor_IE()); }

void Se_EnterMakeBtn::RemoveChara() { StartCoroutine_z(MadeCharacters::RemoveChara()); }

}  // namespace tt
