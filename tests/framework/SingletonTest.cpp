/*
 * Exercises two lazy singletons: a plain object whose slot can be emptied so that the next read
 * builds a new one, and an engine component that is looked for in the scene before one is created.
 * The component cases run on the engine fixture because they need live game objects and a captured
 * log. They go through the static read, then check which object came back and how many exist.
 */
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "framework/MonoSingleton.h"
#include "framework/SingleTon.h"

using namespace KorvoSDK;
using testing_support::EngineTest;

namespace {
struct Manager {
  int value = 0;
};

class Service : public MonoSingleton<Service> {
 public:
  // Keeps what Instance() answered while Awake was still running. The test compares it with the
  // finished object to show that creation does not start a second one.
  Service* seenInAwake = nullptr;

 protected:
  void Awake() override { seenInAwake = Instance(); }  // re-entrant read during creation
};
class Plain : public MonoSingleton<Plain> {};
}  // namespace

TEST(SingleTonTest, WritingNoneMakesTheNextReadFresh) {
  SingleTon<Manager>::Instance().value = 5;
  EXPECT_EQ(SingleTon<Manager>::Instance().value, 5);
  SingleTon<Manager>::SetInstance(nullptr);
  EXPECT_EQ(SingleTon<Manager>::Instance().value, 0);
}

class MonoSingletonTest : public EngineTest {};

TEST_F(MonoSingletonTest, CreatesOneSurvivingObjectNamedAfterTheType) {
  Service* s = Service::Instance();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->gameObject()->name(), "(Singleton) Service");
  EXPECT_TRUE(s->gameObject()->survivesSceneLoad());
  EXPECT_EQ(s->seenInAwake, s) << "Awake reading Instance finds the one being created";
  EXPECT_EQ(Service::Instance(), s);
  EXPECT_EQ(engine::FindObjectsOfType<Service>().size(), 1u);
}

TEST_F(MonoSingletonTest, AFoundOneIsUsedAndADestroyedOneIsSearchedAgain) {
  auto* placed = engine::GameObject::Create("placed")->AddComponent<Plain>();
  // Drops whatever creating the object logged, so the message checked below can only come from the
  // Instance() call.
  log_.Clear();
  EXPECT_EQ(Plain::Instance(), placed);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, "单例已经创建过了 placed"));
  EXPECT_FALSE(placed->gameObject()->survivesSceneLoad());
  engine::Destroy(placed->gameObject());
  Plain* again = Plain::Instance();
  EXPECT_NE(again, placed);
  // The generated name shows that this object was created by Instance() and not found in the
  // scene.
  EXPECT_EQ(again->gameObject()->name(), "(Singleton) Plain");
}

TEST_F(MonoSingletonTest, TwoInTheSceneLogAnErrorAndMakeNoThird) {
  engine::GameObject::Create("one")->AddComponent<Plain>();
  engine::GameObject::Create("two")->AddComponent<Plain>();
  log_.Clear();
  Plain* s = Plain::Instance();
  EXPECT_NE(s, nullptr);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "不能重复创建单例"));
  EXPECT_EQ(engine::FindObjectsOfType<Plain>().size(), 2u);
}
