#pragma once

#include <QColor>

namespace ambrel {

// The least contrast between a text or a line and what it stands on (WCAG AA for normal text).
inline constexpr double kLeastContrast = 4.5;

// WCAG's contrast ratio of two colours, from 1 (the same) to 21 (black and white).
double contrastRatio(const QColor& a, const QColor& b);

// The colour, of the same hue, made darker on a light background or lighter on a dark one until
// it has at least `least` contrast with the background; unchanged where it has it already.
QColor readableOn(const QColor& colour, const QColor& background, double least = kLeastContrast);

// Whether a background is dark: light text stands out more on it than dark text.
bool isDark(const QColor& background);

// The colour of an error on this background, light or dark: a strong red, readableOn it.
QColor errorColourOn(const QColor& background);

}  // namespace ambrel
