/*
 * Pins down the order and lifetime of handlers in EventManager, and how MonoSingleton finds or
 * makes its instance. The event tests share one event id and the manager's static lists, so a
 * handler left behind by one test would be heard in the next.
 */
#include "game/core/events/event_manager.h"

#include <gtest/gtest.h>

#include "game/core/mono_singleton.h"

namespace tt {
namespace {

constexpr EventID kId = EventID::OpenFridge;

struct Ear : Object {
  void A() { heard += "a"; }
  void B() { heard += "b"; }
  void Data(const Args& args) { heard += args.GetOr<std::string>(0, "-"); }
  // Hands over what was heard and empties it, so that an expectation covers a single send.
  std::string Send(const Args& args = {}) {
    EventManager::Send(kId, args);
    return std::exchange(heard, {});
  }
  std::string heard;
};

TEST(EventManagerTest, PlainHandlersComeFirstAndEachRegistrationCounts) {
  Ear ear;
  EventManager::Register(kId, &ear, &Ear::Data);
  EventManager::Register(kId, &ear, &Ear::A);
  EventManager::Register(kId, &ear, &Ear::A);
  EventManager::PreRegister(kId, &ear, &Ear::B);
  // The pre-registered B leads, A runs twice for its two registrations, and Data comes last
  // although it was registered first.
  EXPECT_EQ(ear.Send(Args("x")), "baax");
  EventManager::UnRegister(kId, &ear, &Ear::A);
  EXPECT_EQ(ear.Send(), "ba-");
  EventManager::UnRegister(kId, &ear);
  EXPECT_EQ(ear.Send(), "");
}

TEST(EventManagerTest, ASendWalksEachListAsItWasWhenItsTurnBegan) {
  Ear ear;
  auto meddler = std::make_unique<Object>();
  // While the plain list is being walked, A is removed and B added, but the walk still runs A and
  // not B. The list of handlers with arguments has not begun yet, so Data is heard at once: "a-".
  EventManager::Register(kId, meddler.get(), [&] {
    EventManager::UnRegister(kId, &ear, &Ear::A);
    EventManager::Register(kId, &ear, &Ear::B);
    EventManager::Register(kId, &ear, &Ear::Data);
  });
  EventManager::Register(kId, &ear, &Ear::A);
  EXPECT_EQ(ear.Send(), "a-");
  meddler.reset();
  EXPECT_EQ(ear.Send(), "b-");
}

TEST(EventManagerTest, TheLastLivingFunctionOfTheRightKindAnswers) {
  Object first;
  auto second = std::make_unique<Object>();
  EventManager::RegisterFunc(kId, &first, [] { return 1; });
  EventManager::RegisterFunc(kId, second.get(), [] { return 2; });
  EventManager::RegisterFunc(kId, &first, [](const Args& args) { return args.Get<int>(0); });
  // Functions that answer are kept apart from handlers, so this must leave them in place.
  EventManager::UnRegister(kId);
  EXPECT_EQ(std::any_cast<int>(EventManager::SendFunc(kId)), 2);
  EXPECT_EQ(std::any_cast<int>(EventManager::SendFunc(kId, Args(7))), 7);
  second.reset();
  EXPECT_EQ(std::any_cast<int>(EventManager::SendFunc(kId)), 1);
  EventManager::UnRegisterFunc(kId);
  EXPECT_FALSE(EventManager::SendFunc(kId).has_value());
}

class OnlyOne : public MonoSingleton<OnlyOne> {
 public:
  COMPONENT(OnlyOne, MonoSingleton)
  void OnCreate() override {
    // An instance made by Instance() asks for itself while it is still being created. It must get
    // itself back, with neither a second node nor a second Init.
    if (node().Name() != "placed") Instance();
  }
  void Init() override { ++inits; }
  int inits = 0;
};

DEFINE_TYPE(OnlyOne);

TEST(MonoSingletonTest, IsFoundOrMadeAndInitialisedOnce) {
  OnlyOne& placed = Node::Create("placed").Add<OnlyOne>();
  EXPECT_EQ(placed.inits, 0);
  EXPECT_EQ(&OnlyOne::Instance(), &placed);
  placed.node().Destroy();
  World::Step();
  EXPECT_EQ(OnlyOne::Instance().node().Name(), "Singleton of OnlyOne");
  EXPECT_EQ(OnlyOne::Instance().inits, 1);
}

}  // namespace
}  // namespace tt
