/*
 * Shows the player's own leaderboard rank with name, picture and score. OnShown first puts up the
 * rank kept from earlier, then asks the game service for the current one; OnLocalUserLoaded
 * replaces it and KeepRank stores it. The answer can come at once, late or not at all, so the kept
 * rank has to serve until then. The waiting card belongs to MainHud, so both the answer and
 * OnHidden take it down.
 */
#include "game/windows/RankView.h"

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/InterstitialPacing.h"
#include "game/presentation/MainHud.h"
#include "game/presentation/HudStyle.h"
#include "game/presentation/LocalText.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/Purse.h"
#include "game/state/SessionCounters.h"
#include "game/windows/RankItemView.h"
#include "game/windows/UserInfoView.h"
#include "game/windows/WaitingCard.h"
#include "game/windows/WindowRegistry.h"

namespace game {

namespace {
using GS = platform::GameServices;

// The answer may come after the window closed: it keeps the rank and updates what shows it.
void KeepRank(int rank) {
  // The session value is what OnShown shows at the next opening. The profile window is updated
  // only if the registry has it and its text is there.
  SessionCounters::Get().rank = rank;
  ManagerUserInfo::SetDataByKey("UserRank", rank);
  ManagerUserInfo::SaveData();
  if (WindowRegistry* r = WindowRegistry::Instance())
    if (auto* profile = r->View<UserInfoView>("UserInfoView"); profile && profile->rankingText)
      profile->rankingText->SetText(UserInfoView::RankText(rank));
}
}  // namespace

void RankView::OnShown() {
  // Cleared before the request, so that a value of true afterwards can only come from this
  // showing's answer.
  isLoadRank = false;

  const GS::LocalUser* user = GS::Local();
  // Kept in a member because OnLocalUserLoaded needs the name again when the answer arrives.
  name_ = user ? user->name : std::string("--");
  const std::string saved = UserInfoView::RankText(SessionCounters::Get().rank);
  if (userItem) userItem->InitView(SessionCounters::Get().rank, name_, Purse::Get().incomeAll.ToString());
  if (rankText) rankText->SetText(saved);

  if (GS::IsInitialised() && user) {
    // The waiting card covers the row only while an answer is awaited, and says so when none comes.
    if (MainHud* hud = MainHud::Instance())
      if (WaitingCard* card = WaitingCard::Of(hud->Loading))
        card->Show(LocalText("wait_connecting"), kAnswerWait, LocalText("wait_rank_failed"));
    // The handle lets the callback find out whether the view still exists. If it does not, the
    // rank is stored all the same and only the row is skipped.
    engine::Handle<RankView> self(this);
    GS::LoadLocalUserScore(kLeaderboard, [self](const std::string& board, const GS::Score& score) {
      if (self) self->OnLocalUserLoaded(board, score);
      else KeepRank(score.rank);
    });
    // The callback may already have run inside the call above. Its fresh rank must then stay, and
    // the older one is put up only when no answer has come yet.
    if (!isLoadRank) {
      if (userItem) userItem->SetRankUnkonw(SessionCounters::Get().rank);
      if (rankText) rankText->SetText(saved);
    }
    if (userItem) userItem->SetIcon(user->picture, user->pictureWidth, user->pictureHeight);
  } else {
    if (userItem) {
      // Without the service the row shows the coins in hand in place of the lifetime income, and a
      // general caption in place of the name. The 999 is a filler that the next line follows up
      // with the kept rank.
      userItem->InitView(999, LocalText("RankYou"), Purse::Get().coins.ToString());
      userItem->SetRankUnkonw(SessionCounters::Get().rank);
    }
    if (rankText) rankText->SetText(saved);
  }
}

void RankView::OnLocalUserLoaded(const std::string& /*leaderboardName*/, const GS::Score& score) {
  if (userItem) userItem->InitView(score.rank, name_, Purse::Get().incomeAll.ToString());
  isLoadRank = true;
  scores.push_back(score);
  MainHud* hud = MainHud::Instance();
  // Ends the wait as soon as there is an answer, so the card's message about a failed request does
  // not come up after a good one.
  if (hud && hud->Loading && hud->Loading->activeSelf()) hud->Loading->SetActive(false);
  KeepRank(score.rank);
  if (rankText) rankText->SetText(UserInfoView::RankText(score.rank));
}

void RankView::OnHidden() {
  InterstitialPacing::ShowInterstitialAd();
  MainHud* hud = MainHud::Instance();
  // Closing the window while an answer is still awaited would otherwise leave the card standing
  // over the screen.
  if (hud && hud->Loading && hud->Loading->activeSelf()) hud->Loading->SetActive(false);
}

engine::Node* RankView::Build(engine::Node* layer) {
  using namespace hud;
  engine::Node* win = layer->AddUIChild("RankView");
  auto* view = win->AddComponent<RankView>();
  engine::Node* panel = WindowFrame(win, LocalText("RankTitle"), {620, 820}, nullptr, [win]() { win->SetActive(false); });
  Picture(panel, "Trophy", "ui/rank", {0, 240}, {150, 150});
  Label(panel, "RankCaption", LocalText("RankYours"), {0, 140}, {540, 40}, 26, Palette::kInk);
  view->rankText = Label(panel, "rankText", "--", {0, 85}, {300, 70}, 56, engine::Color::Rgb(200, 110, 20));

  // The player's own row: rank or medal, picture, name and lifetime coins.
  engine::Image* row = Panel(panel, "userItem", {0, -30}, {560, 110}, engine::Color::Rgb(255, 232, 170));
  row->cornerRadius = 26;
  auto* item = row->node()->AddComponent<RankItemView>();
  item->rankText = Label(row->node(), "userRankText", "--", {-225, 0}, {90, 60}, 34, Palette::kInk);
  item->rankIcon = Picture(row->node(), "rankIcon", "ui/medal1", {-225, 0}, {80, 80});
  // The medal and the rank number share the spot at x -225, so the medal starts hidden and the
  // number shows first.
  item->rankIcon->node()->SetActive(false);
  item->icon = Picture(row->node(), "icon", "ui/profile", {-135, 0}, {76, 76});
  item->nameText = Label(row->node(), "nameText", "", {40, 18}, {220, 40}, 28, Palette::kInk, engine::Text::Align::MiddleLeft);
  Picture(row->node(), "ScoreIcon", "ui/coin", {-55, -22}, {30, 30});
  item->assertText = Label(row->node(), "assertText", "0", {60, -22}, {190, 36}, 24, engine::Color::Rgb(200, 110, 20),
                           engine::Text::Align::MiddleLeft);
  view->userItem = item;
  Label(panel, "RankHint", LocalText("RankHint"), {0, -160}, {540, 90}, 22, Palette::kInk);
  view->content = Box(panel, "content", {0, -260}, {560, 10});
  win->SetActive(false);
  return win;
}

}  // namespace game
