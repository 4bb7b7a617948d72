/*
 * Builds the service-report dialog: a header form on the left, the report preview on the right,
 * and buttons to save a PDF, save HTML or print. Every report comes from report(), which takes the
 * window's report through m_reportOfWindow and adds the header as typed, with the chosen report
 * language active. Header edits save the shop's name and address and restart a single-shot timer
 * that redraws the preview. Changing the language, or showing the dialog, redraws it at once.
 * Saving asks for a path through m_chooseFile (a file dialog unless replaced) and reports any
 * failure through MessageBoxes.
 */
#include "ui/report/ReportDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include "files/ShopDetails.h"
#include "report/ReportDocument.h"
#include "report/ReportHtml.h"
#include "report/TorqueChartImage.h"
#include "translations/ScopedLanguage.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/ObjectNames.h"
#include "ui/common/WindowPlacement.h"
#include "ui/report/PreviewAccessibility.h"

namespace ambrel {

namespace {

// Each header change restarts this single-shot timer, so a run of keystrokes closer together than
// 250 ms costs one redraw.
constexpr int kPreviewDelayMs = 250;
// The preview's chart is drawn at 1120×560 pixels (twice this by this), and the width 560 is
// passed to serviceReportHtml.
constexpr int kPreviewChartWidth = 560;
// The same name registers the image as a document resource and goes into the HTML, so the two
// always match.
const QString kChartName = QStringLiteral("report:torque-chart.png");

QPlainTextEdit* textBox(int lines, QWidget* parent) {
    auto* box = new QPlainTextEdit(parent);
    box->setTabChangesFocus(true);
    // Fixed height of lines × line spacing + 12 pixels; for example, a 17-pixel spacing and 3
    // lines give 63. Tab moves focus instead of typing a tab.
    box->setFixedHeight(box->fontMetrics().lineSpacing() * lines + 12);
    return box;
}

QString defaultSaveFile(QWidget* parent, const QString& caption, const QString& suggested,
                        const QString& filter) {
    // QFileDialog returns an empty string when cancelled, which the callers take as "do nothing".
    return QFileDialog::getSaveFileName(parent, caption, suggested, filter);
}

}  // namespace

ReportDialog::ReportDialog(QString program, ReportOfWindow reportOfWindow, MessageBoxes& boxes,
                           QWidget* parent)
    : QDialog(parent),
      m_program(std::move(program)),
      m_reportOfWindow(std::move(reportOfWindow)),
      m_boxes(boxes),
      m_chooseFile([this](const QString& caption, const QString& suggested, const QString& filter) {
          // Default chooser; setSaveFileChooser replaces it so tests need no dialog.
          return defaultSaveFile(this, caption, suggested, filter);
      }),
      m_shopName(new QLineEdit(this)),
      m_shopAddress(textBox(3, this)),
      m_technician(new QLineEdit(this)),
      m_reference(new QLineEdit(this)),
      m_notes(textBox(5, this)),
      m_language(new QComboBox(this)),
      m_preview(new QTextBrowser(this)) {
    setObjectName(ambrel::objectName(NamedWidget::ServiceReportDialog));
    setWindowTitle(QCoreApplication::translate("ReportDialog", "Service Report"));
    setAccessibleName(QCoreApplication::translate("ReportDialog", "Service report"));

    // The label and description strings are only marked for translation here, and are translated
    // in the loop in the same "ReportDialog" context.
    const struct {
        QWidget* field;
        const char* label;
        const char* description;
    } fields[] = {
        {m_shopName, QT_TRANSLATE_NOOP("ReportDialog", "&Shop:"),
         QT_TRANSLATE_NOOP("ReportDialog", "The shop's name, kept for the next report")},
        {m_shopAddress, QT_TRANSLATE_NOOP("ReportDialog", "&Address:"),
         QT_TRANSLATE_NOOP("ReportDialog", "The shop's address, kept for the next report")},
        {m_technician, QT_TRANSLATE_NOOP("ReportDialog", "&Technician:"),
         QT_TRANSLATE_NOOP("ReportDialog", "Who did the service")},
        {m_reference, QT_TRANSLATE_NOOP("ReportDialog", "&Job or bike:"),
         QT_TRANSLATE_NOOP("ReportDialog", "The job number or the bike")},
        {m_notes, QT_TRANSLATE_NOOP("ReportDialog", "&Notes:"),
         QT_TRANSLATE_NOOP("ReportDialog", "Free notes for the customer and the shop's records")},
    };
    auto* form = new QFormLayout;
    for (const auto& entry : fields) {
        const QString text = QCoreApplication::translate("ReportDialog", entry.label);
        auto* label = new QLabel(text, this);
        label->setBuddy(entry.field);
        // The accessible name is the label without its '&' and without its last character. For
        // example, "&Shop:" becomes "Shop", so each translated label is expected to end with one
        // trailing mark such as a colon.
        entry.field->setAccessibleName(QString(text).remove('&').chopped(1));
        entry.field->setAccessibleDescription(
            QCoreApplication::translate("ReportDialog", entry.description));
        form->addRow(label, entry.field);
    }
    // The report in the language of whoever reads it; the program's by default.
    m_language->addItem(QCoreApplication::translate("ReportDialog", "The program's language"),
                        QString());
    // Each item's data is the language code reportLanguage returns. The first item carries an
    // empty string, meaning the program's language.
    m_language->addItem(languageNameInItself(QStringLiteral("en")), QStringLiteral("en"));
    for (const QString& code : translatedLanguages())
        m_language->addItem(languageNameInItself(code), code);
    auto* languageLabel =
        new QLabel(QCoreApplication::translate("ReportDialog", "Report &language:"), this);
    languageLabel->setBuddy(m_language);
    m_language->setAccessibleName(QCoreApplication::translate("ReportDialog", "Report language"));
    form->addRow(languageLabel, m_language);
    // A language change redraws at once instead of through the timer.
    connect(m_language, &QComboBox::currentIndexChanged, this, &ReportDialog::refreshPreview);

    // The preview is marked here, ahead of its object name and accessible name.
    readAsPlainText(m_preview);
    m_preview->setObjectName(ambrel::objectName(NamedWidget::ReportPreview));
    m_preview->setAccessibleName(QCoreApplication::translate("ReportDialog", "Report preview"));
    m_preview->setAccessibleDescription(
        QCoreApplication::translate("ReportDialog", "The report as it will be saved or printed"));
    m_preview->setMinimumWidth(480);
    // The preview shows the report as it prints, on white paper with dark text, whatever the
    // desktop's colours; the selection keeps the desktop's.
    QPalette paper = m_preview->palette();
    // All three colour groups are set so the page stays white when the window is inactive or the
    // view disabled. Highlight is left alone.
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        paper.setColor(group, QPalette::Base, Qt::white);
        paper.setColor(group, QPalette::Text, Qt::black);
        paper.setColor(group, QPalette::Link, QColor(0x1a, 0x4f, 0x9c));
        paper.setColor(group, QPalette::LinkVisited, QColor(0x5a, 0x2d, 0x8c));
    }
    m_preview->setPalette(paper);

