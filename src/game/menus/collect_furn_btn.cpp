/*
 * Sends an icon flying to the collection button for each piece found, logs the find, and opens the
 * book on a click. Start subscribes to the game's events; OnGotPiece then takes an icon from the
 * cache or the template and chains a hop, a flight and Arrive, which pulses the button and returns
 * the icon to the cache. effectCount ties the two ends together: it rises when an icon sets off,
 * falls when it lands, and holds back clicks in between.
 */
#include "game/menus/collect_furn_btn.h"

#include <map>

#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "game/core/events/event_manager.h"
#include "game/menus/diamond_panels.h"
#include "game/menus/furniture_book.h"
#include "game/services/analytics.h"
#include "game/shell/game_ui.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(CollectFurnBtn);

namespace {

constexpr std::string_view kPieceTemplate = "general/menus/flyingPiece";
/// How far from its end a key's number is looked for.
constexpr size_t kNumberTail = 3;

/// Per piece group: the event's start, then the end for each key's number, from 1. Their wording is the analytics
/// dashboard's, and does not always follow the numbers.
const std::map<std::string, std::vector<std::string>, std::less<>>& EventNames() {
  // Built on the first call and kept. The std::less<> comparison lets PieceEventName look up a
  // group by string_view without making a string.
  static const std::map<std::string, std::vector<std::string>, std::less<>> names{
      {"BeautyShopPiece",
       {"收集到美妆店", "场景碎片1", "场景碎片2", "场景碎片3", "场景碎片4", "场景碎片5", "使用一次腮红碎片",
        "使用一次口红碎片", "使用一次贴纸碎片", "使用一次眼影碎片", "使用一次化妆机碎片", "拍一次照碎片",
        "使用任意动作碎片"}},
      {"ClothingShopPiece",
       {"收集到服装店", "场景碎片2", "场景碎片3", "场景碎片1", "换一次衣服碎片", "戴一次头饰碎片", "点一次收银机碎片",
        "点更衣室帘子碎片", "使用任意动作碎片"}},
      {"FishBusPiece",
       {"收集到鱼巴士", "场景碎片1", "场景碎片2", "场景碎片3", "场景碎片4", "场景碎片5", "启动一次鱼巴士碎片",
        "点任意站台按钮碎片", "吃任意食物碎片", "使用一次票碎片", "切换一次站台碎片", "在人鱼站台使用任意动作碎片",
        "在人类站台使用任意动作碎片"}},
      {"HomePiece",
       {"收集到豪宅", "场景碎片2", "场景碎片3", "场景碎片1", "戳破一次泡泡碎片", "吃任意食物碎片", "通过楼梯上二楼碎片",
        "在一楼使用任意动作碎片", "通过楼梯下到一楼碎片", "召唤一次女仆碎片", "使用一次口红碎片", "换一次装碎片",
        "戴一次头饰碎片", "制作一次果汁碎片", "在二楼使用任意动作碎片"}},
      {"MonsterRestaurantPiece",
       {"收集到海怪餐厅", "场景碎片3", "场景碎片4", "场景碎片1", "场景碎片2", "扭一次海藻冰淇淋碎片",
        "制作一次三明治碎片", "制作一次小食碎片", "制作一次果汁碎片", "捕到一次鱼碎片", "通过楼梯上二楼碎片",
        "在一楼使用任意动作碎片", "通过楼梯下到一楼碎片", "第一次打到水母碎片", "发射一次大炮碎片", "打开密室碎片",
        "在二楼使用任意动作碎片"}},
      {"BabyRoomPiece",
       {"收集到宝宝之家", "场景碎片1", "场景碎片2", "安抚过一次宝宝碎片", "打开一次礼物盒碎片", "给宝宝换一次装碎片",
        "合成一次宝宝碎片", "成人使用任意动作碎片", "宝宝使用任意动作碎片"}},
      {"TheaterPiece",
       {"收集到章鱼剧院", "场景碎片1", "场景碎片2", "场景碎片3", "场景碎片4", "喷一次喷漆", "拍一次照",
        "使用电梯到二楼", "制作一次鱼果", "吃任意食物", "在一楼使用任意动作", "换一次美瞳碎片", "换一次耳环碎片",
        "换一次装碎片", "切换一次舞台碎片", "使用电梯到一楼碎片", "在二楼使用任意动作碎片"}},
      {"CoffeeShopPiece",
       {"收集到咖啡店", "场景碎片1", "场景碎片2", "场景碎片3", "场景碎片4", "制作一次咖啡碎片", "给咖啡机加一次豆碎片",
        "喝任意饮料碎片", "吃任意食物碎片", "打包一次碎片", "制作一次果汁碎片", "打开沙发暗格碎片",
        "使用任意动作碎片"}},
      {"SeabedMarketPiece",
       {"收集到珊瑚集市", "场景碎片1碎片", "场景碎片2碎片", "制作一次热狗碎片", "吃任意食物碎片", "放任意一块宝石碎片",
        "放任意三块宝石碎片", "换一次装碎片", "戴一次耳环碎片", "戴一次头饰碎片", "使用任意动作碎片"}},
      {"HaiDiPiece",
       {"收集到海底", "场景碎片4", "场景碎片3", "场景碎片2", "场景碎片1", "切换过一次日夜碎片", "查看一次排行榜碎片",
        "行驶一次鱼车碎片", "吃任意食物碎片", "底部发射一次碎片", "使用任意动作碎片"}},
      {"IceFieldPiece",
       {"收集到冰原", "场景碎片1", "场景碎片2", "场景碎片3", "完成解密碎片", "泡一次温泉碎片", "凿一次坑碎片",
        "设计一次雪怪碎片", "使用任意动作碎片"}},
      {"SeaHorsePiece",
       {"收集到海马谷", "场景碎片1", "场景碎片2", "给海马放一下马鞍碎片", "设计一次海马碎片", "设计一次领奖台碎片",
        "使用任意动作碎片"}},
      {"TreasureCavePiece", {"收集到不老泉", "场景碎片2", "场景碎片1", "完成解密碎片", "使用任意动作碎片"}},
      {"SeabedPalacePiece",
       {"收集到海底王宫", "场景碎片1", "场景碎片2", "完成解密碎片", "放任意人到王座上碎片", "点击一次演奏特效碎片",
        "使用任意动作碎片"}},
      {"SeabedRestaurantPiece", {"收集到海底餐厅", "场景碎片1", "场景碎片2", "吃一次冰淇淋碎片", "使用任意动作碎片"}},
      {"MermaidHousePiece",
       {"收集到美人鱼家", "场景碎片2", "场景碎片1", "场景碎片3", "任意换一次衣服碎片", "床上放一次人碎片碎片",
        "使用任意动作碎片"}},
      {"WitchHousePiece",
       {"收集到女巫家", "场景碎片1", "场景碎片2", "合成一次魔药碎片", "获得一次章鱼奖励碎片", "种植出一次植物碎片",
        "使用任意动作碎片"}},
      {"RescueCenterPiece",
       {"收集到救治中心", "场景碎片1", "场景碎片2", "使用一次x光扫码碎片", "任意换装碎片", "吃任意食物碎片",
        "使用任意动作碎片"}},
      {"BeautyShop2Piece",
       {"收集到美妆店2", "场景碎片1", "场景碎片2", "场景碎片3", "使用任意化妆品碎片", "切换一次扭蛋机碎片",
        "使用任意动作碎片"}},
      {"ClothingShop2Piece",
       {"收集到服装店2", "场景碎片1", "场景碎片2", "场景碎片3", "换任意一件衣服碎片", "atm取一次珍珠碎片",
        "使用任意动作碎片"}},
  };
  return names;
}
constexpr float kPulseScale = 1.2f, kPulseUpSeconds = 0.3f, kPulseDownSeconds = 0.4f, kShowHideSeconds = 0.3f;

}  // namespace

