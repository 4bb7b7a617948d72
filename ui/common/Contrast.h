#pragma once

// Contrast between colours as the accessibility guidelines (WCAG) measure it, and the colours
// that keep it on a given background.

#include <QColor>

namespace ambrel {

// The least contrast of a text, or of a mark that stands for one, with its background (WCAG AA
// for normal text).
inline constexpr double kLeastContrast = 4.5;

// 1 (the same luminance) to 21 (black on white).
double contrast(const QColor& a, const QColor& b);

// The colour of an error on this background, light or dark: a red with at least kLeastContrast
// on it.
QColor errorColourOn(const QColor& background);

}  // namespace ambrel