    auto* buttons = new QDialogButtonBox(this);
    // ActionRole buttons only run their slots. The Close button alone emits rejected, which closes
    // the dialog.
    QPushButton* pdf = buttons->addButton(QCoreApplication::translate("ReportDialog", "Save &PDF…"),
                                          QDialogButtonBox::ActionRole);
    QPushButton* html = buttons->addButton(
        QCoreApplication::translate("ReportDialog", "Save &HTML…"), QDialogButtonBox::ActionRole);
    QPushButton* printButton = buttons->addButton(
        QCoreApplication::translate("ReportDialog", "P&rint…"), QDialogButtonBox::ActionRole);
    buttons->addButton(QDialogButtonBox::Close);
    pdf->setObjectName(ambrel::objectName(NamedWidget::SavePdfButton));
    html->setObjectName(ambrel::objectName(NamedWidget::SaveHtmlButton));
    printButton->setObjectName(ambrel::objectName(NamedWidget::PrintReportButton));
    connect(pdf, &QPushButton::clicked, this, &ReportDialog::askAndSavePdf);
    connect(html, &QPushButton::clicked, this, &ReportDialog::askAndSaveHtml);
    connect(printButton, &QPushButton::clicked, this, &ReportDialog::print);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* header = new QVBoxLayout;
    header->addLayout(form);
    header->addStretch();
    auto* columns = new QHBoxLayout;
    // The form and the preview share the width 2 : 3.
    columns->addLayout(header, 2);
    columns->addWidget(m_preview, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buttons);
    fitFirstSize(*this, QSize(1000, 600));

    // The shop's details are loaded before the textChanged connections below exist, so filling the
    // fields neither saves them back nor schedules a preview.
    const ShopDetails shop = loadShopDetails(m_program);
    m_shopName->setText(shop.name);
    m_shopAddress->setPlainText(shop.address);
    m_previewDue.setSingleShot(true);
    m_previewDue.setInterval(kPreviewDelayMs);
    connect(&m_previewDue, &QTimer::timeout, this, &ReportDialog::refreshPreview);
    for (QLineEdit* line : {m_shopName, m_technician, m_reference})
        connect(line, &QLineEdit::textChanged, this, &ReportDialog::headerChanged);
    for (QPlainTextEdit* box : {m_shopAddress, m_notes})
        connect(box, &QPlainTextEdit::textChanged, this, &ReportDialog::headerChanged);
}

// Empty for the first item, which stands for the program's language.
QString ReportDialog::reportLanguage() const { return m_language->currentData().toString(); }

