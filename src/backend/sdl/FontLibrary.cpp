/*
 * Finds font files on disk at construction and opens faces from them when they are first asked
 * for. File names come from built-in lists that fonts.txt can override, and Find turns them into
 * paths. Get then picks a path through FaceOf and keeps the opened face in open_, changing its
 * size and outline from call to call. The emoji font takes a separate route: it is opened at most
 * once, at a fixed size, and its glyphs are handed out as bitmaps. Where no file serves, callers
 * get a null face or an empty bitmap.
 */
#include "backend/sdl/FontLibrary.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "backend/sdl/SdlLibraries.h"
#include "backend/sdl/TextLayout.h"
#include "backend/sdl/Texture.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace fs = std::filesystem;

namespace backend {

namespace {
// Where Debian and most desktops keep fonts, system first.
std::vector<fs::path> FontDirs() {
  std::vector<fs::path> dirs{"/usr/share/fonts", "/usr/local/share/fonts"};
  // A variable that is set but empty counts as unset; it would otherwise yield a path relative to
  // the working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) dirs.emplace_back(fs::path(xdg) / "fonts");
  if (const char* home = std::getenv("HOME"); home && *home) {
    dirs.emplace_back(fs::path(home) / ".local/share/fonts");
    dirs.emplace_back(fs::path(home) / ".fonts");
  }
  return dirs;
}

// The first file with one of `names`, looking in the Debian package folders before a full scan.
fs::path Find(const std::vector<std::string>& names) {
  static const fs::path kUsual[] = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/opentype/noto",
                                    "/usr/share/fonts/truetype/noto"};
  // With an error code the filesystem calls report unreadable folders instead of throwing.
  std::error_code ec;
  // Names are the outer loop, so an earlier name wins whichever of these folders holds it.
  for (auto& n : names)
    for (auto& dir : kUsual)
      if (fs::exists(dir / n, ec)) return dir / n;
  for (auto& dir : FontDirs()) {
    if (!fs::is_directory(dir, ec)) continue;
    for (auto it = fs::recursive_directory_iterator(dir, fs::directory_options::skip_permission_denied, ec);
         it != fs::recursive_directory_iterator(); it.increment(ec)) {
      // An error ends the scan of this folder only; the next one is still tried.
      if (ec) break;
      const std::string file = it->path().filename().string();
      // Here the first matching file met wins, whatever its place in `names`, and directory order
      // is unspecified.
      if (std::find(names.begin(), names.end(), file) != names.end()) return it->path();
    }
  }
  return {};
}

// The file names per family from assets/fonts.txt ("family = a.ttf, b.otf"); the built-in
// lists where the file or a family is missing.
std::map<std::string, std::vector<std::string>> FontNames() {
  std::map<std::string, std::vector<std::string>> names{
      {"latin", {"DejaVuSans.ttf"}},
      {"latin-bold", {"DejaVuSans-Bold.ttf"}},
      {"cjk", {"NotoSansCJK-Regular.ttc", "NotoSansCJKsc-Regular.otf", "NotoSansSC-Regular.otf"}},
      {"cjk-bold", {"NotoSansCJK-Bold.ttc", "NotoSansCJKsc-Bold.otf", "NotoSansSC-Bold.otf"}},
      {"emoji", {"NotoColorEmoji.ttf"}},
  };
  auto trim = [](std::string s) {
    // A string of blanks finds npos here and is erased whole; the next line then erases from 0,
    // which is harmless on an empty string.
    s.erase(0, s.find_first_not_of(" \t\r"));
    s.erase(s.find_last_not_of(" \t\r") + 1);
    return s;
  };
  // If the file cannot be opened, the loop does not run and the built-in lists stand.
  std::ifstream in(engine::Resources::AssetsDir() / "fonts.txt");
  for (std::string line; std::getline(in, line);) {
    // Without a '#', find gives npos and the whole line is kept.
    line = trim(line.substr(0, line.find('#')));
    const size_t eq = line.find('=');
    if (line.empty() || eq == std::string::npos) continue;
    const std::string family = trim(line.substr(0, eq));
    std::vector<std::string> files;
    std::stringstream list(line.substr(eq + 1));
    for (std::string f; std::getline(list, f, ',');)
      if (!(f = trim(f)).empty()) files.push_back(f);
    // A line replaces a family's whole list: "latin = A.ttf, B.ttf" leaves just those two. Unknown
    // families and empty lists are logged and change nothing.
    if (names.count(family) && !files.empty()) names[family] = files;
    else engine::Log("fonts: fonts.txt: ignored line " + line);
  }
  return names;
}

// Noto's collections hold one face per region; the Simplified Chinese one reads best here.
long SimplifiedChineseFace(const fs::path& file) {
  // Faces are opened at a small size just to read their names; the first index that fails to open
  // ends the search.
  for (long i = 0; i < 10; ++i) {
    TTF_Font* f = TTF_OpenFontIndex(file.c_str(), 12, i);
    if (!f) break;
    const char* family = TTF_FontFaceFamilyName(f);
    // The name belongs to the open font, so it is examined before the close.
    const bool sc = family && std::string_view(family).find("SC") != std::string_view::npos;
    TTF_CloseFont(f);
    if (sc) return i;
  }
  // Without a match the first face of the file is used.
  return 0;
}

}  // namespace

FontLibrary::FontLibrary() {
  SdlLibraries::Instance();  // the font library must be running before faces open
  FindFiles();
}

FontLibrary::~FontLibrary() {
  // The library owns the faces that Get and Emoji hand out, so those pointers end with it.
  for (auto& [k, o] : open_) TTF_CloseFont(o.font);
  if (emoji_) TTF_CloseFont(emoji_);
}

