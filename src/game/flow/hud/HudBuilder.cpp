/*
 * Builds the main screen's HUD in code: bars, buttons, counters, effects and messages, mostly
 * placed by fixed coordinates and handed to CanvasManager or its buyButton through plain pointers.
 * BuildHud sets the order: the icon prefab and the CanvasManager come first, the windows next
 * because buttons capture them, then the parts on the HUD canvas. The effects need the coin
 * counter that the top bar makes. After that the children are anchored to the screen's edges, and
 * the messages go on a canvas of their own above the windows.
 */
#include "game/flow/hud/HudBuilder.h"

#include "engine/Animator.h"
#include "engine/CanvasSize.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/BlocksManager.h"
#include "game/flow/CanvasManager.h"
#include "game/flow/hud/CarBannerView.h"
#include "game/flow/hud/HudChallengeButtons.h"
#include "game/flow/hud/HudMemberButtons.h"
#include "game/flow/hud/HudSettingsBuilder.h"
#include "game/flow/hud/HudWindowButtons.h"
#include "game/flow/hud/MistSavingHint.h"
#include "game/flow/levels/LevelUpView.h"
#include "game/presentation/HudStyle.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/effects/EffectsPool.h"
#include "game/presentation/effects/FlashBloom.h"
#include "game/presentation/effects/FlyCoins.h"
#include "game/presentation/effects/PoolEnums.h"
#include "game/state/FlickerCounter.h"
#include "game/state/SavedRecords.h"
#include "game/windows/FreeAnimalPopup.h"
#include "game/windows/WindowRegistry.h"
#include "game/tracking/PromoBuilder.h"
#include "game/windows/WindowsBuilder.h"

