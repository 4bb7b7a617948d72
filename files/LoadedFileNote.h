#pragma once

// The one line that confirms a parameter file read into the pages: "Loaded bike12.el: 102
// values", or what the file lacked and what the pages hold instead ("legacy1.el has no [Torque]
// section: the Torque page holds the defaults").

#include <QString>

#include "protocol/BuildProfile.h"

namespace ambrel {

QString loadedFileNote(const QString& path, const BuildProfile& profile);

}  // namespace ambrel
