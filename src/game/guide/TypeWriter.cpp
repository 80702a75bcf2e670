/*
 * Reveals a text over time: Play notes the byte offset where each character ends, Update turns
 * elapsed time into a character count, and Show cuts the text at that offset.
 */
#include "game/guide/TypeWriter.h"

#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"

namespace game {

void TypeWriter::Awake() { text_ = GetComponent<engine::Text>(); }

void TypeWriter::Play(const std::string& text) {
  full_ = text;
  cuts_.clear();
  // Whole UTF-8 characters only: a cut inside one would draw garbage.
  for (size_t i = 0; i < full_.size(); ++i)
    if (i + 1 == full_.size() || (static_cast<unsigned char>(full_[i + 1]) & 0xC0) != 0x80) cuts_.push_back(i + 1);
  elapsed_ = 0;
  finished_ = false;
  Show(0);
  if (cuts_.empty()) Finish();
}

void TypeWriter::Update() {
  if (finished_) return;
  elapsed_ += engine::Time::deltaTime;
  // At 40 characters per second, 0.5 s gives 20.
  const size_t chars = static_cast<size_t>(elapsed_ * charsPerSecond);
  if (chars >= cuts_.size()) {
    Finish();
    return;
  }
  if (chars != shown_) Show(chars);
}

void TypeWriter::Finish() {
  if (finished_) return;
  // Set before the callback runs, so an onFinish that calls Play leaves the new text typing.
  finished_ = true;
  Show(cuts_.size());
  if (onFinish) onFinish();
}

void TypeWriter::Show(size_t chars) {
  shown_ = chars;
  if (text_) text_->SetText(chars == 0 ? std::string() : full_.substr(0, cuts_[chars - 1]));
}

}  // namespace game
