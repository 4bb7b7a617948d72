#pragma once

// Mnemonics for menu items whose texts are not ours to write, such as file paths.

#include <QString>

namespace ambrel {

// The item text that shows `shown` unchanged: its '&' doubled, and a mnemonic marker before the
// first letter or digit from `preferredFrom` on (then from the start) whose key is not in `taken`.
// The key chosen is added to `taken`; when every key of the text is taken, there is no marker.
QString withFreeMnemonic(const QString& shown, QString& taken, qsizetype preferredFrom = 0);

}  // namespace ambrel
