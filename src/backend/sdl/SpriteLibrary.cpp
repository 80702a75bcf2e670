/*
 * Finds or makes a sprite by name and keeps it, so that later calls are a map lookup. Get tries a
 * picture file first, then the animal icons, then the UI art, and uploads the result as a texture.
 * Names that yield no texture go into missing_ and are not tried again.
 */
#include "backend/sdl/SpriteLibrary.h"

#include <SDL_image.h>

#include "backend/sdl/AnimalIcons.h"
#include "backend/sdl/UiArt.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace backend {

namespace {
// "cache/<digits>": a downloaded picture in the data folder's image cache, named by its hash.
std::optional<std::filesystem::path> CachedPicture(std::string_view name) {
  constexpr std::string_view prefix = "cache/";
  if (name.substr(0, prefix.size()) != prefix) return std::nullopt;
  const std::string_view digits = name.substr(prefix.size());
  // Digits alone cannot form a path that leaves the cache folder. A name that fails here is looked
  // up among the icons instead.
  if (digits.empty() || digits.size() > 20 || digits.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  return engine::DataFolder::Path() / "ImageCache" / std::string(digits);
}

std::optional<SpriteArt> FromFile(std::string_view name) {
  // Names come from game code; keep them inside the icons folder or the image cache.
  if (name.empty() || name.find("..") != std::string_view::npos || name.front() == '/') return std::nullopt;
  const auto cached = CachedPicture(name);
  const auto file = cached ? *cached : engine::Resources::AssetsDir() / "icons" / (std::string(name) + ".png");
  std::error_code ec;
  // With an error code a failed check does not throw; the file just counts as absent.
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  SDL_Surface* s = IMG_Load(file.c_str());
  if (!s) {
    engine::Log("sprites: cannot read " + file.string() + ": " + IMG_GetError());
    return std::nullopt;
  }
  SpriteArt art{Texture::ToBitmap(s), glm::vec4(0), 1.0f};
  SDL_FreeSurface(s);
  return art;
}
}  // namespace

const Sprite* SpriteLibrary::Get(std::string_view name) {
  if (auto it = sprites_.find(name); it != sprites_.end()) return &it->second;
  if (missing_.count(name)) return nullptr;
  std::optional<SpriteArt> art = FromFile(name);
  if (!art) {
    if (auto level = AnimalIcons::LevelOf(name)) art = AnimalIcons::Make(*level, fonts_);
    else art = UiArt::Make(name, fonts_);
  }
  Texture tex = art ? Texture::FromBitmap(renderer_, art->bitmap) : Texture();
  if (!tex) {
    engine::Log("sprites: unknown sprite " + std::string(name));
    missing_.emplace(name);
    return nullptr;
  }
  Sprite s;
  const glm::vec2 px(tex.width(), tex.height());
  s.border = art->border / art->pixelsPerUnit;
  // Left and right are divided by the width, top and bottom by the height: 16 pixels of 64 give
  // 0.25.
  s.uvBorder = {art->border.x / px.x, art->border.y / px.x, art->border.z / px.y, art->border.w / px.y};
  s.size = px / art->pixelsPerUnit;
  s.texture = std::move(tex);
  // Map entries do not move when others are added and none are erased, so the pointer stays valid
  // as long as the library.
  return &sprites_.emplace(std::string(name), std::move(s)).first->second;
}

const Sprite& SpriteLibrary::Circle() {
  // Stands in when the disc cannot be made; its texture is empty, so callers test that before
  // drawing.
  static const Sprite kNone;
  const Sprite* s = Get("ui/circle");
  return s ? *s : kNone;
}

}  // namespace backend
