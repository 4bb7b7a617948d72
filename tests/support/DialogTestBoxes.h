/*
 * Gives tests a MessageBoxes that returns at once and keeps each prompt, plain and error text in
 * its own list, in arrival order. Also supplies gtest printers so QString and QStringList values
 * show quoted in failure messages.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <ostream>

#include "ui/common/MessageBoxes.h"

// Readable failure messages for Qt's strings.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* out) {
    *out << '{';
    for (const QString& text : texts) *out << " \"" << text.toStdString() << '"';
    *out << " }";
}

namespace ambrel::test {

// Records every box instead of blocking on it.
class DialogTestBoxes final : public MessageBoxes {
public:
    void prompt(const QString& text) override { prompts << text; }
    void plain(const QString& text) override { plains << text; }
    void error(const QString& text) override { errors << text; }

    // Counts the texts of all three kinds together.
    int total() const { return int(prompts.size() + plains.size() + errors.size()); }

    QStringList prompts;
    QStringList plains;
    QStringList errors;
};

}  // namespace ambrel::test
