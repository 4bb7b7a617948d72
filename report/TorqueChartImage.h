#pragma once

// The torque log drawn as a picture for the report: one strip per reading, one above the other,
// each scaled to its own lowest and highest value, over the time the samples span. Painted with
// QPainter on a QImage, so it needs Qt Gui but no window.

#include <QImage>
#include <QSize>

#include "files/TorqueHistory.h"

namespace ambrel {

// A null image for samples the report does not sum up (torqueSpanReported).
QImage torqueChartImage(const TorqueHistory::Samples& samples, QSize size);

}  // namespace ambrel