std::optional<std::string> PieceEventName(std::string_view key) {
  // Only the last three characters are searched, so the 2 inside "BeautyShop2Piece1" is not taken
  // for the piece's number. A shorter key is searched whole.
  const std::string_view tail = key.substr(key.size() - std::min(key.size(), kNumberTail));
  const size_t start = tail.find_first_of("0123456789");
  if (start == std::string_view::npos) return std::nullopt;
  const size_t end = std::min(tail.find_first_not_of("0123456789", start), tail.size());
  const std::string_view digits = tail.substr(start, end - start);
  const int number = std::stoi(std::string(digits));
  // As many characters come off the end as there are digits, so the digits must close the key:
  // "HomePiece12" splits into "HomePiece" and 12.
  const std::string_view group = key.substr(0, key.size() - digits.size());
  const auto found = EventNames().find(group);
  if (found == EventNames().end()) {
    Log::Error("碎片打点配置错误：缺少{}", group);
    return std::nullopt;
  }
  // Entry 0 is the shared start, so the highest number is one below the size: 14 for HomePiece,
  // whose list has 15 entries.
  if (number >= static_cast<int>(found->second.size())) {
    Log::Error("碎片打点配置错误：超出范围了！{} {}", group, number);
    return std::nullopt;
  }
  return found->second[0] + found->second[number];
}

