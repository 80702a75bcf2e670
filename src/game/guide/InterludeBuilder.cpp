/*
 * Builds the interlude's scene: a camera, a holder for the planet, a backdrop canvas behind it and
 * a front canvas for effects, title, dialog and skip button. The effects of the eras are all built
 * up front but left inactive, and InterludeController switches on the set of the era being left.
 * The builder only wires nodes to the controller; timing, taps and the change of era are handled
 * there.
 */
#include "game/guide/InterludeBuilder.h"

#include <cmath>
#include <string>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/guide/DialogBox.h"
#include "game/guide/InterludeController.h"
#include "game/presentation/HudStyle.h"
#include "game/presentation/Localization.h"
#include "game/presentation/StringExtensions.h"
#include "game/state/DataManager.h"

namespace game {

namespace {
// Behind the planet for the sky, above the main scene's mask (90) for the rest.
constexpr int kBackdropOrder = -50;
constexpr int kFrontOrder = 95;
// Where the planet sits on screen, in canvas units.
constexpr float kPlanetY = 320;

// Adds a purely decorative picture: with raycastTarget off it takes no taps, so it cannot cover
// the buttons or the dialog.
engine::Image* Pic(engine::Node* parent, const std::string& name, const std::string& sprite, glm::vec2 pos,
                   glm::vec2 size, engine::Color color = engine::Color::Rgb(255, 255, 255)) {
  engine::Node* n = parent->AddUIChild(name);
  n->localPosition = {pos, 0};
  n->rect.sizeDelta = size;
  auto* img = n->AddComponent<engine::Image>();
  img->sprite = sprite;
  img->color = color;
  img->raycastTarget = false;
  return img;
}

engine::Text* Caption(engine::Node* parent, const std::string& name, const std::string& text, glm::vec2 pos,
                      glm::vec2 size, int fontSize) {
  engine::Node* n = parent->AddUIChild(name);
  n->localPosition = {pos, 0};
  n->rect.sizeDelta = size;
  auto* t = n->AddComponent<engine::Text>();
  t->SetText(text);
  t->fontSize = fontSize;
  t->bestFit = true;
  t->bold = true;
  t->outlineColor = engine::Color::Rgb(20, 20, 50, 0.9f);
  return t;
}

engine::ParticleSystem* Burst(engine::Node* parent, const std::string& name, glm::vec2 pos, glm::vec2 size,
                              engine::Color color, int count) {
  engine::Node* n = parent->AddUIChild(name);
  n->localPosition = {pos, 0};
  n->rect.sizeDelta = size;
  auto* ps = n->AddComponent<engine::ParticleSystem>();
  ps->loop = true;
  ps->playOnAwake = true;
  ps->color = color;
  ps->count = count;
  return ps;
}

// Each era ends in its own colours: the ice of the late Ordovician, the green wave of the
// Silurian, the golden forests of the Devonian.
struct EraLook {
  engine::Color sky, glow, spark;
  const char* ray;
};
// Indexed by era - 1, so the first row belongs to era 1. Raising the number of eras above four
// needs a new row here.
constexpr EraLook kLooks[4] = {
    {engine::Color::Rgb(10, 26, 60), engine::Color::Rgb(150, 220, 255, 0.75f), engine::Color::Rgb(220, 245, 255), "ui/sparkle"},
    {engine::Color::Rgb(8, 40, 36), engine::Color::Rgb(120, 240, 160, 0.7f), engine::Color::Rgb(170, 255, 150), "ui/rays"},
    {engine::Color::Rgb(40, 24, 10), engine::Color::Rgb(255, 200, 90, 0.75f), engine::Color::Rgb(255, 220, 120), "ui/rays"},
    {engine::Color::Rgb(20, 16, 40), engine::Color::Rgb(220, 180, 255, 0.7f), engine::Color::Rgb(240, 220, 255), "ui/sparkle"},
};

// Builds one era's effects and story lines, with era counted from 1. The sky goes on the back
// canvas and the bursts on the front one, which puts the planet between them. Both roots go into
// Effects, the list the controller activates; a root left out of it would stay hidden.
DisplayConfig EraDisplay(int era, engine::Node* back, engine::Node* front) {
  const EraLook& look = kLooks[era - 1];
  DisplayConfig config;
  config.Era = era;
  engine::Node* sky = back->AddUIChild("Sky" + std::to_string(era));
  sky->rect.anchorMin = {0, 0};
  sky->rect.anchorMax = {1, 1};
  sky->rect.sizeDelta = {0, 0};
  sky->AddComponent<engine::Image>()->color = look.sky;
  engine::Image* halo = Pic(sky, "Halo", "ui/glow", {0, kPlanetY}, {760, 760}, look.glow);
  halo->node()->AddComponent<engine::Animator>()->Play("pulse");
  // Halo, rays and the ring burst share kPlanetY so that they stay centred on the planet; move
  // them together.
  engine::Image* rays = Pic(sky, "Rays", look.ray, {0, kPlanetY}, {640, 640}, look.glow);
  rays->node()->AddComponent<engine::Animator>()->Play("spin");
  for (int i = 0; i < 30; ++i) {
    // Scatters the stars without a random generator, so an era looks the same each time. The
    // remainder keeps x within -350..349 and y within -620..619, inside the 720 by 1280 layout.
    // For era 1, star 0 lands at (67 - 350, 31 - 620) = (-283, -589) and star 1 at (308 - 350, 204
    // - 620) = (-42, -416). Size and opacity cycle in threes: 10, 16, 22 and 0.35, 0.5, 0.65.
    const float x = std::fmod(static_cast<float>(i * 241 + era * 67), 700.0f) - 350.0f;
    const float y = std::fmod(static_cast<float>(i * 173 + era * 31), 1240.0f) - 620.0f;
    Pic(sky, "Star" + std::to_string(i), "ui/sparkle", {x, y}, glm::vec2(10.0f + static_cast<float>(i % 3) * 6),
        engine::Color{1, 1, 1, 0.35f + 0.15f * static_cast<float>(i % 3)});
  }
  sky->SetActive(false);
  config.Effects.push_back(sky);

  engine::Node* fx = front->AddUIChild("Effects" + std::to_string(era));
  fx->rect.sizeDelta = {720, 1280};
  Burst(fx, "Ring", {0, kPlanetY}, {520, 520}, look.spark, 36);
  Burst(fx, "Rain", {0, 120}, {720, 900}, look.spark, 24);
  fx->SetActive(false);
  config.Effects.push_back(fx);

  // The last era has no successor to introduce, so its line list stays empty and the controller
  // just waits before finishing. Other eras get three lines whose text keys count from 1: era 2
  // uses "interlude_2_1" to "interlude_2_3", spoken by the doctor, the woman and the man in turn.
  if (era < DataManager::MaxEra) {
    const NpcType speakers[3] = {NpcType::Doctor, NpcType::Woman, NpcType::Man};
    const NpcAction actions[3] = {NpcAction::Speak, NpcAction::Salute, NpcAction::Speak};
    for (int i = 0; i < 3; ++i)
      config.DialogConfigs.push_back(
          {"interlude_" + std::to_string(era) + "_" + std::to_string(i + 1), speakers[i], actions[i]});
  }
  return config;
}

}  // namespace

void BuildInterlude(engine::Scene& scene) {
  // The camera gets no position here; the controller copies the main camera's pose onto it in
  // Awake.
  engine::Node* camNode = scene.AddRoot("InterludeCamera");
  engine::Camera* camera = camNode->AddComponent<engine::Camera>();
  engine::Node* holder = scene.AddRoot("InterludePlanet");

  engine::Node* back = hud::CanvasLayer(scene, "InterludeBackdrop", kBackdropOrder);
  engine::Node* front = hud::CanvasLayer(scene, "InterludeCanvas", kFrontOrder);
  // The main scene stays out of reach while the story plays.
  auto* catcher = front->AddComponent<engine::Image>();
  catcher->color = engine::Color{0, 0, 0, 0};

  auto* ctrl = front->AddComponent<InterludeController>();
  // Camera and PlanetHolder have to be set before the controller's Awake runs, since it reads both
  // there to take over the view and the planet.
  ctrl->Camera = camera;
  ctrl->PlanetHolder = holder;
  ctrl->DialogInterval = 1.6f;
  // Pushed in era order starting from 1, because the controller looks up its entry as Effects[era
  // - 1].
  for (int era = 1; era <= DataManager::MaxEra; ++era) ctrl->Effects.push_back(EraDisplay(era, back, front));

  // The title names the era being left and the one to come. Both numbers are held within
  // 1..MaxEra, so in the last era the two names are the same instead of asking for a missing text
  // key.
  const int era = std::clamp(DataManager::CurEra(), 1, DataManager::MaxEra);
  const int next = std::min(era + 1, DataManager::MaxEra);
  Caption(front, "InterludeTitle",
          StringExtensions::Format(Localization::GetTextValue("interlude_title"),
                                   {Localization::GetTextValue("era_name" + std::to_string(era)),
                                    Localization::GetTextValue("era_name" + std::to_string(next))}),
          {0, 560}, {660, 80}, 40);
  ctrl->Dialog = DialogBox::Build(front, "InterludeDialog", -300);

  engine::Node* skip = front->AddUIChild("BtnSkip");
  skip->localPosition = {0, -520, 0};
  skip->rect.sizeDelta = {220, 80};
  auto* img = skip->AddComponent<engine::Image>();
  img->sprite = "ui/button";
  img->color = engine::Color::Rgb(90, 100, 140, 0.9f);
  skip->AddComponent<engine::Button>()->AddListener([ctrl] { ctrl->Skip(); });
  Caption(skip, "BtnSkipText", Localization::GetTextValue("story_skip"), {0, 0}, {200, 64}, 30);
  ctrl->BtnSkip = skip;

  // Comes out of the black the main scene faded to.
  engine::Node* cover = front->AddUIChild("Cover");
  cover->rect.anchorMin = {0, 0};
  cover->rect.anchorMax = {1, 1};
  cover->rect.sizeDelta = {0, 0};
  auto* black = cover->AddComponent<engine::Image>();
  black->color = engine::Color{0, 0, 0, 1};
  // Lets taps through to the skip button while the black is still fading.
  black->raycastTarget = false;
  engine::Engine::Instance().tweens().Fade(black, 0.0f, 0.5f).OnComplete([cover] { cover->SetActive(false); });
}

}  // namespace game
