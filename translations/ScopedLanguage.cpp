/*
 * For the lifetime of a ScopedLanguage, installs a translator that takes precedence over the
 * program's own: a loaded catalogue for a language, or SourceTexts for English. The destructor
 * removes it again.
 */
#include "translations/ScopedLanguage.h"

#include <QCoreApplication>
#include <QTranslator>

namespace ambrel {

namespace {

// English over a program in another language: every text its own source.
class SourceTexts final : public QTranslator {
public:
    // This never returns a null string, so while this translator is installed, no translator
    // beneath it is asked.
    QString translate(const char*, const char* sourceText, const char*, int) const override {
        return QString::fromUtf8(sourceText);
    }
    bool isEmpty() const override { return false; }
};

}  // namespace

ScopedLanguage::ScopedLanguage(const QString& language, const QString& folder) {
    if (language.isEmpty()) return;
    if (language == QLatin1String("en")) {
        m_translator = std::make_unique<SourceTexts>();
    } else {
        m_translator = std::make_unique<QTranslator>();
        if (!m_translator->load(QStringLiteral("ambrel_") + language, folder)) {
            m_translator.reset();
            return;
        }
    }
    // Installed last, it is searched before the translators installed at start.
    QCoreApplication::installTranslator(m_translator.get());
}

ScopedLanguage::~ScopedLanguage() {
    if (m_translator) QCoreApplication::removeTranslator(m_translator.get());
}

}  // namespace ambrel