void CollectFurnBtn::Start() {
  btnUI = node().Child(0);
  btnUI->Get<Button>()->onClick.Add(this, &CollectFurnBtn::OnClick);
  EventManager::Register(EventID::DoneLoading, this, &CollectFurnBtn::CheckRoom);
  EventManager::Register(EventID::OnGotFurniturePiece, this, &CollectFurnBtn::OnGotPiece);
  EventManager::Register(EventID::onOpenCloseShellPhone, this, &CollectFurnBtn::OnOpenCloseShellPhone);
  // DoneLoading covers places entered later; this call sets the button for the one already open.
  CheckRoom();
}

void CollectFurnBtn::CheckRoom() {
  EBookData::DoInit();
  // Only the child is switched, so this component's own node stays as it is in a place without a
  // book.
  btnUI->SetActive(EBookData::GetByScene(MyGlobal::activeRoomType()) != nullptr);
}

// Reuses the icon that landed longest ago before making a new one. Icons hang beside this node,
// not under it, so the shrinking in OnOpenCloseShellPhone leaves them alone. A reused icon still
// has its shrunken scale and last position, which OnGotPiece resets.
Node& CollectFurnBtn::TakeIcon() {
  if (!cache.empty()) {
    Node& icon = *cache.front();
    cache.pop_front();
    icon.SetActive(true);
    return icon;
  }
  return Instantiate(kPieceTemplate, node().Parent());
}

void CollectFurnBtn::OnGotPiece(const Args& args) {
  if (args.empty() || !args.Is<Vec3>(0)) return;
  // Raised after the argument check, so an ignored event does not hold back OnClick.
  ++effectCount;
  Node& icon = TakeIcon();
  icon.SetLocalScale(Vec3(1));
  const Vec3 from = PanelPointOf(args.Get<Vec3>(0), *icon.Parent());
  icon.SetLocalPosition({Vec2(from), 0});
  // Worked out once, in the space the icon moves in; the flight does not follow the button if it
  // moves later.
  const Vec3 target = icon.Parent()->ToLocal(btnUI->Position());
  // A missing key costs only the analytics event: the icon flies all the same.
  if (args.size() < 2 || !args.Is<std::string>(1)) {
    Log::Error("缺少参数：碎片名字");
  } else if (const std::optional<std::string> event = PieceEventName(args.Get<std::string>(1))) {
    MyFlurry::LogEvent(*event);
  }
  // The jump ends where it began, so the icon hops on the spot for 0.3 seconds, waits 0.5 and
  // flies for 1.5, landing about 2.3 seconds after the find.
  Tweens::LocalJump(icon, icon.LocalPosition(), kHopHeight, 1, kHopSeconds)
      .OnComplete(this, [this, icon = Ref<Node>(icon), target] {
        if (!icon) return;
        Tweens::Scale(*icon, kIconEndScale, kFlySeconds).SetDelay(kFlyDelay);
        Tweens::LocalMove(*icon, target, kFlySeconds).SetDelay(kFlyDelay).OnComplete(this, [this, icon] {
          Arrive(icon);
        });
      });
}

void CollectFurnBtn::Arrive(Ref<Node> icon) {
  // Pieces can land close together. Stopping the running pulse and going back to scale 1 gives
  // each landing the same full pulse.
  selfTween.Kill();
  btnUI->SetLocalScale(Vec3(1));
  selfTween = Tweens::Scale(*btnUI, kPulseScale, kPulseUpSeconds).OnComplete(this, [this] {
    // Kept in selfTween too, so that the Kill in Arrive stops whichever half of the pulse is
    // running.
    selfTween = Tweens::Scale(*btnUI, 1, kPulseDownSeconds).SetEase(Ease::OutBack);
  });
  --effectCount;
  if (!icon) return;
  icon->SetActive(false);
  cache.push_back(icon);
}

void CollectFurnBtn::OnOpenCloseShellPhone(const Args& args) {
  // A missing argument, or one that is not a bool, counts as closed and brings the button back.
  const bool open = !args.empty() && args.Is<bool>(0) && args.Get<bool>(0);
  // This tween scales the component's node and selfTween its child, so hiding and pulsing do not
  // write to the same scale.
  scaleTween.Kill();
  scaleTween = Tweens::Scale(node(), open ? 0.f : 1.f, kShowHideSeconds);
}

void CollectFurnBtn::OnClick() {
  // Until every found piece has landed, the book would show it missing.
  if (effectCount > 0) return;
  GameUI::ShowUI(UIPanelEnum::UI_FurnitureCollectionPanel);
  MyFlurry::LogEvent("碎片按钮的点击次数");
}

}  // namespace tt
