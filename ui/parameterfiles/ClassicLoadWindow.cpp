/*
 * Implements Load by reading the chosen file into the pages through the filler and then hiding.
 */
#include "ui/parameterfiles/ClassicLoadWindow.h"

#include <QCoreApplication>

#include "files/ParameterFile.h"
#include "ui/common/ObjectNames.h"

namespace ambrel {

ClassicLoadWindow::ClassicLoadWindow(const BuildProfile& profile, PagesFiller fillPages,
                                     MessageBoxes& boxes, QWidget* parent,
                                     const QString& startFolder)
    : ClassicFileWindow(QCoreApplication::translate("ClassicLoadWindow", "Load"),
                        QCoreApplication::translate("ClassicLoadWindow", "Load"),
                        NameEntry::ReadOnly, boxes, parent, startFolder),
      m_profile(profile),
      m_fillPages(std::move(fillPages)) {
    setObjectName(ambrel::objectName(NamedWidget::LoadDialog));
}

void ClassicLoadWindow::performAction() {
    const QString path = chosenPath();
    if (path.isEmpty()) return;
    // The pages are filled before the dialog hides and announces the path; with an empty entry
    // nothing of this happens.
    m_fillPages(readParameterFile(path, m_profile));
    hide();
    emit fileUsed(path);
}

}  // namespace ambrel
