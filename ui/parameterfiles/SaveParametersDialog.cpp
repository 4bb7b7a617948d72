/*
 * Saves the pages to a parameter file: the shared file dialog, set up for saving with an editable
 * name, supplies the path, and performAction writes the pages' values for the build profile there.
 */
#include "SaveParametersDialog.h"

#include "ObjectNames.h"
#include "ParameterFile.h"

namespace ambrel {

SaveParametersDialog::SaveParametersDialog(const BuildProfile& profile, PagesReader readPages,
                                           MessageBoxes& boxes, QWidget* parent,
                                           const QString& startFolder)
    : ParameterFileDialog(QStringLiteral("Save"), QStringLiteral("Save"), NameEntry::Editable,
                          boxes, parent, startFolder),
      m_profile(profile),
      m_readPages(std::move(readPages)) {
    setObjectName(ambrel::objectName(NamedWidget::SaveDialog));
}

void SaveParametersDialog::performAction() {
    const QString path = chosenPath();
    if (path.isEmpty()) return;
    // The pages are read only now, when saving, so the file holds the values they show at this
    // moment.
    const ParameterFileResult result = writeParameterFile(path, m_readPages(), m_profile);
    // On failure the dialog stays shown with the error, so another path can be tried.
    if (!result.ok()) {
        boxes().error(QString::fromStdString(result.error));
        return;
    }
    hide();
    emit fileUsed(path);
}

}  // namespace ambrel
