#pragma once
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "backend/sdl/Bitmap.h"

namespace backend {

// The font files of the system, found at run time, and the opened faces by size. Latin text
// uses DejaVu Sans, the "cjk" family Noto Sans CJK (Simplified Chinese face); each falls back
// on the other with one log line. Colour emoji come from Noto Color Emoji at its one size.
class FontLibrary {
 public:
  enum class Family { Latin, Cjk };
  // The emoji font's native size; its glyphs are bitmaps and are scaled after rendering.
  static constexpr int kEmojiPointSize = 109;

  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The family a Text's `font` names: "cjk" and the Chinese font names pick Cjk.
  static Family FamilyOf(std::string_view name);
  // A face at `pixels` size with an outline of `outline` pixels (0: none); nullptr when no
  // font file was found. The face is shared by every size and outline of its family and
  // weight: use it before the next Get.
  TTF_Font* Get(Family family, bool bold, int pixels, int outline = 0);
  TTF_Font* Emoji();
  // One emoji (a code point or a joined sequence) at the font's native size; empty when the
  // font is missing or lacks the first code point.
  Bitmap EmojiBitmap(std::string_view utf8);
  bool hasEmoji() const { return !emojiFile_.empty(); }

 private:
  struct Face {
    std::filesystem::path file;
    long index = 0;
    bool fakeBold = false;  // no bold file: the regular one with a bold style
  };
  Face FaceOf(Family family, bool bold) const;
  void FindFiles();

  std::filesystem::path latin_, latinBold_, cjk_, cjkBold_, emojiFile_;
  long cjkIndex_ = 0, cjkBoldIndex_ = 0;
  struct Open {
    TTF_Font* font;
    int pixels;
    int outline;
  };
  std::map<std::pair<int, bool>, Open> open_;
  TTF_Font* emoji_ = nullptr;
  bool emojiTried_ = false;
};

}  // namespace backend
