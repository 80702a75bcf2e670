/*
 * Follows the ad network that is showing and puts the card up for it. Update polls
 * AdNetwork::Showing(), calls ShowFor when the card is hidden or the network has changed, and
 * counts down in unscaled time. The countdown's end finishes the ad as completed, the close button
 * as skipped. One instance, held in gCard, does this work and outlives scene changes.
 */
#include "game/ads/AdCardView.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/Localization.h"
#include "platform/AdNetwork.h"

namespace game {

namespace {
AdCardView* gCard = nullptr;
}  // namespace

void AdCardView::Awake() {
  // The first card wins and a later one destroys its own node; the gCard checks in Start and
  // Update keep such a duplicate idle.
  if (gCard && gCard != this) {
    node()->Destroy();
    return;
  }
  gCard = this;
  engine::Engine::Instance().DontDestroyOnLoad(node());
}

void AdCardView::Start() {
  if (gCard != this || !closeBtn) return;
  if (auto* b = closeBtn->GetComponent<engine::Button>()) b->AddListener([this] { Close(); });
}

AdCardView::~AdCardView() {
  // A duplicate being destroyed must not clear the pointer to the card in use.
  if (gCard == this) gCard = nullptr;
}

bool AdCardView::shown() const { return card && card->activeSelf(); }

void AdCardView::ShowFor(platform::AdNetwork& network) {
  network_ = &network;
  const bool rewarded = network.showingKind() == platform::AdNetwork::Kind::Rewarded;
  remaining_ = rewarded ? rewardedSeconds : interstitialSeconds;
  // The floor of 0.1 keeps the ring's division valid even when the ad's seconds are set to 0.
  total_ = std::max(remaining_, 0.1f);
  // No real count is -1, so ShowSeconds writes the countdown text at once.
  shownSeconds_ = -1;
  auto set = [](engine::Text* t, const char* key) {
    if (t) t->SetText(Localization::GetTextValue(key));
  };
  set(tag, "ad_card_title");
  set(title, "ad_card_game");
  set(tagline, "ad_card_tagline");
  set(play, "ad_card_play");
  if (rewardHint) rewardHint->SetText(rewarded ? Localization::GetTextValue("ad_card_reward_hint") : "");
  ShowSeconds();
  if (card) card->SetActive(true);
}

void AdCardView::ShowSeconds() {
  if (ring) ring->fillAmount = std::clamp(remaining_ / total_, 0.0f, 1.0f);
  // Rounds up, so 14.2 seconds left reads 15 and 0 appears only when the time is over. The text is
  // set only when this number changes, while the ring moves on each call.
  const int secs = static_cast<int>(std::ceil(std::max(0.0f, remaining_)));
  if (secs == shownSeconds_ || !countdown) return;
  shownSeconds_ = secs;
  countdown->SetText(std::to_string(secs));
}

void AdCardView::Update() {
  if (gCard != this || !card) return;
  platform::AdNetwork* up = platform::AdNetwork::Showing();
  if (!up) {
    // Answered elsewhere (the script driver) or never shown.
    if (shown()) card->SetActive(false);
    network_ = nullptr;
    return;
  }
  if (!shown() || up != network_) ShowFor(*up);
  remaining_ -= engine::Time::unscaledDeltaTime;
  ShowSeconds();
  // While cardCompletes is false the card stays up at 0 until the ad ends in another way.
  if (remaining_ <= 0 && platform::AdNetwork::cardCompletes) {
    // The card is hidden and network_ cleared before Finish, so code that Finish runs finds the
    // card already down.
    card->SetActive(false);
    network_ = nullptr;
    up->Finish(platform::AdNetwork::Outcome::Completed);
  }
}

void AdCardView::Close() {
  platform::AdNetwork* up = platform::AdNetwork::Showing();
  if (card) card->SetActive(false);
  network_ = nullptr;
  if (up) up->Finish(platform::AdNetwork::Outcome::Skipped);
}

}  // namespace game
