/*
 * Lets the user pick the programs' language: the combo box lists the system's language, English
 * and each translated language, each item carrying its language code as data, and load and save
 * move that code between the box and the kept choice.
 */
#include "ui/preferences/LanguagePreferencesPage.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

#include "translations/Language.h"
#include "ui/common/ObjectNames.h"

namespace ambrel {

LanguagePreferencesPage::LanguagePreferencesPage(QWidget* parent)
    : PreferencesPage(parent), m_languages(new QComboBox(this)) {
    setObjectName(ambrel::objectName(NamedWidget::LanguagePreferencesPage));
    m_languages->setObjectName(ambrel::objectName(NamedWidget::LanguageList));
    m_languages->addItem(tr("The system's language"), QString());
    // English is listed on its own, ahead of the translated languages.
    m_languages->addItem(languageNameInItself(QStringLiteral("en")), QStringLiteral("en"));
    for (const QString& code : translatedLanguages())
        m_languages->addItem(languageNameInItself(code), code);
    auto* layout = new QFormLayout(this);
    auto* label = new QLabel(tr("&Language:"), this);
    label->setBuddy(m_languages);
    m_languages->setAccessibleName(tr("Language"));
    layout->addRow(label, m_languages);
    auto* note =
        new QLabel(tr("The programs speak the chosen language from their next start."), this);
    note->setWordWrap(true);
    layout->addRow(note);
}

QString LanguagePreferencesPage::title() const { return tr("L&anguage"); }

void LanguagePreferencesPage::load() {
    const int index = m_languages->findData(chosenLanguage());
    // A kept code not in the list makes findData return -1, and the first item, the system's
    // language, is shown.
    m_languages->setCurrentIndex(index < 0 ? 0 : index);
}

QString LanguagePreferencesPage::save() {
    setChosenLanguage(m_languages->currentData().toString());
    return {};
}

}  // namespace ambrel
