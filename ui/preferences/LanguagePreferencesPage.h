#pragma once

#include <QString>

#include "ui/preferences/PreferencesPage.h"

class QComboBox;

namespace ambrel {

// The language of the window programs: the system's, or one of those the programs speak, each
// named in itself ("Deutsch", "Français"). Both programs share the choice; it takes effect when a
// program starts next.
class LanguagePreferencesPage final : public PreferencesPage {
    Q_OBJECT

public:
    explicit LanguagePreferencesPage(QWidget* parent);

    QString title() const override;
    void load() override;
    QString save() override;

    QComboBox* languages() const { return m_languages; }

private:
    QComboBox* m_languages;
};

}  // namespace ambrel
