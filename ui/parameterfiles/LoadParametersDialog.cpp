/*
 * Makes the Load dialog from ParameterFileDialog with a read-only name entry. Its action reads the
 * chosen file and hands the values to the pages filler given at construction.
 */
#include "LoadParametersDialog.h"

#include "ObjectNames.h"
#include "ParameterFile.h"

namespace ambrel {

LoadParametersDialog::LoadParametersDialog(const BuildProfile& profile, PagesFiller fillPages,
                                           MessageBoxes& boxes, QWidget* parent,
                                           const QString& startFolder)
    : ParameterFileDialog(QStringLiteral("Load"), QStringLiteral("Load"), NameEntry::ReadOnly,
                          boxes, parent, startFolder),
      m_profile(profile),
      m_fillPages(std::move(fillPages)) {
    setObjectName(ambrel::objectName(NamedWidget::LoadDialog));
}

void LoadParametersDialog::performAction() {
    const QString path = chosenPath();
    if (path.isEmpty()) return;
    // The pages are filled before the dialog hides and before fileUsed is emitted, so a receiver
    // of fileUsed sees the pages already holding the file's values.
    m_fillPages(readParameterFile(path, m_profile));
    hide();
    emit fileUsed(path);
}

}  // namespace ambrel
