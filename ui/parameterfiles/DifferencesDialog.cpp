#include "DifferencesDialog.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ObjectNames.h"
#include "QtText.h"

namespace ambrel {

DifferencesDialog::DifferencesDialog(QWidget* parent)
    : QDialog(parent), m_heading(new QLabel(this)), m_list(new QTreeWidget(this)) {
    setObjectName(ambrel::objectName(NamedWidget::DifferencesDialog));
    setWindowTitle(QStringLiteral("Compare With File"));
    m_heading->setWordWrap(true);
    m_heading->setBuddy(m_list);
    m_list->setObjectName(ambrel::objectName(NamedWidget::DifferenceList));
    m_list->setAccessibleName(QStringLiteral("Differences"));
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels({QStringLiteral("Page"), QStringLiteral("Field"),
                             QStringLiteral("Pages"), QStringLiteral("File")});
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    resize(560, 400);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void DifferencesDialog::setDifferences(const QString& filePath,
                                       const std::vector<FieldDifference>& differences) {
    m_list->clear();
    for (const FieldDifference& difference : differences) {
        const ParameterField& field = *difference.field;
        new QTreeWidgetItem(
            m_list, {toQString(pageTitle(field.page)), toQString(ambrel::accessibleName(field)),
                     toQString(difference.left.text), toQString(difference.right.text)});
    }
    const QString name = QFileInfo(filePath).fileName();
    if (differences.empty())
        m_heading->setText(QStringLiteral("Every field holds the value of %1.").arg(name));
    else if (differences.size() == 1)
        m_heading->setText(QStringLiteral("One field differs from %1:").arg(name));
    else
        m_heading->setText(
            QStringLiteral("%1 fields differ from %2:").arg(differences.size()).arg(name));
}

QString DifferencesDialog::heading() const { return m_heading->text(); }

}  // namespace ambrel
