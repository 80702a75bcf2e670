/*
 * Checks that a signal calls its listeners in connection order, drops those whose component is
 * gone, and copes with changes to the list during an emit.
 */
#include "engine/Signal.h"

#include "EngineFixture.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace {

class SignalTest : public EngineTest {};

class Listener : public engine::Component {};

TEST_F(SignalTest, ListenersHearEveryEmitInTheOrderTheyConnected) {
  engine::Signal<int> s;
  std::vector<std::string> heard;
  s.Connect([&](int v) { heard.push_back("a" + std::to_string(v)); });
  const auto b = s.Connect([&](int v) { heard.push_back("b" + std::to_string(v)); });
  s.Emit(1);
  s.Disconnect(b);
  s.Emit(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "a2"}));
}

TEST_F(SignalTest, AComponentsListenerGoesWithTheComponent) {
  engine::Signal<> s;
  int calls = 0;
  engine::Node* n = S().AddRoot("Listener");
  auto* c = n->AddComponent<Listener>();
  // The token ties the connection to the component's life, so no Disconnect is needed.
  s.Connect(c->lifeToken(), [&] { ++calls; });
  s.Emit();
  EXPECT_EQ(calls, 1);
  n->Destroy();
  Frames(1);
  s.Emit();
  EXPECT_EQ(calls, 1) << "a destroyed listener was called";
  // The dead entry is removed, not just skipped.
  EXPECT_EQ(s.size(), 0u);
}

TEST_F(SignalTest, AListenerMayDisconnectItselfOrConnectAnotherWhileHearing) {
  engine::Signal<> s;
  int first = 0, late = 0;
  // Declared before Connect so that the listener can capture it by reference; it has its value by
  // the first Emit.
  engine::Signal<>::Id self = 0;
  self = s.Connect([&] {
    ++first;
    s.Disconnect(self);
    s.Connect([&] { ++late; });
  });
  s.Emit();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(late, 0) << "a listener connected during an emit heard that emit";
  s.Emit();
  EXPECT_EQ(first, 1);
  // The first emit connected one late listener, and only the second emit reaches it.
  EXPECT_EQ(late, 1);
}

}  // namespace
