/*
 * Draws the pacing chart of up to two runs and saves it as a PNG: animal level on the left axis,
 * the logarithm of the income on the right, play time along the bottom. Write first scans the runs
 * to size the axes, then maps seconds, levels and income to pixels through three small lambdas.
 * Drawing goes from back to front, grid and axes before curves, because later pixels land on top
 * of earlier ones. Text and Line do all the drawing on the image.
 */
#include "app/autoplay/PacingPlot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "app/autoplay/PngWriter.h"

namespace app {

namespace {

// A 5 x 7 font for the labels: each glyph is seven rows of five bits, the high bit leftmost.
struct Glyph {
  char c;
  uint8_t rows[7];
};
// Text searches this table by character, so the order of entries is free. A character without an
// entry, such as the space, draws nothing.
constexpr Glyph kFont[] = {
    {'0', {14, 17, 19, 21, 25, 17, 14}}, {'1', {4, 12, 4, 4, 4, 4, 14}},     {'2', {14, 17, 1, 2, 4, 8, 31}},
    {'3', {31, 2, 4, 2, 1, 17, 14}},     {'4', {2, 6, 10, 18, 31, 2, 2}},    {'5', {31, 16, 30, 1, 1, 17, 14}},
    {'6', {6, 8, 16, 30, 17, 17, 14}},   {'7', {31, 1, 2, 4, 8, 8, 8}},      {'8', {14, 17, 17, 14, 17, 17, 14}},
    {'9', {14, 17, 17, 15, 1, 2, 12}},   {'A', {14, 17, 17, 31, 17, 17, 17}}, {'B', {30, 17, 17, 30, 17, 17, 30}},
    {'C', {14, 17, 16, 16, 16, 17, 14}}, {'D', {28, 18, 17, 17, 17, 18, 28}}, {'E', {31, 16, 16, 30, 16, 16, 31}},
    {'F', {31, 16, 16, 30, 16, 16, 16}}, {'G', {14, 17, 16, 23, 17, 17, 15}}, {'H', {17, 17, 17, 31, 17, 17, 17}},
    {'I', {14, 4, 4, 4, 4, 4, 14}},      {'J', {7, 2, 2, 2, 2, 18, 12}},     {'K', {17, 18, 20, 24, 20, 18, 17}},
    {'L', {16, 16, 16, 16, 16, 16, 31}}, {'M', {17, 27, 21, 21, 17, 17, 17}}, {'N', {17, 17, 25, 21, 19, 17, 17}},
    {'O', {14, 17, 17, 17, 17, 17, 14}}, {'P', {30, 17, 17, 30, 16, 16, 16}}, {'Q', {14, 17, 17, 17, 21, 18, 13}},
    {'R', {30, 17, 17, 30, 20, 18, 17}}, {'S', {15, 16, 16, 14, 1, 1, 30}},   {'T', {31, 4, 4, 4, 4, 4, 4}},
    {'U', {17, 17, 17, 17, 17, 17, 14}}, {'V', {17, 17, 17, 17, 17, 10, 4}},  {'W', {17, 17, 17, 21, 21, 21, 10}},
    {'X', {17, 17, 10, 4, 10, 17, 17}},  {'Y', {17, 17, 10, 4, 4, 4, 4}},     {'Z', {31, 1, 2, 4, 8, 16, 31}},
    {'.', {0, 0, 0, 0, 0, 12, 12}},      {'-', {0, 0, 0, 31, 0, 0, 0}},      {'/', {1, 1, 2, 4, 8, 16, 16}},
    {'(', {2, 4, 8, 8, 8, 4, 2}},        {')', {8, 4, 2, 2, 2, 4, 8}},       {':', {0, 12, 12, 0, 12, 12, 0}},
    {',', {0, 0, 0, 0, 12, 4, 8}},
};

constexpr uint32_t kInk = 0x303030, kGrid = 0xe4e4e4, kBack = 0xffffff;
// Per run: the animal level's colour and the income's lighter one.
constexpr uint32_t kRunColours[][2] = {{0x1f5fbf, 0x8fb4ea}, {0xd2691e, 0xf0b27a}};

// x and y are the top left corner of the first glyph. At scale 2 a glyph covers 10 by 14 pixels.
void Text(RgbImage& img, int x, int y, const std::string& s, uint32_t rgb, int scale = 2) {
  for (char ch : s) {
    // The font has capitals only, so letters are raised first. The cast to unsigned char is needed
    // because toupper is undefined for negative values other than EOF.
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    // Bit 16 >> b is column b, so a row of 17 (10001) fills columns 0 and 4, each as a square of
    // scale by scale pixels.
    for (const Glyph& g : kFont)
      if (g.c == c)
        for (int r = 0; r < 7; ++r)
          for (int b = 0; b < 5; ++b)
            if (g.rows[r] & (16 >> b))
              for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx) img.Set(x + b * scale + dx, y + r * scale + dy, rgb);
    // Five columns and a blank one; characters without a glyph advance too, which is what makes
    // spaces work.
    x += 6 * scale;
  }
}

// Must use the same advance and scale as Text, or centred and right-aligned labels shift. Three
// characters at scale 2 take 36 pixels, the last gap included.
int TextWidth(const std::string& s, int scale = 2) { return static_cast<int>(s.size()) * 6 * scale; }

void Line(RgbImage& img, double x0, double y0, double x1, double y1, uint32_t rgb, int thick) {
  // The longer axis sets the number of steps, so neighbouring points are at most a pixel apart and
  // leave no gaps. The added 1 keeps the division below from being by zero when both ends
  // coincide.
  const int steps = static_cast<int>(std::max(std::abs(x1 - x0), std::abs(y1 - y0))) + 1;
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    const int x = static_cast<int>(std::lround(x0 + (x1 - x0) * t)), y = static_cast<int>(std::lround(y0 + (y1 - y0) * t));
    for (int dy = -(thick / 2); dy <= thick / 2; ++dy)
      for (int dx = -(thick / 2); dx <= thick / 2; ++dx) img.Set(x + dx, y + dy, rgb);
  }
}

