#include "backend/sdl/TextRenderer.h"

#include <algorithm>
#include <cmath>

#include "backend/sdl/Painter.h"
#include "backend/sdl/TextLayout.h"
#include "backend/sdl/TextMarkup.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"

namespace backend {

namespace {
constexpr long kKeepFrames = 180;

Rgba ToRgba(const engine::Color& c) {
  return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

// A text on a button, or on a node right under one (the caption beside its icon).
bool IsButtonLabel(const engine::Text& text) {
  const engine::Node* n = text.node();
  return n && (n->GetComponent<engine::Button>() || (n->parent() && n->parent()->GetComponent<engine::Button>()));
}

// Relies on the enum listing three columns per row: value 5 gives 2, the right column.
int Column(engine::Text::Align a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right

// Takes ownership of the surface and frees it; a null one from a failed render is skipped.
void Blit(Bitmap& into, SDL_Surface* s, int x, int y) {
  if (!s) return;
  into.Composite(Texture::ToBitmap(s), x, y);
  SDL_FreeSurface(s);
}
}  // namespace

TextRenderer::Block TextRenderer::Render(FontLibrary& fonts, const std::string& text, const Style& style,
                                         glm::ivec2 rect) {
  Block block;
  if (text.empty()) return block;
  const auto runs = TextMarkup::Parse(text, style.bold);
  // Chinese and Japanese need the CJK face whatever the text asked for.
  FontLibrary::Family family = FontLibrary::FamilyOf(style.font);
  if (family == FontLibrary::Family::Latin && TextLayout::ContainsWide(text)) family = FontLibrary::Family::Cjk;

  int pixels = std::max(1, style.pixels);
  std::vector<TextLayout::Line> lines;
  int lineSkip = 0;
  // A button's label with room for one line at its size keeps its words and phrases whole (a
  // lone character under the rest reads as a fault) and shrinks until it fits instead.
  bool oneLine = false;
  for (bool first = true;; first = false) {
    TTF_Font* regular = fonts.Get(family, false, pixels);
    TTF_Font* heavy = fonts.Get(family, true, pixels);
    if (!regular || !heavy) return block;
    auto measure = [&](const std::string& s, bool bold) {
      int w = 0, h = 0;
      TTF_SizeUTF8(bold ? heavy : regular, s.c_str(), &w, &h);
      return w;
    };
    lineSkip = TTF_FontLineSkip(regular);
    if (first) oneLine = style.label && rect.y < 2 * lineSkip;
    lines = TextLayout::Break(runs, style.wrap ? rect.x : 0, measure, oneLine);
    if (!(style.bestFit || oneLine) || pixels <= 6) break;
    int widest = 0;
    for (auto& l : lines) widest = std::max(widest, l.width);
    const bool fits = static_cast<int>(lines.size()) * lineSkip <= rect.y && ((style.wrap && !oneLine) || widest <= rect.x);
    if (fits) break;
    pixels = std::max(6, pixels * 9 / 10);
  }
  block.fitPixels = pixels;

  const int ow = style.outline.a > 0 ? style.outlinePixels : 0;
  const glm::ivec2 shadow = style.shadow.a > 0 ? style.shadowPixels : glm::ivec2(0);
  // The same margin on every side keeps the glyphs where the alignment puts them.
  const int pad = ow + std::max(std::abs(shadow.x), std::abs(shadow.y));
  int widest = 0;
  for (auto& l : lines) widest = std::max(widest, l.width);
  if (widest == 0) return block;
  block.bitmap = Bitmap(widest + 2 * pad, static_cast<int>(lines.size()) * lineSkip + 2 * pad);
  const int col = Column(style.alignment);
  for (size_t i = 0; i < lines.size(); ++i) {
    const auto& line = lines[i];
    const int x0 = pad + (col == 0 ? 0 : col == 1 ? (widest - line.width) / 2 : widest - line.width);
    const int y0 = pad + static_cast<int>(i) * lineSkip;
    // Shadows of the whole line first, then outlines, then the glyphs, so that no layer covers
    // a neighbour's upper one. Faces are shared, so each is fetched right before it draws.
    for (int layer = 0; layer < 3; ++layer)
      for (const auto& span : line.spans) {
        if (span.text.empty()) continue;
        const int x = x0 + span.x, y = y0;
        if (layer == 0 && style.shadow.a > 0) {
          const Rgba s = style.shadow;
          TTF_Font* f = fonts.Get(family, span.bold, pixels, ow);
          if (f) Blit(block.bitmap, TTF_RenderUTF8_Blended(f, span.text.c_str(), {s.r, s.g, s.b, s.a}), x + shadow.x - ow, y + shadow.y - ow);
        } else if (layer == 1 && ow > 0) {
          const Rgba o = style.outline;
          TTF_Font* f = fonts.Get(family, span.bold, pixels, ow);
          if (f) Blit(block.bitmap, TTF_RenderUTF8_Blended(f, span.text.c_str(), {o.r, o.g, o.b, o.a}), x - ow, y - ow);
        } else if (layer == 2) {
          const Rgba c = span.color ? *span.color : style.color;
          TTF_Font* f = fonts.Get(family, span.bold, pixels, 0);
          if (f) Blit(block.bitmap, TTF_RenderUTF8_Blended(f, span.text.c_str(), {c.r, c.g, c.b, c.a}), x, y);
        }
      }
  }
  return block;
}

const Texture* TextRenderer::Get(const engine::Text& text, glm::vec2 rectSize, float scale) {
  if (text.text().empty()) return nullptr;
  Style st;
  st.pixels = std::max(1, static_cast<int>(std::lround(text.fontSize * scale)));
  st.bold = text.bold;
  st.wrap = text.wrap;
  st.bestFit = text.bestFit;
  st.label = IsButtonLabel(text);
  st.alignment = text.alignment;
  st.color = ToRgba(text.color);
  st.color.a = 255;  // fades change the vertex colour, not the texture
  st.outline = ToRgba(text.outlineColor);
  st.outlinePixels = std::max(1, static_cast<int>(std::lround(text.outlineWidth * scale)));
  st.font = text.font;
  st.shadow = ToRgba(text.shadowColor);
  // Canvas y runs up, pixels run down.
  st.shadowPixels = {static_cast<int>(std::lround(text.shadowOffset.x * scale)),
                     static_cast<int>(std::lround(-text.shadowOffset.y * scale))};
  const glm::ivec2 rect(static_cast<int>(std::lround(rectSize.x * scale)), static_cast<int>(std::lround(rectSize.y * scale)));

  std::string key = std::to_string(st.pixels) + '|' + std::to_string(st.bold) + std::to_string(st.wrap) +
                    std::to_string(st.bestFit) + std::to_string(st.label) + std::to_string(static_cast<int>(st.alignment)) + '|' +
                    std::to_string(st.color.r) + ',' + std::to_string(st.color.g) + ',' + std::to_string(st.color.b) + '|' +
                    std::to_string(st.outline.r) + ',' + std::to_string(st.outline.g) + ',' + std::to_string(st.outline.b) +
                    ',' + std::to_string(st.outline.a) + ',' + std::to_string(st.outlinePixels) + '|' +
                    std::to_string(st.shadow.r) + ',' + std::to_string(st.shadow.g) + ',' + std::to_string(st.shadow.b) +
                    ',' + std::to_string(st.shadow.a) + ',' + std::to_string(st.shadowPixels.x) + ',' +
                    std::to_string(st.shadowPixels.y) + '|' + st.font + '|' +
                    std::to_string(st.wrap ? rect.x : 0) + ',' + std::to_string(st.bestFit || st.label ? rect.y : 0) + '|' + text.text();
  Entry& e = entries_[&text];
  e.lastFrame = frame_;
  // A new Text at the address of a destroyed one must not inherit its texture.
  const bool same = !e.alive.expired() && e.alive.lock() == text.lifeToken().Watch().lock() && e.key == key;
  if (!same) {
    e.alive = text.lifeToken().Watch();
    e.key = std::move(key);
    e.texture = Texture::FromBitmap(renderer_, Render(fonts_, text.text(), st, rect).bitmap);
  }
  return e.texture ? &e.texture : nullptr;
}

void TextRenderer::EndFrame() {
  ++frame_;
  // An entry last used at frame 100 goes when the counter reaches 281.
  std::erase_if(entries_, [&](auto& kv) { return kv.second.alive.expired() || frame_ - kv.second.lastFrame > kKeepFrames; });
}

}  // namespace backend
