#include "ui/common/Contrast.h"

#include <algorithm>
#include <cmath>

namespace ambrel {

namespace {

double channel(int value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.red()) + 0.7152 * channel(rgb.green()) +
           0.0722 * channel(rgb.blue());
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool isDark(const QColor& background) {
    return contrastRatio(Qt::white, background) > contrastRatio(Qt::black, background);
}

QColor readableOn(const QColor& colour, const QColor& background, double least) {
    if (contrastRatio(colour, background) >= least) return colour;
    // Towards white on a dark background, towards black on a light one, in small steps of
    // lightness; black and white themselves meet any ratio up to 4.5 on the other side.
    const bool lighten = isDark(background);
    const QColor hsl = colour.toHsl();
    for (int step = 1; step <= 100; ++step) {
        const double share = step / 100.0;
        const double lightness = lighten ? hsl.lightnessF() + (1.0 - hsl.lightnessF()) * share
                                         : hsl.lightnessF() * (1.0 - share);
        const QColor candidate =
            QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), lightness).toRgb();
        if (contrastRatio(candidate, background) >= least) return candidate;
    }
    return lighten ? QColor(Qt::white) : QColor(Qt::black);
}

QColor errorColourOn(const QColor& background) { return readableOn(QColor(220, 0, 0), background); }

}  // namespace ambrel
