#pragma once

// A language's translation installed into the running application for as long as the object
// lives, the protocol layer's texts included, as a program does at start.

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

#include "protocol/Texts.h"

namespace ambrel::test {

class InstalledLanguage {
public:
    explicit InstalledLanguage(const QString& language) {
        if (language.isEmpty()) return;
        m_loaded = m_translator.load(QStringLiteral("ambrel_") + language,
                                     QStringLiteral(AMBREL_TRANSLATIONS_DIR));
        QCoreApplication::installTranslator(&m_translator);
        setTextLookup([](const char* context, const char* source) {
            return QCoreApplication::translate(context, source).toStdString();
        });
    }
    ~InstalledLanguage() {
        setTextLookup(nullptr);
        QCoreApplication::removeTranslator(&m_translator);
    }
    InstalledLanguage(const InstalledLanguage&) = delete;
    InstalledLanguage& operator=(const InstalledLanguage&) = delete;

    bool loaded() const { return m_loaded; }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};

}  // namespace ambrel::test
