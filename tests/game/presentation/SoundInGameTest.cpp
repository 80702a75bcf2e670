/*
 * Checks in the running main scene that the music manager is kept in the scene named
 * DontDestroyOnLoad, and that loading mainScene again leaves the same single manager with its
 * music still playing.
 */
#include <vector>

#include "../MainSceneFixture.h"
#include "engine/AudioSource.h"
#include "game/presentation/SoundManager.h"

namespace game::test {
namespace {

class SoundInGameTest : public MainSceneFixture {
 protected:
  // Walks every scene of the engine, because the manager lives outside the scene being reloaded. A
  // node already marked destroyed adds zero, so a duplicate awaiting removal doesn't count.
  static int LiveManagers() {
    int n = 0;
    for (engine::Scene* scene : engine::Engine::Instance().scenes()) {
      std::vector<SoundManager*> found;
      scene->root()->GetComponentsInChildren(found, true);
      for (SoundManager* s : found) n += s->node()->destroyed() ? 0 : 1;
    }
    return n;
  }
};

TEST_F(SoundInGameTest, TheLaunchersManagerPlaysTheMainMusicAndOutlivesSceneLoads) {
  StartMainScene();
  SoundManager* sound = SoundManager::Instance();
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->node()->scene()->name(), "DontDestroyOnLoad");
  EXPECT_EQ(sound->mCate, BGMCate::Main);
  EXPECT_EQ(sound->bgm->clip, "bgm_Main");
  EXPECT_TRUE(sound->bgm->isPlaying());

  // Back from a mini-game: the main scene is built again around the same manager.
  ASSERT_TRUE(engine::Engine::Instance().LoadScene("mainScene"));
  Frames(3);
  EXPECT_EQ(SoundManager::Instance(), sound);
  EXPECT_EQ(LiveManagers(), 1);
  EXPECT_TRUE(sound->bgm->isPlaying());
}

}  // namespace
}  // namespace game::test
