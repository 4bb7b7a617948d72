/*
 * The Load dialog, with a read-only name: a click reads the chosen file and hands what it read to
 * the page filler.
 */
#include "TForm5.h"

#include "ParameterFile.h"

namespace ambrel {

TForm5::TForm5(const BuildProfile& profile, PagesFiller fillPages, MessageBoxes& boxes,
               QWidget* parent)
    : FileDialogBase(QStringLiteral("Load"), QStringLiteral("Load"), NameEntry::ReadOnly, boxes,
                     parent),
      m_profile(profile),
      m_fillPages(std::move(fillPages)) {
    setObjectName(QStringLiteral("Form5"));
}

void TForm5::BitBtn1Click() {
    const QString path = chosenPath();
    if (path.isEmpty()) return;
    // The dialog hides once the filler returns, whatever the read produced.
    m_fillPages(readParameterFile(path, m_profile));
    hide();
}

}  // namespace ambrel
