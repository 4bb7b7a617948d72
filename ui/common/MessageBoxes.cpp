/*
 * "Port busy" shows as "Port busy."; "Code: " stays as it is.
 */
#include "ui/common/MessageBoxes.h"

namespace ambrel {

QString errorBoxText(const QString& text) {
    if (text.endsWith(QLatin1Char(' '))) return text;
    return text + QLatin1Char('.');
}

}  // namespace ambrel
