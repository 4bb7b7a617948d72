#pragma once

#include <QCoreApplication>
#include <QString>
#include <string>
#include <string_view>

namespace ambrel {

// The protocol layer's texts are UTF-8.
inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string toStdString(const QString& text) { return text.toUtf8().toStdString(); }

// A text of the field catalogue or the page table (a label, a field's name or description, a unit,
// a page's title) in the program's language. ambrel-catalogue-texts lists them for translators.
inline QString catalogueText(std::string_view text) {
    return QCoreApplication::translate("Catalogue", std::string(text).c_str());
}

}  // namespace ambrel