ServiceReport ReportDialog::report() const {
    // The language is active while the window's report is built too, so the translated texts the
    // window's report sets come out in the report's language. It ends when report() returns.
    const ScopedLanguage language(reportLanguage());
    ServiceReport report = m_reportOfWindow();
    report.header = {m_shopName->text(), m_shopAddress->toPlainText(), m_technician->text(),
                     m_reference->text(), m_notes->toPlainText()};
    return report;
}

void ReportDialog::refreshPreview() {
    // Stopping the timer keeps a pending refresh from redrawing the same report again.
    m_previewDue.stop();
    const ServiceReport current = report();
    const ScopedLanguage language(reportLanguage());
    // The document is parented to the preview, so it goes with the preview.
    auto* document = new QTextDocument(m_preview);
    const QImage chart =
        torqueChartImage(current.torque, QSize(kPreviewChartWidth * 2, kPreviewChartWidth));
    // The image resource is registered before setHtml, so the HTML finds the image by kChartName.
    // With no chart, an empty name is passed instead.
    if (!chart.isNull())
        document->addResource(QTextDocument::ImageResource, QUrl(kChartName), chart);
    document->setHtml(
        serviceReportHtml(current, chart.isNull() ? QString() : kChartName, kPreviewChartWidth));
    // The preview deletes the document it had, a child of its own.
    m_preview->setDocument(document);
}

bool ReportDialog::savePdf(const QString& path) {
    const ServiceReport current = report();
    const ScopedLanguage language(reportLanguage());
    // The page size comes from the system locale, not from the report's language.
    const ReportFileResult result = writeServiceReportPdf(current, path, localePageSize(QLocale()));
    if (!result.ok()) m_boxes.error(result.error);
    return result.ok();
}

bool ReportDialog::saveHtml(const QString& path) {
    const ServiceReport current = report();
    const ScopedLanguage language(reportLanguage());
    const ReportFileResult result = writeServiceReportHtml(current, path);
    if (!result.ok()) m_boxes.error(result.error);
    return result.ok();
}

void ReportDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Shown again after being hidden, the preview is redrawn at once, because
    // ReportTools::windowChanged schedules nothing while the dialog is hidden.
    refreshPreview();
}

void ReportDialog::askAndSavePdf() {
    const QString path =
        m_chooseFile(QCoreApplication::translate("ReportDialog", "Save Service Report as PDF"),
                     suggestedName(QStringLiteral(".pdf")),
                     QCoreApplication::translate("ReportDialog", "PDF files (*.pdf)"));
    // An empty path means the chooser was cancelled.
    if (!path.isEmpty()) savePdf(path);
}

void ReportDialog::askAndSaveHtml() {
    const QString path =
        m_chooseFile(QCoreApplication::translate("ReportDialog", "Save Service Report as HTML"),
                     suggestedName(QStringLiteral(".html")),
                     QCoreApplication::translate("ReportDialog", "HTML files (*.html)"));
    if (!path.isEmpty()) saveHtml(path);
}

void ReportDialog::print() {
    // The page size and 15 mm margins are set before the print dialog, so they are its defaults.
    // The report is built only once the dialog is accepted.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(localePageSize(QLocale())));
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QCoreApplication::translate("ReportDialog", "Print Service Report"));
    if (dialog.exec() != QDialog::Accepted) return;
    const ServiceReport current = report();
    const ScopedLanguage language(reportLanguage());
    // A result of 0 from paintServiceReport is taken as a failed print.
    if (paintServiceReport(current, printer) == 0)
        m_boxes.error(
            QCoreApplication::translate("ReportDialog", "The report could not be printed"));
}

// Clearing fires textChanged, so headerChanged runs: the shop details are saved again and a
// preview is scheduled.
void ReportDialog::startNewJob() {
    m_technician->clear();
    m_reference->clear();
    m_notes->clear();
}

void ReportDialog::headerChanged() {
    // Any header field, not only the shop's, saves the shop's name and address.
    saveShopDetails(m_program, {m_shopName->text(), m_shopAddress->toPlainText()});
    schedulePreview();
}

QString ReportDialog::suggestedName(const QString& suffix) const {
    // The name uses the window's report without the header and without the report language.
    const ServiceReport current = m_reportOfWindow();
    QString name = QStringLiteral("service-report");
    if (current.controller)
        name += QLatin1Char('-') + QString::fromStdString(current.controller->manufacturer) +
                QLatin1Char('-') + QString::fromStdString(current.controller->model);
    name += QLatin1Char('-') + current.created.toString(QStringLiteral("yyyyMMdd")) + suffix;
    // Every character outside ASCII letters, digits, '.', '_' and '-' becomes '_', non-ASCII
    // letters and spaces included. For example, a manufacturer "Maker A" with model "M/2" gives
    // "Maker_A-M_2". This is done before the Documents folder is joined, so the path's own
    // separators are untouched.
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(name);
}

}  // namespace ambrel
