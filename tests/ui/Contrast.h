// WCAG 2's contrast of text against its background, computed here from the
// standard's own formula (relative luminance of linearised sRGB), so that
// the window's colours are checked against the rule and not against the
// code that picks them.
#pragma once

#include <QColor>
#include <algorithm>
#include <cmath>

namespace velmara::testing {

// WCAG 2's AA minimum for normal text.
inline constexpr double kAaContrast = 4.5;

inline double RelativeLuminance(const QColor& colour) {
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  const QColor rgb = colour.toRgb();
  return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

inline double WcagContrast(const QColor& text, const QColor& background) {
  const double a = RelativeLuminance(text);
  const double b = RelativeLuminance(background);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// Whether `shade` is of the hue of `design` (within a few degrees on the
// colour wheel), as a lighter or darker shade of a colour is.
inline bool SameHue(const QColor& shade, const QColor& design, int tolerance = 8) {
  const int a = shade.toHsl().hslHue();
  const int b = design.toHsl().hslHue();
  if (a < 0 || b < 0) return a == b;
  const int apart = std::abs(a - b) % 360;
  return std::min(apart, 360 - apart) <= tolerance;
}

}  // namespace velmara::testing
