/*
 * Builds the nodes of the mist screen in code and wires them to the objects that drive them. The
 * bar comes first because it creates the RebornController, whose fields the era panel, the info
 * panel and the rebirth pop-up then fill in. Buttons call back into the controller or the pop-up
 * through captured pointers. The windows start hidden and are shown later by that controller. The
 * greeting box and the evolution mask get canvas layers of their own above the windows.
 */
#include "game/flow/mist/MistScreenBuilder.h"

#include <string>

#include "engine/CanvasSize.h"
#include "engine/Animator.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "game/flow/CanvasManager.h"
#include "game/flow/CarGameManager.h"
#include "game/flow/hud/EvolveMask.h"
#include "game/presentation/HudStyle.h"
#include "game/presentation/effects/TwirlScripts.h"
#include "game/flow/mist/MistItem.h"
#include "game/flow/mist/MistScroller.h"
#include "game/flow/mist/RebornController.h"
#include "game/flow/mist/RebornPopup.h"
#include "game/guide/DialogBox.h"
#include "game/windows/HudWindow.h"

namespace game {

namespace {
using namespace hud;
// The bar sits over the HUD (10) and under the windows (40); its windows just above those.
constexpr int kBarOrder = 12;
constexpr int kWindowsOrder = 41;
constexpr int kGreetingOrder = 70;
// Higher than the greeting (70) as well, so the evolution mask covers the other layers built here.
constexpr int kMaskOrder = 90;
constexpr engine::Color kCyan = engine::Color::Rgb(90, 215, 230);
constexpr engine::Color kOrange = engine::Color::Rgb(245, 150, 60);

std::string T(const std::string& key) { return CanvasManager::LocalText(key); }

// Three era badges with their markers and the two bars between them, centred at `y`.
void ThreeErasRow(engine::Node* parent, float y, std::array<engine::Image*, 3>& points,
                  std::array<engine::Image*, 3>& eras, std::array<engine::Text*, 3>& names, engine::Image*& left,
                  engine::Image*& right) {
  // The bars are centred on the gaps between the badges. At 150 wide, the left one runs from -175
  // to -25 and stays clear of the 40-wide markers at -200 and 0.
  left = Bar(parent, "LeftProgress", {-100, y - 100}, {150, 16}, kOrange);
  right = Bar(parent, "RightProgress", {100, y - 100}, {150, 16}, kOrange);
  for (int i = 0; i < 3; ++i) {
    // Gives -200, 0 and 200 for the three badges.
    const float x = -200.0f + 200.0f * static_cast<float>(i);
    eras[static_cast<size_t>(i)] = Picture(parent, "Era" + std::to_string(i), "ui/planet1", {x, y}, {130, 130});
    engine::Text* name = Label(parent, "EraName" + std::to_string(i), "", {x, y + 82}, {190, 30}, 22, Palette::kInk);
    name->outlineColor = engine::Color{0, 0, 0, 0};
    names[static_cast<size_t>(i)] = name;
    engine::Image* mark = Picture(parent, "Point" + std::to_string(i), "ui/point_cyan", {x, y - 100}, {40, 40});
    // The halo has to be the marker's first child: ShowThreeEras finds it by position, not by
    // name, when it lights up the current era.
    engine::Image* halo = Picture(mark->node(), "Current", "ui/ring", {0, 0}, {64, 64});
    halo->color = kOrange;
    points[static_cast<size_t>(i)] = mark;
  }
}

RebornController* BuildBar(engine::Node* layer) {
  // Between the planet and the board, and with the board at the bottom edge on a taller screen.
  engine::Node* bar = Box(layer, "MistBar", {0, -147}, {720, 110});
  engine::AnchorToNearerEdge(bar);
  // The controller lives on the bar node, and button callbacks in the other windows keep its raw
  // pointer, so the bar must last as long as they do. Its Awake only connects signals, and the
  // fields set below are tested for null before use.
  auto* reborn = bar->AddComponent<RebornController>();
  engine::Image* pill = Panel(bar, "MistBarBack", {42, 0}, {536, 84}, Palette::kPill, true);
  pill->cornerRadius = 30;
  pill->node()->AddComponent<engine::Button>()->AddListener([reborn] { reborn->ShowStatPanel(); });
  engine::Button* badge = MakeButton(bar, "BtnEraPanel", "ui/circle", {-290, 0}, {96, 96}, [reborn] { reborn->ShowStatPanel(); });
  badge->GetComponent<engine::Image>()->type = engine::Image::Type::Simple;
  badge->GetComponent<engine::Image>()->color = engine::Color::Rgb(40, 30, 60, 0.8f);
  // The picture is a placeholder until Init puts in the sprite of the current era.
  reborn->ImageEra = Picture(badge->node(), "ImageEra", "ui/planet1", {0, 0}, {88, 88});
  // UpdateProgress plays "pulse" on this animator when the era is complete and another one
  // follows.
  reborn->eraBadge = badge->node()->AddComponent<engine::Animator>();
  reborn->TextMistProgress = Label(bar, "TextMistProgress", "", {5, 20}, {380, 30}, 22, Palette::kWhite,
                                   engine::Text::Align::MiddleLeft);
  Picture(bar, "MistIcon", "ui/mist", {-210, 20}, {34, 34});
  // The upper bar shows how many of the era's mists are cleared, the thin one below it how far the
  // coins reach towards the next price.
  reborn->MistProgress = Bar(bar, "MistProgress", {30, -6}, {500, 20}, kCyan);
  reborn->MistSubProgress = Bar(bar, "MistSubProgress", {30, -28}, {500, 12}, Palette::kGold);

  engine::Image* hint = Panel(bar, "UnlockPanel", {30, 78}, {470, 50}, kOrange, true);
  hint->cornerRadius = 25;
  // Tapping the hint does the same as tapping the lock on the planet: it turns to the next mist
  // and opens the info panel.
  hint->node()->AddComponent<engine::Button>()->AddListener([reborn] { reborn->FocusMist(); });
  reborn->unlockpanel_text = Label(hint->node(), "unlockpanel_text", "", {0, 0}, {450, 44}, 22);
  reborn->UnlockPanel = hint->node();
  // UpdateSubProgress shows the hint once the coins reach half the price of the next mist.
  hint->node()->SetActive(false);

  // The label in this box is a pattern and is never seen itself, since its parent stays inactive.
  // ShowBonusPrompt copies its place, font size and colours to a new node for each announcement.
  engine::Node* templates = Box(bar, "MistPromptTemplate", {0, 0}, {10, 10});
  reborn->prompt = Label(templates, "MistPrompt", "", {0, 150}, {640, 56}, 34, engine::Color::Rgb(120, 255, 170));
  reborn->prompt->bold = true;
  templates->SetActive(false);
  // The copies of the prompt are added under this node, so it must be active for them to be seen.
  reborn->pre = bar;
  return reborn;
}

// The window where a mist is bought. Its texts are left empty here because ShowMistInfo writes the
// name, the bonuses and the prices each time it opens.
void BuildMistInfo(engine::Node* layer, RebornController* reborn) {
  engine::Node* win = layer->AddUIChild("MistInfo");
  win->tag = "Window";
  win->AddComponent<HudWindow>();
  // Closing goes through HideMistInfo instead of just hiding the node, because that also stops
  // listening for ad answers and lets the planet be turned again.
  engine::Node* panel = WindowFrame(win, T("mist_info_title"), {600, 640}, nullptr, [reborn] { reborn->HideMistInfo(); });
  Picture(panel, "MistArt", "ui/mist", {0, 170}, {130, 130});
  reborn->TextMistName = Label(panel, "TextMistName", "", {0, 75}, {520, 50}, 34, Palette::kInk);
  Label(panel, "BonusCaption", T("mist_info_income"), {0, 20}, {520, 36}, 24, Palette::kInk);
  reborn->TextOldBuff = Label(panel, "TextOldBuff", "", {-130, -40}, {180, 56}, 40, engine::Color::Rgb(150, 130, 120));
  Picture(panel, "BuffArrow", "ui/arrow", {0, -40}, {60, 60})->color = kOrange;
  reborn->TextNewBuff = Label(panel, "TextNewBuff", "", {130, -40}, {180, 56}, 44, engine::Color::Rgb(60, 170, 80));

  // False means no discount, so this button pays the full price.
  reborn->BtnFull = MakeButton(panel, "BtnFull", "ui/button_green", {-135, -180}, {240, 90}, [reborn] { reborn->UnlockMist(false); });
  Picture(reborn->BtnFull->node(), "Icon", "ui/coin", {-80, 0}, {48, 48});
  reborn->TextFullPrice = Label(reborn->BtnFull->node(), "TextFullPrice", "", {22, 0}, {160, 60}, 30);
  Label(panel, "FullCaption", T("mist_buy_full"), {-135, -250}, {240, 34}, 22, Palette::kInk);
  // This press only asks for the ad. The half price is taken later, when OnRewardedAdCompleted
  // calls UnlockMist(true).
  reborn->BtnHalf = MakeButton(panel, "BtnHalf", "ui/button_blue", {135, -180}, {240, 90}, [reborn] { reborn->UnlockMistByWatchAd(); });
  Picture(reborn->BtnHalf->node(), "Icon", "ui/ad", {-80, 0}, {48, 48});
  reborn->TextHalfPrice = Label(reborn->BtnHalf->node(), "TextHalfPrice", "", {22, 0}, {160, 60}, 30);
  Label(panel, "HalfCaption", T("mist_buy_half"), {135, -250}, {240, 34}, 22, Palette::kInk);
  reborn->MistInfo = win;
  win->SetActive(false);
}

void BuildStatPanel(engine::Node* layer, RebornController* reborn) {
  engine::Node* win = layer->AddUIChild("StatPanel");
  win->tag = "Window";
  win->AddComponent<HudWindow>();
  // Nothing is registered while this panel is open, so hiding the node is enough to close it.
  engine::Node* panel = WindowFrame(win, T("era_panel_title"), {640, 940}, nullptr, [win] { win->SetActive(false); });
  // The row fills the controller's own arrays, and the pop-up has a second set, so the two can be
  // drawn independently.
  ThreeErasRow(panel, 300, reborn->PointsInProgress, reborn->ThreeEras, reborn->EraNames, reborn->LeftProgress,
               reborn->RightProgress);
  reborn->TextMistProgressInStat = Label(panel, "TextMistProgressInStat", "", {0, 150}, {520, 40}, 28, Palette::kInk);

  engine::Node* listNode = Box(panel, "MistScroller", {0, -90}, {580, 440});
  Panel(listNode, "ListBack", {0, 0}, {580, 440}, engine::Color::Rgb(235, 220, 195));
  engine::Node* content = listNode->AddUIChild("Content");
  // Both anchors lie on the top edge and the pivot is at the top centre, so the content takes the
  // full width of the list and grows downwards as cells are added.
  content->rect.anchorMin = {0, 1};
  content->rect.anchorMax = {1, 1};
  content->rect.pivot = {0.5f, 1};
  content->rect.sizeDelta = {0, 0};
  // The list wakes first: the scroller fills it as soon as it shows.
  auto* list = listNode->AddComponent<engine::ScrollList>();
  auto* scroller = listNode->AddComponent<MistScroller>();
  scroller->list = list;
  // Makes an unfilled cell. MistScroller calls it only when the era has more mists than there are
  // cells, and fills the cell afterwards.
  scroller->makeCell = [](engine::Node* parent) {
    engine::Image* cell = Panel(parent, "MistItem", {0, 0}, {550, 66}, engine::Color::Rgb(255, 248, 232));
    cell->cornerRadius = 16;
    // The new item's id is still 0, so its OnEnable does nothing before UpdateContent gives it a
    // mist.
    auto* item = cell->node()->AddComponent<MistItem>();
    Picture(cell->node(), "Icon", "ui/mist", {-240, 0}, {44, 44});
    item->Name = Label(cell->node(), "Name", "", {10, 0}, {440, 56}, 24, Palette::kInk, engine::Text::Align::MiddleLeft);
    item->Name->outlineColor = engine::Color{0, 0, 0, 0};
    item->Tick = Picture(cell->node(), "Tick", "ui/check", {240, 0}, {48, 48})->node();
    return item;
  };
  // The era panel is hidden before FocusMist opens the info panel, so the two windows do not lie
  // over each other.
  engine::Button* next = MakeButton(panel, "BtnNextMist", "ui/button_green", {0, -380}, {320, 84}, [win, reborn] {
    win->SetActive(false);
    reborn->FocusMist();
  });
  Picture(next->node(), "Icon", "ui/lock", {-120, 0}, {48, 48});
  Label(next->node(), "BtnNextMistText", T("mist_next"), {24, 0}, {240, 60}, 28);
  // The whole button node is handed over because UpdateProgress hides it when the era has no mist
  // left to clear.
  reborn->BtnNextMist = next->node();
  reborn->StatPanel = win;
  // Hidden only after the children are wired. Each later showing wakes the scroller, which reads
  // the current era afresh.
  win->SetActive(false);
}

// One window with two pages in the same frame: the finished era first, then the choice to evolve.
// The Next button leads from one to the other.
RebornPopup* BuildPopup(engine::Node* layer, RebornController* reborn) {
  engine::Node* win = layer->AddUIChild("RebornPopup");
  win->tag = "Window";
  auto* popup = win->AddComponent<RebornPopup>();
  engine::Node* panel = WindowFrame(win, T("reborn_title"), {640, 820}, nullptr, [popup] { popup->Close(); });

  engine::Node* overview = Box(panel, "Overview", {0, 0}, {640, 820});
  Picture(overview, "Glow", "ui/rays", {0, 150}, {420, 420})->color = engine::Color::Rgb(255, 220, 140, 0.6f);
  Label(overview, "OverviewText", T("reborn_era_complete"), {0, 270}, {560, 50}, 30, Palette::kInk);
  ThreeErasRow(overview, 110, popup->PointsInProgress, popup->ThreeEras, popup->EraNames, popup->LeftProgress,
               popup->RightProgress);
  Picture(overview, "MistIcon", "ui/mist", {-70, -60}, {50, 50});
  popup->TextMistProgress = Label(overview, "TextMistProgress", "", {20, -60}, {160, 50}, 34, Palette::kInk);
  Label(overview, "OverviewHint", T("reborn_overview_hint"), {0, -150}, {540, 90}, 24, Palette::kInk);
  engine::Button* next = MakeButton(overview, "BtnNext", "ui/button_green", {0, -300}, {280, 90}, [popup] { popup->ShowDecision(); });
  Label(next->node(), "BtnNextText", T("reborn_next"), {0, 0}, {250, 60}, 32);
  popup->Overview = overview;

  // Has the same place and size as the overview page, so just one of the two may be active at a
  // time. It starts hidden, which leaves the overview as the first page.
  engine::Node* decision = Box(panel, "Decision", {0, 0}, {640, 820});
  Picture(decision, "PlanetGlow", "ui/glow", {0, 140}, {440, 440})->color = engine::Color::Rgb(160, 220, 255, 0.7f);
  // The sprite here is only a placeholder from the build.
  popup->ImagePlanet = Picture(decision, "ImagePlanet", "ui/planet2", {0, 140}, {300, 300});
  popup->TextDesc = Label(decision, "TextDesc", "", {0, -110}, {560, 150}, 26, Palette::kInk);
  engine::Button* go = MakeButton(decision, "BtnEvolve", "ui/button_yellow", {0, -300}, {300, 96}, [popup] { popup->Evolve(); });
  Label(go->node(), "BtnEvolveText", T("reborn_evolve"), {0, 0}, {270, 64}, 34);
  popup->Decision = decision;
  decision->SetActive(false);
  win->SetActive(false);
  // The controller opens the pop-up through this pointer, from the era badge or after the last
  // mist of an era is bought.
  reborn->rebornPopup = popup;
  // The pop-up draws its own row through the controller, which holds the era sprites and the rules
  // for marks and bars. The callback keeps a plain pointer, so the controller must outlive the
  // pop-up's use of it.
  popup->showEras = [reborn](RebornPopup& p, float fill) {
    reborn->ShowThreeEras(p.PointsInProgress, p.ThreeEras, p.EraNames, p.LeftProgress, p.RightProgress, fill);
  };
  return popup;
}

}  // namespace

void BuildMistScreen(engine::Scene& scene, CanvasManager& hud, CarGameManager& gm) {
  // Has to run before the other builders, since they store their nodes in the controller it
  // returns.
  RebornController* reborn = BuildBar(CanvasLayer(scene, "MistHud", kBarOrder));
  engine::Node* windows = CanvasLayer(scene, "MistWindows", kWindowsOrder);
  BuildStatPanel(windows, reborn);
  BuildMistInfo(windows, reborn);
  BuildPopup(windows, reborn);

  engine::Node* greeting = CanvasLayer(scene, "StoryLayer", kGreetingOrder);
  // The greeting only talks: taps go through it to the board and the HUD.
  gm.DialogsAfterEvolve = DialogBox::Build(greeting, "DialogsAfterEvolve", -300)->node();
  gm.DialogsAfterEvolve->GetComponent<engine::Image>()->raycastTarget = false;

  engine::Node* maskLayer = CanvasLayer(scene, "EvolveMaskLayer", kMaskOrder);
  engine::Node* maskNode = maskLayer->AddUIChild("EvolveMask");
  // Anchors in opposite corners with a size delta of zero stretch the mask over the whole layer,
  // whatever the screen size.
  maskNode->rect.anchorMin = {0, 0};
  maskNode->rect.anchorMax = {1, 1};
  maskNode->rect.sizeDelta = {0, 0};
  auto* image = maskNode->AddComponent<engine::Image>();
  // Fully transparent at first, so showing the node does not by itself darken the screen.
  image->color = engine::Color{0, 0, 0, 0};
  // The component sits on the layer and not on the mask node. That node is switched off below, and
  // a component on it would be switched off too.
  auto* mask = maskLayer->AddComponent<EvolveMask>();
  mask->mask = image;
  mask->twirl = maskNode->AddComponent<TwirlScripts>();
  mask->twirl->radius = {0.6f, 0.6f};
  maskNode->SetActive(false);
  hud.evolveMask = mask;
}

}  // namespace game
