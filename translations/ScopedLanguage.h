#pragma once

#include <QString>
#include <memory>

#include "translations/Language.h"

class QTranslator;

namespace ambrel {

// While it lives, the texts made speak a language other than the program's: the service report
// in the language its reader wants. "" keeps the program's language, "en" is English (the source
// texts), a language without a .qm file keeps the program's too.
class ScopedLanguage {
public:
    explicit ScopedLanguage(const QString& language, const QString& folder = translationsFolder());
    ~ScopedLanguage();
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;

private:
    std::unique_ptr<QTranslator> m_translator;
};

}  // namespace ambrel
