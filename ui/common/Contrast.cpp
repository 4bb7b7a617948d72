#include "ui/common/Contrast.h"

#include <algorithm>
#include <cmath>

namespace ambrel {

namespace {

double channel(double value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& color) {
    return 0.2126 * channel(color.red()) + 0.7152 * channel(color.green()) +
           0.0722 * channel(color.blue());
}

}  // namespace

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor errorColourOn(const QColor& background) {
    // A strong red, made darker on a light background and lighter on a dark one until it stands
    // out enough; black or white at the end of the way keep the contrast whatever the background.
    const bool light = luminance(background) > 0.18;
    for (int lightness = light ? 110 : 140; lightness >= 0 && lightness <= 255;
         lightness += light ? -10 : 10) {
        const QColor red = QColor::fromHsl(0, 255, lightness).toRgb();
        if (contrast(red, background) >= kLeastContrast) return red;
    }
    return light ? QColor(Qt::black) : QColor(Qt::white);
}

}  // namespace ambrel
