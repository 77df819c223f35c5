/*
 * Computes WCAG 2 luminance and contrast and picks readable colours from them: ReadableOn steps a
 * colour's lightness until it contrasts enough, TintOf shrinks a tint until text on it reads, and
 * SetReadableColour applies ReadableOn to each palette colour group.
 */
#include "ui/Colours.h"

#include <QWidget>
#include <cmath>

namespace velmara {

namespace {

// WCAG 2's linearisation of an sRGB channel (0 to 1).
double Linear(double channel) {
  // Channels at or below the threshold scale linearly; above it, the gamma curve applies.
  return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  // Green weighs most and blue least, as the standard's sRGB coefficients give.
  return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

QColor Mixed(const QColor& base, const QColor& hue, double share) {
  // A share of 0 gives the base and 1 gives the hue; 0.5 lands halfway on each channel.
  const auto mix = [share](float from, float to) { return from + (to - from) * share; };
  const QColor a = base.toRgb();
  const QColor b = hue.toRgb();
  return QColor::fromRgbF(static_cast<float>(mix(a.redF(), b.redF())),
                          static_cast<float>(mix(a.greenF(), b.greenF())),
                          static_cast<float>(mix(a.blueF(), b.blueF())));
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  // The lighter colour goes on top, so argument order does not matter; white against black gives
  // 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsDark(const QColor& background) {
  return ContrastRatio(Qt::white, background) > ContrastRatio(Qt::black, background);
}

QColor ReadableOn(const QColor& design, const QColor& background, double minimum) {
  if (ContrastRatio(design, background) >= minimum) return design;
  // Along the hue's lightness, away from the background, one step at a time:
  // the first shade that reads is the one nearest to the design.
  const bool lighter = IsDark(background);
  const QColor hsl = design.toHsl();
  constexpr int kSteps = 255;
  const double from = hsl.lightnessF();
  for (int step = 1; step <= kSteps; ++step) {
    const double t = static_cast<double>(step) / kSteps;
    // Lightness moves linearly towards 1 or towards 0; the last step reaches pure white or pure
    // black.
    const double lightness = lighter ? from + (1.0 - from) * t : from * (1.0 - t);
    // As it is drawn: eight bits a channel.
    const QColor shade =
        QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), static_cast<float>(lightness))
            .toRgb();
    // Rebuilt from 8-bit channels, so the colour tested is the one painted and not an unrounded
    // float.
    const QColor drawn(shade.red(), shade.green(), shade.blue());
    if (ContrastRatio(drawn, background) >= minimum) return drawn;
  }
  return lighter ? QColor(Qt::white) : QColor(Qt::black);
}

QColor TintOf(const QColor& base, const QColor& hue, double share, const QColor& text) {
  if (IsDark(base)) share *= 2;
  // Each failed try keeps 80 percent of the share, for example 0.2, 0.16, 0.128, until it falls to
  // 0.005 and the untinted base is returned.
  for (; share > 0.005; share *= 0.8) {
    const QColor tint = Mixed(base, hue, share);
    if (ContrastRatio(text, tint) >= kTextContrast) return tint;
  }
  return base;
}

void SetReadableColour(QWidget* widget, QPalette::ColorRole role, const QColor& design,
                       const QPalette& backgrounds, QPalette::ColorRole background) {
  QPalette palette = widget->palette();
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    palette.setColor(group, role, ReadableOn(design, backgrounds.color(group, background)));
  widget->setPalette(palette);
}

}  // namespace velmara
