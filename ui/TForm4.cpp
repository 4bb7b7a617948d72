/*
 * The Save dialog, with an editable name: a click writes the pages' current values to the chosen
 * file.
 */
#include "TForm4.h"

#include "ParameterFile.h"

namespace ambrel {

TForm4::TForm4(const BuildProfile& profile, PagesReader readPages, MessageBoxes& boxes,
               QWidget* parent)
    : FileDialogBase(QStringLiteral("Save"), QStringLiteral("Save"), NameEntry::Editable, boxes,
                     parent),
      m_profile(profile),
      m_readPages(std::move(readPages)) {
    setObjectName(QStringLiteral("Form4"));
}

void TForm4::BitBtn1Click() {
    const QString path = chosenPath();
    if (path.isEmpty()) return;
    const ParameterFileResult result = writeParameterFile(path, m_readPages(), m_profile);
    // A failed write shows its message and leaves the dialog open for another try; only a
    // successful write hides it.
    if (!result.ok()) {
        boxes().error(QString::fromStdString(result.error));
        return;
    }
    hide();
}

}  // namespace ambrel