namespace game {

namespace {
using namespace hud;
// The lowest of the three orders here, so messages and the mini-game curtain cover the HUD.
constexpr int kHudOrder = 10;
constexpr int kMessagesOrder = 80;  // above the windows (40) and the level-up view (60)
constexpr int kTransitionOrder = 95;  // the curtain into a mini-game covers everything

// BuyButton::Refresh instantiates this path and sets the sprite itself, which is why none is set
// here. The image takes no raycasts, so a press on the icon reaches the button.
void RegisterHudPrefabs() {
  engine::Resources::RegisterPrefab("Prefabs/UI/AnimalIcon", [](engine::Node& root) {
    root.rect.sizeDelta = {70, 70};
    auto* img = root.AddComponent<engine::Image>();
    img->raycastTarget = false;
    root.AddComponent<engine::Animator>();
  });
}

// A dark rounded pill with an icon on its left and a counter text.
engine::Text* Counter(engine::Node* parent, const std::string& pill, const std::string& textName,
                      const std::string& icon, glm::vec2 pos, glm::vec2 size, int fontSize, engine::Color color,
                      engine::Image** iconOut = nullptr) {
  // Worked for size {210, 50}: the icon is 56 wide at x -80, ending at -52, and the text is 144
  // wide at x 25, starting at -47, so 5 units stay between them.
  engine::Image* bg = Panel(parent, pill, pos, size, Palette::kPill);
  // Half the height as radius makes the ends full half circles.
  bg->cornerRadius = size.y / 2;
  engine::Image* ic = Picture(bg->node(), textName == "coinText" ? "coinImg" : textName + "Icon", icon,
                              {-size.x / 2 + size.y / 2, 0}, {size.y + 6, size.y + 6});
  if (iconOut) *iconOut = ic;
  return Label(bg->node(), textName, "0", {size.y / 2, 0}, {size.x - size.y - 16, size.y - 6}, fontSize, color);
}

void BuildTopBar(engine::Node* root, CanvasManager& cm) {
  engine::Image* bar = Panel(root, "TopBar", {0, 578}, {700, 120}, engine::Color::Rgb(60, 40, 90, 0.55f));
  bar->cornerRadius = 36;

  // Level badge with the experience bar and the level title.
  engine::Button* level = MakeButton(root, "LevelBadge", "ui/circle", {-300, 590}, {96, 96}, []() {
    // The view is looked up at press time, so it need not exist while the HUD is built.
    if (LevelUpView* v = LevelUpView::Instance()) v->ShowLatestView();
  });
  engine::Image* badge = level->GetComponent<engine::Image>();
  badge->type = engine::Image::Type::Simple;
  badge->color = engine::Color::Rgb(255, 170, 60);
  Picture(badge->node(), "LevelRing", "ui/ring", {0, 0}, {100, 100})->color = Palette::kWhite;
  cm.playerLvText = Label(badge->node(), "playerLvText", "1", {0, 2}, {80, 60}, 40);
  cm.HeadRef = badge->node();
  cm.playerNameText = Label(root, "playerNameText", "", {-150, 616}, {190, 34}, 24, Palette::kWhite,
                            engine::Text::Align::MiddleLeft);
  cm.expImg = Bar(root, "ExpBar", {-150, 578}, {190, 24}, engine::Color::Rgb(120, 230, 110));
  // BuildHud looks for this node by the name expImg when it collects the counters.
  cm.expImg->node()->SetName("expImg");

  // Diamonds and path coins on the right.
  engine::Image* diamondIcon = nullptr;
  cm.diamondText = Counter(root, "DiamondPill", "diamondText", "ui/diamond", {135, 612}, {210, 50}, 28,
                           Palette::kDiamond, &diamondIcon);
  cm.diamondText->node()->AddComponent<FlickerCounter>();
  cm.diamondTextAnimation = cm.diamondText->node()->AddComponent<engine::Animator>();
  cm.diamondImg = diamondIcon->node();
  // Counter named this icon diamondTextIcon; from here on it goes by diamondImg.
  cm.diamondImg->SetName("diamondImg");
  cm.diamondImg->AddComponent<engine::Animator>();
  engine::Node* sparkle = Box(cm.diamondImg, "DiamondSparkle", {0, 0}, {80, 80});
  sparkle->AddComponent<engine::ParticleSystem>()->color = Palette::kDiamond;
  engine::Image* rays = Picture(root, "diamondAnimation", "ui/rays", {135, 612}, {200, 200});
  rays->color = engine::Color::Rgb(160, 230, 255, 0.8f);
  cm.diamondAnimation = rays->node();
  cm.diamondAnimation->SetActive(false);
  cm.pathCoinText = Counter(root, "PathCoinPill", "pathCoinText", "ui/pathcoin", {135, 558}, {210, 44}, 24,
                            Palette::kTeal);

  // Coins, the main counter, and the income under it.
  engine::Image* coinIcon = nullptr;
  cm.coinText = Counter(root, "CoinPill", "coinText", "ui/coin", {0, 498}, {360, 70}, 40, Palette::kGold, &coinIcon);
  cm.coinText->node()->AddComponent<FlickerCounter>();
  cm.coinAnimation = cm.coinText->node()->AddComponent<engine::Animator>();
  cm.coinimgAnimation = coinIcon->node()->AddComponent<engine::Animator>();
  // A node at the coin icon that BuildEffects gives to FlyCoins as the target, so the top bar has
  // to be built before the effects.
  cm.CoinRef = coinIcon->node()->AddUIChild("CoinRef");
  cm.incomeSecText = Label(root, "incomeSecText", "0", {0, 446}, {300, 34}, 26, Palette::kGold);
  cm.playerBuffText = Label(root, "playerBuffText", "Coins x1", {245, 446}, {170, 30}, 20);
  cm.bufftimetext = Label(root, "bufftimetext", "", {-245, 446}, {170, 30}, 22, engine::Color::Rgb(255, 150, 90));
  cm.bufftimetext->node()->SetActive(false);
  cm.pathContent = Label(root, "pathContent", "", {-245, 405}, {190, 30}, 20, Palette::kWhite);
  engine::Image* speedPanel = Panel(root, "SpeedTimePanel", {245, 405}, {170, 36}, engine::Color::Rgb(60, 130, 230, 0.85f));
  Picture(speedPanel->node(), "SpeedIcon", "ui/speed", {-65, 0}, {30, 30});
  Label(speedPanel->node(), "speedTimeText", "", {15, 0}, {130, 30}, 22);
  speedPanel->node()->SetActive(false);
  Label(root, "TextSpeedTip", LocalText("Speed_Tip"), {0, 400}, {280, 30}, 20,
        engine::Color::Rgb(140, 220, 255))
      ->node()
      ->SetActive(false);
  // The chain above ends in SetActive and yields no text, so the label is fetched again by name.
  // It is already inactive here, so FindDeep has to reach inactive nodes too.
  cm.TextSpeedTip = root->FindDeep("TextSpeedTip")->GetComponent<engine::Text>();
  // The badge is 96 high, so its lower edge lies at -48; a text 26 high centred at -62 starts at
  // -49, just under it.
  cm.TextLevelRewardCountdown = Label(badge->node(), "TextLevelRewardCountdown", "", {0, -62}, {120, 26}, 18,
                                      engine::Color::Rgb(255, 230, 120));
  cm.TextLevelRewardCountdown->node()->SetActive(false);
}

// The glowing free-animal gift: taps fill it, a full glow drops a gift egg.
void BuildGlow(engine::Node* root, CanvasManager& cm) {
  // cm is captured by reference and must outlive the button; CanvasManager sits on the root that
  // this button hangs from.
  engine::Button* b = MakeButton(root, "freeAnimalGlow", "", {-300, 330}, {110, 110}, [&cm]() { cm.GetAnimalByClick(); });
  // The button's own image is fully transparent; the halo and the gift are what the player sees.
  b->GetComponent<engine::Image>()->color = engine::Color{1, 1, 1, 0};
  engine::Image* halo = Picture(b->node(), "Halo", "ui/glow", {0, 0}, {150, 150});
  halo->color = engine::Color::Rgb(255, 220, 120);
  Picture(b->node(), "Gift", "ui/gift", {0, 0}, {84, 84});
  // AnimalGlow reaches FlashBloom by static calls, so no pointer to this component is stored in
  // cm.
  auto* bloom = b->node()->AddComponent<FlashBloom>();
  bloom->meshObj = halo->node();
  bloom->shakeAmount = 4;
  cm.freeAnimalGlow = b->node();
}

void BuildBottomBar(engine::Node* root, CanvasManager& cm, const HudWindows& w) {
  engine::Image* bar = Panel(root, "BottomBar", {0, -566}, {710, 140}, engine::Color::Rgb(60, 40, 90, 0.55f));
  bar->cornerRadius = 40;

  // The recycle bin: animals dropped on it are sold.
  engine::Image* bin = Panel(root, "recycle", {-300, -572}, {100, 100}, engine::Color::Rgb(110, 90, 140, 0.9f), true);
  bin->cornerRadius = 50;
  Picture(bin->node(), "BinIcon", "ui/bin", {0, 0}, {70, 70});
  engine::Node* smoke = Box(bin->node(), "trashSmokeEffect", {0, 20}, {120, 120});
  cm.trashSmokeEffect = smoke->AddComponent<engine::ParticleSystem>();
  cm.trashSmokeEffect->color = engine::Color::Rgb(200, 200, 210);
  cm.recycle = bin->node();

  // The buy button: icon of the offered animal, its price and the coin mark, or the ad mark.
  engine::Button* buy = MakeButton(root, "mainShopBuyBtn", cm.buyButton.showBuildBtnImage, {0, -572}, {240, 120},
                                   [&cm]() { cm.GetBuildByCoin(); });
  // Off at first; BuyButton::SetAnimator turns it on when the free offer returns.
  buy->node()->AddComponent<engine::Animator>()->SetEnabled(false);
  cm.buyButton.mainShopBuyBtn = buy->node();
  // Refresh hangs the animal icon here at x -90. With 70 units of width it ends at -55, left of
  // the caption, which starts at -45.
  engine::Node* show = Box(buy->node(), "showBuild", {0, 0}, {240, 120});
  cm.buyButton.showBuild = show;
  Label(show, "BuyCaption", LocalText("BuyAnimal"), {30, 26}, {150, 30}, 22);
  // The coin and the price share the row at y -18 with the ad mark, and Refresh shows one set or
  // the other.
  cm.buyButton.showpriceimage = Picture(show, "showpriceimage", "ui/coin", {-28, -18}, {34, 34})->node();
  cm.buyButton.showBuildPriceText = Label(show, "showBuildPriceText", "0", {45, -18}, {120, 40}, 30, Palette::kWhite,
                                engine::Text::Align::MiddleLeft);
  // The video mark and "Free" beside it, both inside the button.
  engine::Image* adMark = Picture(show, "showBuildIconAd", "ui/ad", {-6, -18}, {44, 44});
  Label(adMark->node(), "AdFree", LocalText("Free"), {60, 0}, {100, 36}, 26, Palette::kWhite,
        engine::Text::Align::MiddleLeft);
  cm.buyButton.showBuildIconAd = adMark->node();
  // Matches isShowBuildAd, which starts false, until the first Refresh.
  cm.buyButton.showBuildIconAd->SetActive(false);
  // Over the button, while saving for the next mist beats buying.
  engine::Node* saving = Box(root, "MistSavingHint", {0, -492}, {360, 40});
  // The hint sits on the outer node and only the pill inside is switched off below, so the
  // component's own node stays active.
  auto* hint = saving->AddComponent<MistSavingHint>();
  engine::Image* pill = Panel(saving, "MistSavingPill", {0, 0}, {360, 40}, engine::Color::Rgb(227, 139, 56, 0.92f));
  pill->cornerRadius = 20;
  hint->text = Label(pill->node(), "MistSavingText", "", {0, 0}, {350, 36}, 22);
  pill->node()->SetActive(false);

  // Side buttons; the dial and speed buttons unlock with the animal levels.
  engine::Text* caption = nullptr;
  // The window pointer is copied into the lambda, because w refers to a local of BuildHud that is
  // gone by the time of a press. The speed and auto-merge buttons do the same.
  cm.spin = IconButton(root, "spin", "ui/dial", LocalText("wheel_title"), {-185, -572},
                       [win = w.dial]() { win->SetActive(true); }, &caption)
                ->node();
  cm.TextWheel = caption;
  // Two fields name one node here, and speedBtn below is doubled the same way; a change through
  // one shows in the other.
  cm.BtnOpenDialPage = cm.spin;
  cm.speedBtn = IconButton(root, "speedBtn", "ui/speed", LocalText("SpeedUp"), {185, -572},
                           [win = w.speed]() { win->SetActive(true); })
                    ->node();
  cm.BtnOpenSpeedPage = cm.speedBtn;
  // The store is read from cm at press time, so it may be set after the button is built; a null
  // store makes the press do nothing.
  cm.shopBtn = IconButton(root, "shopBtn", "ui/shop", LocalText("Shop"), {300, -572}, [&cm]() {
                 if (cm.store) cm.store->SetActive(true);
               })->node();
  engine::Text* autoCaption = nullptr;
  cm.BtnOpenAutoMergePage = IconButton(root, "BtnOpenAutoMergePage", "ui/automerge", LocalText("AutoMerge"),
                                       {300, 330}, [win = w.autoMerge]() { win->SetActive(true); }, &autoCaption)
                                ->node();
  cm.autoMergeTitle = autoCaption->node();
  IconButton(root, "BtnHandbook", "ui/handbook", LocalText("Handbook"), {-300, 80}, []() {
    if (WindowRegistry* r = WindowRegistry::Instance()) r->Open("IllustratedHandbook");
  });
  cm.autoMergeTimeText = Label(cm.BtnOpenAutoMergePage, "autoMergeTimeText", "", {0, -34}, {110, 28}, 18,
                               engine::Color::Rgb(255, 240, 140));
  cm.autoMergeTimeText->node()->SetActive(false);
}

void BuildMessages(engine::Node* root, CanvasManager& cm) {
  engine::Image* warn = Panel(root, "Warning", {0, 140}, {560, 90}, Palette::kWarning);
  warn->cornerRadius = 30;
  Label(warn->node(), "WarningText", "", {0, 0}, {520, 80}, 28);
  cm.Warning = warn->node();
  cm.Warning->SetActive(false);

  // Prompt templates and where their copies float up from.
  engine::Node* templates = root->AddUIChild("PromptTemplates");
  // An inactive parent keeps the templates out of sight whatever their own active state.
  templates->SetActive(false);
  for (int i = 0; i < 2; ++i) {
    engine::Node* p = Box(templates, i == 0 ? "PromptCoin" : "PromptDiamond", {0, 0}, {260, 50});
    Picture(p, "Icon", i == 0 ? "ui/coin" : "ui/diamond", {-100, 0}, {44, 44});
    Label(p, "Value", "", {30, 0}, {200, 46}, 32, i == 0 ? Palette::kGold : Palette::kDiamond);
    // The order matters to whoever indexes prompt: 0 is the coin, 1 the diamond.
    cm.prompt.push_back(p);
  }
  cm.start_tra = Box(root, "start_tra", {0, 360}, {10, 10});

  // The boost banner: entry 1 speed, 2 income, 3 gift boxes.
  engine::Node* banner = Box(root, "banner", {0, 260}, {520, 110});
  // CarBannerView takes its entries from the banner's first child, so this box must be added
  // before any other.
  engine::Node* items = Box(banner, "BannerItems", {0, 0}, {520, 110});
  // The glow takes child index 0, so speed, income and gift land on 1, 2 and 3, the entry numbers
  // CarBannerView uses. Another child in front, or a changed order of entries, would shift them.
  Picture(items, "BannerGlow", "ui/glow", {0, 0}, {620, 220})->color = engine::Color::Rgb(255, 230, 150, 0.6f);
  const struct { const char* name; const char* icon; const char* key; engine::Color color; } entries[] = {
      {"BannerSpeed", "ui/speed", "BannerSpeed", engine::Color::Rgb(70, 150, 235)},
      {"BannerIncome", "ui/income", "BannerIncome", engine::Color::Rgb(240, 170, 40)},
      {"BannerGift", "ui/gift", "BannerGift", engine::Color::Rgb(230, 90, 120)},
  };
  for (const auto& e : entries) {
    engine::Image* p = Panel(items, e.name, {0, 0}, {500, 96}, e.color);
    Picture(p->node(), "Icon", e.icon, {-200, 0}, {70, 70});
    Label(p->node(), "Text", LocalText(e.key), {40, 0}, {400, 80}, 30);
    p->node()->SetActive(false);
  }
  banner->AddComponent<CarBannerView>();
  cm.banner = banner;
  banner->SetActive(false);
}

void BuildEffects(engine::Node* root, CanvasManager& cm) {
  engine::Node* rain = Box(root, "goldRainEffect", {0, 200}, {720, 900});
  cm.goldRainEffect = rain->AddComponent<engine::ParticleSystem>();
  cm.goldRainEffect->loop = true;
  cm.goldRainEffect->count = 40;
  cm.EffectLayer = root->AddUIChild("EffectLayer");
  // Anchors at opposite corners with zero size difference stretch the layer over its parent at any
  // screen size.
  cm.EffectLayer->rect.anchorMin = {0, 0};
  cm.EffectLayer->rect.anchorMax = {1, 1};
  cm.EffectLayer->rect.sizeDelta = {0, 0};
  engine::Node* poolNode = cm.EffectLayer->AddUIChild("EffectsPool");
  auto* pool = poolNode->AddComponent<EffectsPool>();
  // Rewards fly as coins from where they were earned to the counter.
  auto* fly = poolNode->AddComponent<FlyCoins>();
  fly->endTrans = cm.CoinRef;
  fly->xRange = {-60, 60};
  fly->yRange = {-40, 40};
  // Each template function sets up the node it is given. The images here ignore raycasts, so coins
  // in flight do not catch presses meant for buttons.
  pool->SetTemplate(PoolEnums::Animal_Num, [](engine::Node& n) {
    n.rect.sizeDelta = {44, 44};
    n.AddComponent<engine::Image>()->sprite = "ui/coin";
    n.GetComponent<engine::Image>()->raycastTarget = false;
  });
  pool->SetTemplate(PoolEnums::Animal_Baodian, [](engine::Node& n) {
    n.rect.sizeDelta = {90, 90};
    auto* img = n.AddComponent<engine::Image>();
    img->sprite = "ui/sparkle";
    img->raycastTarget = false;
    auto* ps = n.AddComponent<engine::ParticleSystem>();
    ps->playOnAwake = true;
    ps->duration = 0.6f;
  });
  // Makes a template for a plain picture. The inner lambda copies sprite and size because it runs
  // after this call has returned; the copied pointer stays valid since string literals are passed.
  auto icon = [](const char* sprite, float size) {
    return [sprite, size](engine::Node& n) {
      n.rect.sizeDelta = {size, size};
      auto* img = n.AddComponent<engine::Image>();
      img->sprite = sprite;
      img->raycastTarget = false;
    };
  };
  pool->SetTemplate(PoolEnums::Fx_item_coins, icon("ui/coin", 48));
  pool->SetTemplate(PoolEnums::Fx_item_diamonds, icon("ui/diamond", 48));
  pool->SetTemplate(PoolEnums::Particle_Boom, [](engine::Node& n) {
    n.rect.sizeDelta = {140, 140};
    auto* ps = n.AddComponent<engine::ParticleSystem>();
    ps->playOnAwake = true;
    ps->duration = 0.5f;
  });
  pool->SetTemplate(PoolEnums::Particle_Move, icon("ui/glow", 70));
  pool->SetTemplate(PoolEnums::Particle_GoldFlash, icon("ui/rays", 160));
  pool->SetTemplate(PoolEnums::FloatGain, [](engine::Node& n) {
    n.rect.sizeDelta = {200, 40};
    Label(&n, "Value", "", {0, 0}, {200, 40}, 26, Palette::kGold);
  });
}
}  // namespace

void BuildHud(engine::Scene& scene) {
  // Registered before anything can refresh the buy button, which instantiates the prefab.
  RegisterHudPrefabs();
  engine::Node* root = hud::CanvasLayer(scene, "HudCanvas", kHudOrder);
  auto* cm = root->AddComponent<CanvasManager>();

  // Has to precede BuildBottomBar, whose lambdas copy the window pointers.
  HudWindows windows = BuildHudWindows(scene, *cm);
  // The free offer's animal lands on the board for nothing.
  if (auto* offer = windows.freeAnimal ? windows.freeAnimal->GetComponent<FreeAnimalPopup>() : nullptr)
    offer->taken.Connect(cm->lifeToken(), [](int level) {
      if (BlocksManager* board = BlocksManager::Instance()) {
        // Levels count from 1, so level 5 is row 4. The price of zero and the last argument 2
        // match the purchase after a rewarded ad in BuyButton.
        ModelBuild& model = SavedRecords::Get().buildInfoList[level - 1];
        board->CreateBuildingByCoin(BigNumber(0, 0), model, model.BuildLv, 2);
      }
    });
  BuildTopBar(root, *cm);
  BuildGlow(root, *cm);
  BuildBottomBar(root, *cm, windows);
  BuildMemberButtons(root, *cm);
  BuildEffects(root, *cm);
  BuildHudSettings(root);
  BuildHudWindowButtons(root);
  BuildPromo(scene, root);
  // The curtain gets its own canvas above the messages, so it covers warnings as well.
  engine::Node* transition = hud::CanvasLayer(scene, "HudTransition", kTransitionOrder);
  BuildChallengeButtons(root, transition, *cm);
  // What floating numbers must not come to rest on.
  for (const char* name : {"TopBar", "LevelBadge", "playerNameText", "expImg", "DiamondPill", "PathCoinPill", "CoinPill",
                           "incomeSecText", "playerBuffText", "bufftimetext", "pathContent", "SpeedTimePanel",
                           "TextSpeedTip"})
    if (engine::Node* n = root->FindDeep(name)) cm->counters.push_back(n);
  // The bars keep to the screen's edges; a taller screen gives the planet the room between.
  for (auto& c : root->children()) engine::AnchorToNearerEdge(c.get());

  // Warnings, prompts and banners stay readable over every window.
  engine::Node* messages = hud::CanvasLayer(scene, "HudMessages", kMessagesOrder);
  // Built after the loop that anchors the HUD's children, and on another canvas, so that loop
  // leaves the messages where they are placed.
  BuildMessages(messages, *cm);
}

}  // namespace game