std::string Number(double v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, v == std::floor(v) ? "%.0f" : "%.1f", v);
  return buf;
}

}  // namespace

bool PacingPlot::Write(const std::vector<PacingRun>& runs, const std::filesystem::path& file) {
  RgbImage img(kWidth, kHeight, kBack);
  const int left = 70, right = kWidth - 80, top = 60, bottom = kHeight - 60;
  // These minimums keep the axes from shrinking to nothing, and X and YIncome from dividing by
  // zero, when there are no runs or samples.
  double hours = 0.5, income = 1;
  for (const auto& r : runs) {
    hours = std::max(hours, r.playSeconds / 3600);
    for (const auto& s : r.samples) income = std::max(income, s.income);
  }
  // Round the axes to steps a reader can count.
  const double hourStep = hours <= 2 ? 0.25 : hours <= 6 ? 1 : hours <= 24 ? 2 : hours <= 48 ? 5 : 10;
  // Rounded up to a whole step: 5.2 hours takes a step of 1 and gives an axis of 6.
  hours = std::ceil(hours / hourStep) * hourStep;
  const double incomeStep = income <= 20 ? 2 : income <= 60 ? 10 : 20;
  income = std::ceil(income / incomeStep) * incomeStep;
  auto X = [&](double t) { return left + (right - left) * (t / 3600) / hours; };
  // The level axis is fixed at 50, unlike the other two, which follow the data. Pixel rows grow
  // downwards, hence the subtraction from bottom.
  auto YLevel = [&](double lv) { return bottom - (bottom - top) * lv / 50.0; };
  // A negative logarithm is held at 0, so it lies on the base line and not below the chart.
  auto YIncome = [&](double l) { return bottom - (bottom - top) * std::max(l, 0.0) / income; };

  for (int lv = 0; lv <= 50; lv += 10) {
    Line(img, left, YLevel(lv), right, YLevel(lv), kGrid, 1);
    // Right-aligned to end 8 pixels before the axis; the 7 is half a glyph's height and centres
    // the label on its line.
    Text(img, left - 8 - TextWidth(Number(lv)), static_cast<int>(YLevel(lv)) - 7, Number(lv), kInk);
  }
  // The small margin keeps rounding in the repeated addition from dropping the last label.
  for (double l = 0; l <= income + 1e-9; l += incomeStep)
    Text(img, right + 8, static_cast<int>(YIncome(l)) - 7, Number(l), kInk);
  for (double h = 0; h <= hours + 1e-9; h += hourStep) {
    Line(img, X(h * 3600), top, X(h * 3600), bottom, kGrid, 1);
    const std::string label = Number(h);
    Text(img, static_cast<int>(X(h * 3600)) - TextWidth(label) / 2, bottom + 8, label, kInk);
  }
  Line(img, left, bottom, right, bottom, kInk, 1);
  Line(img, left, top, left, bottom, kInk, 1);
  Line(img, right, top, right, bottom, kInk, 1);
  Text(img, (left + right) / 2 - TextWidth("PLAY TIME (HOURS)") / 2, bottom + 32, "PLAY TIME (HOURS)", kInk);
  Text(img, 8, 12, "ANIMAL LEVEL", kInk);
  Text(img, kWidth - 8 - TextWidth("LOG10 INCOME/S SHOWN"), 12, "LOG10 INCOME/S SHOWN", kInk);

  int legendX = left + 150;
  // kRunColours has two rows, so the index must stay below 2.
  for (size_t i = 0; i < runs.size() && i < 2; ++i) {
    const auto& r = runs[i];
    const uint32_t animal = kRunColours[i][0], inc = kRunColours[i][1];
    // Each evolution restarts the income from the three animals kept: a dashed mark there.
    for (const auto& e : r.events)
      if (e.kind == "era")
        for (double y = top; y < bottom; y += 12) Line(img, X(e.t), y, X(e.t), std::min(y + 6, double(bottom)), inc, 1);
    // Starting at 1 keeps k - 1 valid; a run with fewer than two samples gets no income curve.
    for (size_t k = 1; k < r.samples.size(); ++k) {
      const auto &a = r.samples[k - 1], &b = r.samples[k];
      Line(img, X(a.t), YIncome(a.income), X(b.t), YIncome(b.income), inc, 2);
    }
    // The animal level steps up at each goal.
    double t = 0, lv = 0;
    for (const auto& e : r.events) {
      if (e.kind != "animal") continue;
      // Flat at the old level up to the event, then straight up: with level 3 at 600 s and 4 at
      // 900 s, the line stays at 3 between them and rises at 900.
      Line(img, X(t), YLevel(lv), X(e.t), YLevel(lv), animal, 3);
      Line(img, X(e.t), YLevel(lv), X(e.t), YLevel(e.value), animal, 3);
      t = e.t;
      lv = e.value;
    }
    // Carries the last level on to the end of the run.
    Line(img, X(t), YLevel(lv), X(r.playSeconds), YLevel(lv), animal, 3);
    const std::string name = "ADS " + r.ads + ":";
    Text(img, legendX, 34, name, kInk);
    Line(img, legendX + TextWidth(name) + 8, 40, legendX + TextWidth(name) + 38, 40, animal, 3);
    Text(img, legendX + TextWidth(name) + 44, 34, "LEVEL", kInk);
    Line(img, legendX + TextWidth(name) + 110, 40, legendX + TextWidth(name) + 140, 40, inc, 2);
    Text(img, legendX + TextWidth(name) + 146, 34, "INCOME", kInk);
    // Leaves room for one entry: "ADS NONE:" is 108 pixels wide and "INCOME" ends 218 after it,
    // 326 in all.
    legendX += 340;
  }
  Text(img, left + 6, bottom - 20, "DASHES: EVOLUTIONS", kInk);
  return img.WritePng(file);
}

}  // namespace app
