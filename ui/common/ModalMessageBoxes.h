#pragma once

#include <QPointer>
#include <QString>

#include "ui/common/MessageBoxes.h"

class QWidget;

namespace ambrel {

// The boxes a person sees: QMessageBox run modally over the main window.
class ModalMessageBoxes final : public MessageBoxes {
public:
    ModalMessageBoxes(QWidget* owner, QString programTitle);

    void prompt(const QString& text) override;
    void plain(const QString& text) override;
    void error(const QString& text) override;
    bool question(const QString& text) override;

private:
    QPointer<QWidget> m_owner;
    QString m_title;
};

}  // namespace ambrel
