/*
 * Shows each MessageBoxes kind as a QMessageBox run with exec(), which blocks the caller until the
 * box is dismissed while events keep being processed. The three OK-only kinds share showBox;
 * question builds its own box for its two buttons. The owner is held by a QPointer, so a deleted
 * owner leaves the box without a parent.
 */
#include "ui/common/ModalMessageBoxes.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace ambrel {

namespace {

void showBox(QWidget* owner, QMessageBox::Icon icon, const QString& caption, const QString& text) {
    QMessageBox box(icon, caption, text, QMessageBox::Ok, owner);
    box.exec();
}

}  // namespace

ModalMessageBoxes::ModalMessageBoxes(QWidget* owner, QString programTitle)
    : m_owner(owner), m_title(std::move(programTitle)) {}

void ModalMessageBoxes::prompt(const QString& text) {
    showBox(m_owner, QMessageBox::Information,
            QCoreApplication::translate("MessageBoxes", "prompt message"), text);
}

void ModalMessageBoxes::plain(const QString& text) {
    showBox(m_owner, QMessageBox::NoIcon, m_title, text);
}

void ModalMessageBoxes::error(const QString& text) {
    showBox(m_owner, QMessageBox::Critical, m_title, errorBoxText(text));
}

bool ModalMessageBoxes::question(const QString& text) {
    QMessageBox box(QMessageBox::Warning, m_title, text, QMessageBox::Yes | QMessageBox::No,
                    m_owner);
    box.setDefaultButton(QMessageBox::No);
    // Escape and closing the box both answer No; only pressing Yes returns true.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace ambrel
