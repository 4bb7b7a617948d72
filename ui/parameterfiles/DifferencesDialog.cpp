/*
 * Shows how a parameter file differs from the pages in a DifferenceChoiceList under a heading that
 * counts the differences, and turns Apply Selected into the applySelected signal carrying the file
 * path and the ticked file values. setDifferences records the path and fills the list.
 * updateDifferences refills the list for that same path, so it only makes sense after a
 * setDifferences call; otherwise the heading and the signal name an empty path. The Apply Selected
 * button follows the list's tickedChanged count.
 */
#include "ui/parameterfiles/DifferencesDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/ObjectNames.h"
#include "ui/common/WindowPlacement.h"
#include "ui/parameterfiles/DifferenceChoiceList.h"

namespace ambrel {

DifferencesDialog::DifferencesDialog(QWidget* parent)
    : QDialog(parent), m_heading(new QLabel(this)), m_list(new DifferenceChoiceList(this)) {
    setObjectName(ambrel::objectName(NamedWidget::DifferencesDialog));
    setWindowTitle(QCoreApplication::translate("DifferencesDialog", "Compare With File"));
    m_heading->setWordWrap(true);
    m_heading->setBuddy(m_list);
    m_list->setObjectName(ambrel::objectName(NamedWidget::DifferenceList));
    m_list->setAccessibleName(QCoreApplication::translate("DifferencesDialog", "Differences"));
    m_list->setAccessibleDescription(QCoreApplication::translate(
        "DifferencesDialog",
        "Space ticks or unticks a field; Apply Selected puts the ticked file "
        "values into the pages without sending them."));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    m_apply =
        buttons->addButton(QCoreApplication::translate("DifferencesDialog", "&Apply Selected"),
                           QDialogButtonBox::ActionRole);
    m_apply->setObjectName(ambrel::objectName(NamedWidget::ApplySelectedButton));
    // Starts disabled; only the tickedChanged connection below turns it on, and only while the
    // ticked count is above zero.
    m_apply->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    fitFirstSize(*this, QSize(560, 400));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &DifferenceChoiceList::tickedChanged, m_apply,
            [this](int ticked) { m_apply->setEnabled(ticked > 0); });
    // The dialog applies nothing itself: the receiver of applySelected writes the values and may
    // call updateDifferences with what still differs. m_filePath is read at click time, so it
    // names the file of the latest setDifferences.
    connect(m_apply, &QPushButton::clicked, this,
            [this] { emit applySelected(m_filePath, m_list->tickedFileValues()); });
}

void DifferencesDialog::setDifferences(const QString& filePath,
                                       const std::vector<FieldDifference>& differences) {
    m_filePath = filePath;
    m_list->setDifferences(differences);
    showHeading(differences.size());
}

void DifferencesDialog::updateDifferences(const std::vector<FieldDifference>& differences) {
    // m_filePath is left as setDifferences set it; only the rows and the count in the heading
    // change.
    m_list->updateDifferences(differences);
    showHeading(differences.size());
}

// The wording is picked by count: 0 gives "Every field holds the value of a.el.", 1 gives "One
// field differs from a.el:", and 3 gives "3 fields differ from a.el:". The heading shows only the
// file's name, not its folder.
void DifferencesDialog::showHeading(std::size_t differences) {
    const QString name = QFileInfo(m_filePath).fileName();
    if (differences == 0)
        m_heading->setText(
            QCoreApplication::translate("DifferencesDialog", "Every field holds the value of %1.")
                .arg(name));
    else if (differences == 1)
        m_heading->setText(
            QCoreApplication::translate("DifferencesDialog", "One field differs from %1:")
                .arg(name));
    else
        m_heading->setText(
            QCoreApplication::translate("DifferencesDialog", "%1 fields differ from %2:")
                .arg(differences)
                .arg(name));
}

QTreeWidget* DifferencesDialog::list() const { return m_list; }

QString DifferencesDialog::heading() const { return m_heading->text(); }

}  // namespace ambrel
