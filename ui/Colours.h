// Coloured text that stays readable in every palette. The window's colours
// are its design's (a maroon status line, blue, green and red item rows, the
// check box's tinted rows); on a background where one would be hard to read
// (a dark palette, a selected row) it is replaced by a shade of the same hue
// that reaches the contrast WCAG 2 asks of text.
#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace velmara {

// WCAG 2's minimum contrast of normal text against its background (AA).
inline constexpr double kTextContrast = 4.5;

// WCAG 2's contrast ratio of two opaque colours, from 1 (the same) to 21
// (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// `design` when it reaches `minimum` against `background`; otherwise the
// shade of its hue nearest to it that does: darker on a background that
// black reads better on, lighter on one that white reads better on. Black or
// white where no shade of the hue reaches it.
QColor ReadableOn(const QColor& design, const QColor& background, double minimum = kTextContrast);

// `base` tinted towards `hue` by `share` (0 to 1), or by less where `text`
// would otherwise fall below kTextContrast on it. The share is doubled on a
// dark base, where a light tint would hardly show.
QColor TintOf(const QColor& base, const QColor& hue, double share, const QColor& text);

// True for a background that white text reads better on than black.
bool IsDark(const QColor& background);

// Sets `role` of every colour group of `widget`'s palette to `design` made
// readable on the `background` role of that group of `backgrounds` (the
// palette the widget is drawn on; a parent's palette reaches its children
// only after the parent has heard of a change).
void SetReadableColour(QWidget* widget, QPalette::ColorRole role, const QColor& design,
                       const QPalette& backgrounds, QPalette::ColorRole background);

}  // namespace velmara
