/*
 * Holds a merge back while the player decides whether to watch an ad for a bigger jump. SetView
 * stores the pair and shows the offer, WatchAds asks for the ad, and its completion picks the new
 * level and reveals the animal. The close button, the take button, a skipped ad and an outside
 * hide then end in CloseView, which performs the merge, with merged_ guarding against a second
 * one.
 */
#include "game/windows/SuperMergeView.h"

#include "engine/Animator.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdPlaces.h"
#include "game/board/Animal.h"
#include "game/presentation/HudStyle.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/MainHud.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/WindowFlags.h"
#include "game/state/GameFlags.h"

namespace game {

using namespace hud;

engine::Node* SuperMergeView::Build(engine::Node* layer) {
  engine::Node* win = layer->AddUIChild("SuperMergeView");
  auto* v = win->AddComponent<SuperMergeView>();
  // Registers the window as the offer the board side can reach; the destructor takes it back.
  SuperMergeOffer::window = v;
  engine::Node* panel = WindowFrame(win, LocalText("SuperMergeTitle"), {620, 640}, nullptr, [v]() { v->CloseView(); });
  panel->Find("BtnClose")->SetName("SuperMergeClose");
  Label(panel, "SuperMergeDes", LocalText("SuperMergeDes"), {0, 200}, {540, 70}, 26, Palette::kInk);
  engine::Image* start = Picture(panel, "StartEffect", "ui/glow", {0, 40}, {520, 260});
  start->color = engine::Color::Rgb(160, 210, 255, 0.8f);
  v->StartEffect = start->node();
  engine::Image* merge = Picture(panel, "MergeEffect", "ui/rays", {0, 40}, {360, 360});
  merge->color = engine::Color::Rgb(255, 220, 120, 0.9f);
  v->MergeEffect = merge->node();
  v->left = Picture(panel, "left", "", {-205, 40}, {150, 150});
  v->right = Picture(panel, "right", "", {205, 40}, {150, 150});
  v->Sketch = Label(panel, "Sketch", "+", {0, 40}, {120, 120}, 90, Palette::kGold)->node();
  v->center = Picture(panel, "center", "", {0, 40}, {210, 210});
  v->center->node()->AddComponent<engine::Animator>();
  v->Name = Label(panel, "Name", "", {0, -110}, {520, 56}, 36, Palette::kInk);
  engine::Button* ad = MakeButton(panel, "SuperMergeAd", "ui/button_green", {0, -200}, {340, 96}, [v]() { v->WatchAds(); });
  Picture(ad->node(), "Icon", "ui/ad", {-120, 0}, {56, 56});
  Label(ad->node(), "SuperMergeAdCaption", LocalText("SuperMergeWatch"), {30, 0}, {240, 70}, 30);
  v->VideoBtn = ad->node();
  // Shares its place with the ad button. SetView shows only the ad button and ShowAnimation only
  // this one; while the ad runs both are hidden.
  engine::Button* take = MakeButton(panel, "SuperMergeTake", "ui/button_yellow", {0, -200}, {300, 90}, [v]() { v->CloseView(); });
  Label(take->node(), "SuperMergeTakeCaption", LocalText("Ok"), {0, 0}, {260, 64}, 32);
  v->TakeBtn = take->node();
  win->SetActive(false);
  return win;
}

SuperMergeView::~SuperMergeView() {
  // Only its own registration is cleared, so a window built later keeps its own.
  if (SuperMergeOffer::window == this) SuperMergeOffer::window = nullptr;
}

void SuperMergeView::SetView(Animal* active, Animal* passive) {
  if (!active || !passive) return;
  // Handles to the nodes are kept rather than the Animal pointers, and CloseView looks the
  // components up again when it needs them.
  active_ = active->node();
  passive_ = passive->node();
  merged_ = false;
  curLevel = active->level;
  // The ordinary result, level 5 to 6. It stands unless a completed ad replaces it.
  finalLevel = curLevel + 1;
  node()->SetActive(true);
  StartEffect->SetActive(true);
  MergeEffect->SetActive(false);
  left->sprite = right->sprite = MainHud::AnimalIconOf(curLevel);
  left->node()->SetActive(true);
  right->node()->SetActive(true);
  center->node()->SetActive(false);
  Sketch->SetActive(true);
  VideoBtn->SetActive(true);
  TakeBtn->SetActive(false);
  Name->node()->SetActive(false);
}

void SuperMergeView::OnShown() {
  WindowFlags::isPopUp = true;
  if (MainHud* hud = MainHud::Instance()) hud->ChangePopUp();
  ads_.Listen(AdPlace::SuperMerge,
      [this]() {
        SoundManager::ResumeBGM();
        GameFlags::isAd = false;
        // From level 5 a draw of 0.1 gives 8 and a draw of 0.2 or more gives 7. It must be set
        // before ShowAnimation, which takes name and picture from it.
        finalLevel = SuperLevel(curLevel, engine::Random::Range(0.0f, 1.0f));
        ShowAnimation();
      },
      [this]() {
        SoundManager::ResumeBGM();
        GameFlags::isAd = false;
        CloseView();
      });
}

void SuperMergeView::OnHidden() {
  // Listening ends first, so a late ad result cannot reach a closed window.
  ads_.Stop();
  // However it closes, the two animals merge once.
  if (!merged_) CloseView();
}

void SuperMergeView::WatchAds() {
  // The hidden button doubles as the mark that an ad was already asked for.
  if (!VideoBtn->activeSelf() || GameFlags::isAd) return;
  VideoBtn->SetActive(false);
  if (MainHud* hud = MainHud::Instance()) hud->ShowRewardAd(std::string(AdPlace::SuperMerge));
}

void SuperMergeView::ShowAnimation() {
  StartEffect->SetActive(false);
  MergeEffect->SetActive(true);
  Name->SetText("Lv." + std::to_string(finalLevel) + " " + LocalText("Building" + std::to_string(finalLevel)));
  center->sprite = MainHud::AnimalIconOf(finalLevel);
  center->node()->SetActive(true);
  if (auto* a = center->node()->GetComponent<engine::Animator>()) a->Play("super_zhongjian");
  left->node()->SetActive(false);
  right->node()->SetActive(false);
  Sketch->SetActive(false);
  Name->node()->SetActive(true);
  TakeBtn->SetActive(true);
}

void SuperMergeView::CloseView() {
  if (merged_) return;
  // Set before Close, because hiding leads to OnHidden, which would otherwise call this method
  // again.
  merged_ = true;
  engine::Node* a = active_.get();
  engine::Node* p = passive_.get();
  Animal* mine = a ? a->GetComponent<Animal>() : nullptr;
  Animal* theirs = p ? p->GetComponent<Animal>() : nullptr;
  // Merge caps the result at the highest level reached.
  if (mine && theirs) mine->Merge(theirs, false, finalLevel);
  active_ = passive_ = nullptr;
  Close();
}

}  // namespace game