void FontLibrary::FindFiles() {
  auto names = FontNames();
  latin_ = Find(names["latin"]);
  latinBold_ = Find(names["latin-bold"]);
  cjk_ = Find(names["cjk"]);
  cjkBold_ = Find(names["cjk-bold"]);
  emojiFile_ = Find(names["emoji"]);
  // Only collections need a face index; for other files it stays 0.
  if (!cjk_.empty() && cjk_.extension() == ".ttc") cjkIndex_ = SimplifiedChineseFace(cjk_);
  if (!cjkBold_.empty() && cjkBold_.extension() == ".ttc") cjkBoldIndex_ = SimplifiedChineseFace(cjkBold_);

  if (latin_.empty() && cjk_.empty())
    engine::Log("fonts: neither DejaVu Sans nor Noto Sans CJK found (install fonts-dejavu-core, fonts-noto-cjk); no text is drawn");
  else if (latin_.empty())
    engine::Log("fonts: DejaVu Sans not found (fonts-dejavu-core); Latin text uses " + cjk_.string());
  else if (cjk_.empty())
    engine::Log("fonts: Noto Sans CJK not found (fonts-noto-cjk); Chinese text uses " + latin_.string());
  if (emojiFile_.empty()) engine::Log("fonts: Noto Color Emoji not found (fonts-noto-color-emoji); animal icons are plain discs");
}

FontLibrary::Family FontLibrary::FamilyOf(std::string_view name) {
  std::string s(name);
  // The unsigned parameter matters: tolower is undefined for negative char values, which UTF-8
  // bytes can be.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  // "zh" counts only at the start, the other words anywhere: "Noto Sans CJK SC" and "zh-CN" give
  // Cjk, an empty name gives Latin.
  const bool cjk = s.find("cjk") != std::string::npos || s.find("han") != std::string::npos ||
                   s.find("chinese") != std::string::npos || s.rfind("zh", 0) == 0;
  return cjk ? Family::Cjk : Family::Latin;
}

// Falls back in both directions: Cjk without its regular file uses the Latin one, and Latin
// without its own uses the CJK one. With no file at all the path is empty, which Get answers with
// nullptr.
FontLibrary::Face FontLibrary::FaceOf(Family family, bool bold) const {
  const bool cjk = family == Family::Cjk ? !cjk_.empty() : latin_.empty();
  const fs::path& regular = cjk ? cjk_ : latin_;
  const fs::path& heavy = cjk ? cjkBold_ : latinBold_;
  const long regularIndex = cjk ? cjkIndex_ : 0, heavyIndex = cjk ? cjkBoldIndex_ : 0;
  if (bold && !heavy.empty()) return {heavy, heavyIndex, false};
  // Passing `bold` on as fakeBold makes Get thicken the regular face by style.
  return {regular, regularIndex, bold};
}

TTF_Font* FontLibrary::Get(Family family, bool bold, int pixels, int outline) {
  pixels = std::clamp(pixels, 1, 512);
  outline = std::max(outline, 0);
  // Size and outline are left out of the key, so a later Get can change a face that an earlier
  // caller still holds.
  const std::pair<int, bool> key{static_cast<int>(family), bold};
  auto it = open_.find(key);
  if (it == open_.end()) {
    const Face face = FaceOf(family, bold);
    if (face.file.empty()) return nullptr;
    TTF_Font* f = TTF_OpenFontIndex(face.file.c_str(), pixels, face.index);
    // Nothing is stored on failure, so the next call tries again.
    if (!f) {
      engine::Log("fonts: cannot open " + face.file.string() + ": " + TTF_GetError());
      return nullptr;
    }
    if (face.fakeBold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    // A new face has no outline; recording 0 lets the check below apply the one requested.
    it = open_.emplace(key, Open{f, pixels, 0}).first;
  }
  // One face per file and weight, resized on demand: each open face of a CJK font holds
  // megabytes of tables.
  Open& o = it->second;
  // Changing size or outline makes SDL_ttf drop its cached glyphs, so both are set only when they
  // differ.
  if (o.pixels != pixels) {
    TTF_SetFontSize(o.font, pixels);
    o.pixels = pixels;
  }
  if (o.outline != outline) {
    TTF_SetFontOutline(o.font, outline);
    o.outline = outline;
  }
  return o.font;
}

TTF_Font* FontLibrary::Emoji() {
  // One attempt only: after a failure this keeps returning nullptr without logging again.
  if (emojiTried_ || emojiFile_.empty()) return emoji_;
  emojiTried_ = true;
  emoji_ = TTF_OpenFont(emojiFile_.c_str(), kEmojiPointSize);
  if (!emoji_) engine::Log("fonts: cannot open " + emojiFile_.string() + ": " + TTF_GetError());
  return emoji_;
}

Bitmap FontLibrary::EmojiBitmap(std::string_view utf8) {
  TTF_Font* f = Emoji();
  if (!f || utf8.empty()) return {};
  size_t i = 0;
  if (!TTF_GlyphIsProvided32(f, TextLayout::NextCodePoint(utf8, i))) return {};
  // The copy supplies the terminating zero that a string_view does not promise.
  SDL_Surface* s = TTF_RenderUTF8_Blended(f, std::string(utf8).c_str(), SDL_Color{255, 255, 255, 255});
  if (!s) {
    engine::Log(std::string("fonts: cannot draw emoji: ") + TTF_GetError());
    return {};
  }
  Bitmap b = Texture::ToBitmap(s);
  // The bitmap holds its own pixels, so the surface can go.
  SDL_FreeSurface(s);
  return b;
}

}  // namespace backend
