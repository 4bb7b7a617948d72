#pragma once

// ambrel-cli's messages to a person in the locale's language. A message is translated whole,
// with %1, %2 … where its values go (protocol/Texts.h fills them in); what the program writes
// to standard output (values, JSON, CSV) never passes through here.

#include <QCoreApplication>
#include <cstddef>
#include <string>

#include "protocol/Texts.h"

namespace ambrel::cli {

inline std::string cliText(const char* context, const char* source) {
    return QCoreApplication::translate(context, source).toStdString();
}

// A message with a count: the translation's plural form for n ("%n" in it), or, where the
// language has none, the English text given whole ("written: 1 page").
inline std::string cliCountText(const char* context, const char* source, std::size_t n,
                                const std::string& english) {
    const int count = static_cast<int>(n);
    const QString translated = QCoreApplication::translate(context, source, nullptr, count);
    if (translated ==
        QString::fromUtf8(source).replace(QLatin1String("%n"), QString::number(count)))
        return english;
    return translated.toStdString();
}

}  // namespace ambrel::cli
