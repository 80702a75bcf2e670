#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"

// A clean engine with one empty scene per test.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SetLogToStderr(false);
    auto& e = engine::Engine::Instance();
    e.Reset();
    e.SetBackend(nullptr);
    e.SetAudio(nullptr);
    e.RegisterScene("Test", [](engine::Scene&) {});
    e.LoadScene("Test");
  }
  void TearDown() override { engine::Engine::Instance().Reset(); }
  engine::Engine& E() { return engine::Engine::Instance(); }
  engine::Scene& S() { return *E().GetScene("Test"); }
  void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) E().Step(dt);
  }
  // Outlives TearDown's reset, which still calls the recorders' OnDisable and OnDestroy.
  std::vector<std::string> log;
};

// Writes every life-cycle call into a shared journal.
class Recorder : public engine::Component {
 public:
  Recorder(std::vector<std::string>* log, std::string id) : log_(log), id_(std::move(id)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void Note(const std::string& what) { log_->push_back(id_ + ":" + what); }

 private:
  std::vector<std::string>* log_;
  std::string id_;
};
