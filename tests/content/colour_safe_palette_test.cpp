// The colour-safe crowd palette: every two colours stay at least 20 apart (CIEDE2000) under
// simulated protanopia, deuteranopia and tritanopia (Machado, Oliveira and Fernandes 2009,
// severity 1, applied to linear RGB), and each leader of a match gets its own symbol.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>

#include "content/models/sprites.h"
#include "content/rival_marks.h"

namespace {

using Mat3 = std::array<std::array<double, 3>, 3>;
using Lab = std::array<double, 3>;

// Each row gives one output channel as weights of the linear red, green and blue going in. The
// weights of a row add up to 1 within rounding, so greys stay grey under the simulation and only
// hues shift.
const Mat3 kProtanopia{
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
const Mat3 kDeuteranopia{
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
const Mat3 kTritanopia{
    {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};
// The identity matrix sends unaltered colours down the same path, so normal vision is measured by
// the same code as the simulated kinds.
const Mat3 kNormal{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

// Undoes the sRGB transfer curve, because the simulation and XYZ matrices work on linear light. A
// channel of 0.5 comes out near 0.214.
double linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

// sRGB colour as seen through the simulation matrix, in CIE L*a*b* (D65).
Lab seen(eng::Color c, const Mat3& m) {
  const std::array<double, 3> rgb{linear(c.r), linear(c.g), linear(c.b)};
  std::array<double, 3> s{};
  // Negative weights and weights above 1 can push a channel out of range: pure green under
  // protanopia gives red 1.052583 and blue -0.048116, held here at 1 and 0.
  for (int i = 0; i < 3; ++i)
    s[i] = std::clamp(m[i][0] * rgb[0] + m[i][1] * rgb[1] + m[i][2] * rgb[2], 0.0, 1.0);
  // X and Z are divided by the D65 white point, whose Y is 1, so white gives 1, 1, 1 and ends at
  // L* 100 with a* and b* at 0.
  const double x = (0.4124564 * s[0] + 0.3575761 * s[1] + 0.1804375 * s[2]) / 0.95047;
  const double y = 0.2126729 * s[0] + 0.7151522 * s[1] + 0.0721750 * s[2];
  const double z = (0.0193339 * s[0] + 0.1191920 * s[1] + 0.9503041 * s[2]) / 1.08883;
  // Near black a straight line replaces the cube root, whose slope would run to infinity. Black
  // gives 16/116, which makes L* exactly 0.
  auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double radians(double d) { return d * M_PI / 180; }
double degrees(double r) { return r * 180 / M_PI; }

// CIEDE2000 (Sharma, Wu and Dalal 2005), kL = kC = kH = 1.
double deltaE2000(const Lab& p, const Lab& q) {
  const double c1 = std::hypot(p[1], p[2]), c2 = std::hypot(q[1], q[2]), cMean = (c1 + c2) / 2;
  // Stretches a* for colours close to grey: g is 0.5 at zero chroma and fades to 0 as the mean
  // chroma rises well past 25.
  const double g = 0.5 * (1 - std::sqrt(std::pow(cMean, 7) / (std::pow(cMean, 7) + std::pow(25.0, 7))));
  const double a1 = (1 + g) * p[1], a2 = (1 + g) * q[1];
  const double c1p = std::hypot(a1, p[2]), c2p = std::hypot(a2, q[2]);
  // Hue in degrees from 0 up to 360. A grey has no direction, so it is given 0.
  auto hue = [](double b, double a) {
    return a == 0 && b == 0 ? 0.0 : std::fmod(degrees(std::atan2(b, a)) + 360, 360);
  };
  const double h1 = hue(p[2], a1), h2 = hue(q[2], a2);
  double dh = 0;
  if (c1p * c2p != 0) {
    // Takes the short way round the hue circle: from 350 to 10 the raw difference is -340, which
    // becomes 20. If either colour is grey, dh stays 0.
    dh = h2 - h1;
    if (dh > 180) dh -= 360;
    if (dh < -180) dh += 360;
  }
  const double dL = q[0] - p[0], dC = c2p - c1p, dH = 2 * std::sqrt(c1p * c2p) * std::sin(radians(dh / 2));
  const double lMean = (p[0] + q[0]) / 2, cpMean = (c1p + c2p) / 2;
  // The mean must lie on the short arc as well: 350 and 10 average to 0, not 180. With a grey its
  // hue counts as 0, so the plain sum is the other colour's hue.
  double hMean = h1 + h2;
  if (c1p * c2p != 0) {
    if (std::abs(h1 - h2) <= 180)
      hMean = (h1 + h2) / 2;
    else
      hMean = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
  }
  const double t = 1 - 0.17 * std::cos(radians(hMean - 30)) + 0.24 * std::cos(radians(2 * hMean)) +
                   0.32 * std::cos(radians(3 * hMean + 6)) - 0.20 * std::cos(radians(4 * hMean - 63));
  const double theta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
  const double rc = 2 * std::sqrt(std::pow(cpMean, 7) / (std::pow(cpMean, 7) + std::pow(25.0, 7)));
  const double sl = 1 + 0.015 * std::pow(lMean - 50, 2) / std::sqrt(20 + std::pow(lMean - 50, 2));
  const double sc = 1 + 0.045 * cpMean, sh = 1 + 0.015 * cpMean * t;
  // Couples the chroma and hue differences for saturated blues. Theta peaks at 30 degrees at a
  // mean hue of 275 and dies away on both sides.
  const double rt = -std::sin(radians(2 * theta)) * rc;
  return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) +
                   rt * (dC / sc) * (dH / sh));
}

double closestPair(const Mat3& vision) {
  const auto& palette = content::colourSafePalette();
  double closest = 1e9;
  // Starting j after i visits each pair once and keeps a colour from being compared with itself,
  // which would give 0.
  for (size_t i = 0; i < palette.size(); ++i)
    for (size_t j = i + 1; j < palette.size(); ++j)
      closest = std::min(closest, deltaE2000(seen(palette[i], vision), seen(palette[j], vision)));
  return closest;
}

TEST(ColourSafePalette, DeltaE2000MatchesThePublishedPairs) {
  // Test pairs 1, 7 and 17 of Sharma, Wu and Dalal's table.
  EXPECT_NEAR(deltaE2000({50, 2.6772, -79.7751}, {50, 0, -82.7485}), 2.0425, 1e-4);
  // The first colour is a pure grey, so this pair runs the branches where the chroma product is 0.
  EXPECT_NEAR(deltaE2000({50, 0, 0}, {50, -1, 2}), 2.3669, 1e-4);
  EXPECT_NEAR(deltaE2000({50, 2.5, 0}, {73, 25, -18}), 27.1492, 1e-4);
}

TEST(ColourSafePalette, EveryTwoCrowdsStayApartUnderEachColourVisionDeficiency) {
  EXPECT_GE(closestPair(kProtanopia), 20);
  EXPECT_GE(closestPair(kDeuteranopia), 20);
  EXPECT_GE(closestPair(kTritanopia), 20);
  EXPECT_GE(closestPair(kNormal), 20);
}

TEST(ColourSafePalette, EveryLeaderHasItsOwnSymbol) {
  // Symbols are told apart by address, so two leaders handed the same shared sprite would leave
  // the set smaller than the palette.
  std::set<const void*> symbols;
  for (int i = 0; i < int(content::colourSafePalette().size()); ++i)
    symbols.insert(content::models::rivalSymbol(i).get());
  EXPECT_EQ(symbols.size(), content::colourSafePalette().size());
  EXPECT_GE(content::models::kRivalSymbols, int(content::colourSafePalette().size()));
}

}  // namespace
