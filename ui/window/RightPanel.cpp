/*
 * Builds the window's right-hand panel as one column. From top to bottom it holds the maker,
 * version and web-address labels, the Network group, the Controller Info labels and the two flash
 * buttons, with a stretch at the bottom. Local helpers make the buttons and editable lists, so
 * each one gets its objectName and accessible name in one place. The constructor keeps pointers to
 * the widgets that the accessors and infoLabel hand out. infoCaption translates each info line's
 * caption when called.
 */
#include "ui/window/RightPanel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/about/AboutDialog.h"
#include "ui/common/ClickableLabel.h"
#include "ui/common/ElidedLabel.h"
#include "ui/common/ListAccessibility.h"
#include "ui/common/ObjectNames.h"
#include "ui/common/QtText.h"

namespace ambrel {

namespace {

// The caption is translated in the "Buttons" context, and the accessible name is the translated
// caption.
QPushButton* makeButton(Command command, const char* caption, QWidget* parent) {
    auto* button = new QPushButton(QCoreApplication::translate("Buttons", caption), parent);
    button->setObjectName(objectName(command));
    button->setAccessibleName(button->text());
    return button;
}

// The label arrives untranslated and is translated in the "RightPanel" context before it names the
// list.
QComboBox* makeEditableList(NamedWidget name, const char* label, QWidget* parent) {
    useListsNamedByTheirLabel();
    auto* list = new QComboBox(parent);
    list->setObjectName(objectName(name));
    list->setEditable(true);
    // NoInsert keeps typed text out of the items, and with no completer, typed text is never
    // completed from them.
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setCompleter(nullptr);
    nameList(list, QCoreApplication::translate("RightPanel", label));
    return list;
}

}  // namespace

QString RightPanel::infoCaption(InfoLine line) {
    // The array size is kInfoLines, so each InfoLine value below kInfoLines has exactly one
    // caption.
    static const char* const kCaptions[kInfoLines] = {
        QT_TRANSLATE_NOOP("ControllerInfo", "Manufacturer:"),
        QT_TRANSLATE_NOOP("ControllerInfo", "Model:"),
        QT_TRANSLATE_NOOP("ControllerInfo", "Harware Ver:"),
        QT_TRANSLATE_NOOP("ControllerInfo", "Firmware Ver:"),
        QT_TRANSLATE_NOOP("ControllerInfo", "Nominal Voltage:"),
        QT_TRANSLATE_NOOP("ControllerInfo", "Max.Current:")};
    return QCoreApplication::translate("ControllerInfo", kCaptions[line]);
}

namespace {

// What the identity adds to each caption at its widest in practice; the panel makes room for it.
constexpr const char* kInfoSamples[RightPanel::kInfoLines] = {"MMMM",      "MMMM",    " V8.8",
                                                              " V8.8.8.8", " 24-60V", " 255A"};

}  // namespace

RightPanel::RightPanel(const BuildProfile& profile, const QString& webAddressText, QWidget* parent)
    : QWidget(parent) {
    setObjectName(ambrel::objectName(NamedWidget::RightPanel));
    auto* layout = new QVBoxLayout(this);

    // The maker text is taken from kCompanyName as Latin-1.
    auto* maker = new QLabel(QString::fromLatin1(kCompanyName), this);
    maker->setObjectName(ambrel::objectName(NamedWidget::MakerLabel));
    auto* version = new QLabel(toQString(profile.versionLabel), this);
    version->setObjectName(ambrel::objectName(NamedWidget::VersionLabel));
    m_webLabel = new ClickableLabel(webAddressText, this);
    m_webLabel->setObjectName(ambrel::objectName(NamedWidget::WebLabel));
    m_webLabel->setAccessibleName(webAddressText);
    // The earlier program showed the address with the ordinary pointer.
    if (profile.webLink == WebLinkStyle::ShellOpen) m_webLabel->setCursor(Qt::PointingHandCursor);
    layout->addWidget(maker);
    layout->addWidget(version);
    layout->addWidget(m_webLabel);

    auto* network = new QGroupBox(QCoreApplication::translate("RightPanel", "Network"), this);
    network->setObjectName(ambrel::objectName(NamedWidget::NetworkGroup));
    // The form has no parent yet; it becomes part of the group once it is added to networkLayout.
    auto* form = new QFormLayout;
    m_portList =
        makeEditableList(NamedWidget::PortList, QT_TRANSLATE_NOOP("RightPanel", "Port:"), network);
    m_speedList = makeEditableList(NamedWidget::SpeedList,
                                   QT_TRANSLATE_NOOP("RightPanel", "Bandrate:"), network);
    // Only the speed list gets items here, from the profile; the port and bike lists start empty.
    for (std::string_view speed : profile.speedItems) m_speedList->addItem(toQString(speed));
    // "Bike:" stands beside the port, so that the panel grows no taller.
    m_bikeList = makeEditableList(NamedWidget::BikeReferenceList,
                                  QT_TRANSLATE_NOOP("RightPanel", "Bike:"), network);
    // The ampersand makes B the label's mnemonic, and the buddy passes that shortcut's focus on to
    // the bike list.
    auto* bikeLabel = new QLabel(QCoreApplication::translate("RightPanel", "&Bike:"), network);
    bikeLabel->setBuddy(m_bikeList);
    auto* portRow = new QHBoxLayout;
    portRow->setContentsMargins(0, 0, 0, 0);
    portRow->addWidget(m_portList, 1);
    portRow->addWidget(bikeLabel);
    portRow->addWidget(m_bikeList, 1);
    auto* portLabel = new QLabel(QCoreApplication::translate("RightPanel", "Port:"), network);
    portLabel->setBuddy(m_portList);
    // The port row holds the port list, the "Bike:" label and the bike list. Each list has stretch
    // 1, so the two lists share the spare width equally.
    form->addRow(portLabel, portRow);
    // This form row builds its own label from the string and gives it no buddy.
    form->addRow(QCoreApplication::translate("RightPanel", "Bandrate:"), m_speedList);
    m_connect = makeButton(Command::Connect, QT_TRANSLATE_NOOP("Buttons", "Connect"), network);
    m_close = makeButton(Command::Close, QT_TRANSLATE_NOOP("Buttons", "Close"), network);
    auto* linkButtons = new QHBoxLayout;
    linkButtons->addWidget(m_connect);
    linkButtons->addWidget(m_close);
    auto* networkLayout = new QVBoxLayout(network);
    networkLayout->addLayout(form);
    networkLayout->addLayout(linkButtons);
    layout->addWidget(network);

    auto* info = new QGroupBox(QCoreApplication::translate("RightPanel", "Controller Info"), this);
    info->setObjectName(ambrel::objectName(NamedWidget::InfoGroup));
    auto* infoLayout = new QVBoxLayout(info);
    // Each label starts with only its caption. Its reserved text is the caption plus that line's
    // sample from kInfoSamples, so the panel keeps room for the widest text it expects.
    for (int line = 0; line < kInfoLines; ++line) {
        auto* label = new ElidedLabel(infoCaption(InfoLine(line)), info);
        label->setReservedText(infoCaption(InfoLine(line)) +
                               QString::fromLatin1(kInfoSamples[line]));
        label->setObjectName(infoLineObjectName(line));
        m_info[line] = label;
        infoLayout->addWidget(label);
    }
    layout->addWidget(info);

    // The flash buttons sit in the panel's own column, below the Controller Info group and outside
    // the Network group.
    m_readFlash = makeButton(Command::ReadFlash, QT_TRANSLATE_NOOP("Buttons", "Read Flash"), this);
    m_writeFlash =
        makeButton(Command::WriteFlash, QT_TRANSLATE_NOOP("Buttons", "Write Flash"), this);
    layout->addWidget(m_readFlash);
    layout->addWidget(m_writeFlash);
    layout->addStretch(1);
}

}  // namespace ambrel
