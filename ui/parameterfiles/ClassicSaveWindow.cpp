/*
 * Implements Save by writing the current page values to the chosen path, keeping the dialog open
 * when writing fails.
 */
#include "ui/parameterfiles/ClassicSaveWindow.h"

#include <QCoreApplication>

#include "files/ParameterFile.h"
#include "ui/common/ObjectNames.h"

namespace ambrel {

ClassicSaveWindow::ClassicSaveWindow(const BuildProfile& profile, PagesReader readPages,
                                     MessageBoxes& boxes, QWidget* parent,
                                     const QString& startFolder)
    : ClassicFileWindow(QCoreApplication::translate("ClassicSaveWindow", "Save"),
                        QCoreApplication::translate("ClassicSaveWindow", "Save"),
                        NameEntry::Editable, boxes, parent, startFolder),
      m_profile(profile),
      m_readPages(std::move(readPages)) {
    setObjectName(ambrel::objectName(NamedWidget::SaveDialog));
}

void ClassicSaveWindow::performAction() {
    const QString path = chosenPath();
    if (path.isEmpty()) return;
    // The page values are read only now, at the moment Save is pressed.
    const ParameterFileResult result = writeParameterFile(path, m_readPages(), m_profile);
    if (!result.ok()) {
        // The dialog stays open and fileUsed is not emitted.
        boxes().error(QString::fromStdString(result.error));
        return;
    }
    hide();
    emit fileUsed(path);
}

}  // namespace ambrel
