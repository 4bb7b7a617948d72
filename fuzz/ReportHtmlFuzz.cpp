// The service report's HTML from any texts and values: the header the technician typed, the
// controller's identity, the port, every field's value shown and held, the values before and the
// torque samples, all taken from the input.
//
// Input: records read front to back (ByteReader), every text a length byte and that many bytes
// of UTF-8 (broken sequences included): the five header texts, the program, the port, the two
// sources, a flags byte (controller, values before, chart), the identity, then for each field of
// the map its held and shown value and the value before, then torque samples to the end.

#include <QRegularExpression>
#include <QSet>
#include <QTimeZone>

#include "fuzz/ByteReader.h"
#include "fuzz/FuzzEntries.h"
#include "protocol/Profiles.h"
#include "report/ReportHtml.h"

namespace ambrel::fuzz {

namespace {

QString textFrom(ByteReader& in) {
    const auto bytes = in.bytes(in.byte());
    return QString::fromUtf8(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

std::string stdTextFrom(ByteReader& in) {
    const auto bytes = in.bytes(in.byte() % 8);
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

int numberFrom(ByteReader& in) {
    const int high = in.byte();
    return static_cast<int>(static_cast<std::int16_t>((high << 8) | in.byte()));
}

FieldValue valueFrom(ByteReader& in) {
    FieldValue value;
    const auto bytes = in.bytes(in.byte() % 12);
    value.text.assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    value.position = static_cast<int>(static_cast<std::int8_t>(in.byte()));
    return value;
}

// The tags the report writes; a typed text never adds one.
const QSet<QString>& reportTags() {
    static const QSet<QString> tags{
        QStringLiteral("!doctype"), QStringLiteral("html"),  QStringLiteral("head"),
        QStringLiteral("meta"),     QStringLiteral("title"), QStringLiteral("style"),
        QStringLiteral("body"),     QStringLiteral("h1"),    QStringLiteral("h2"),
        QStringLiteral("h3"),       QStringLiteral("p"),     QStringLiteral("b"),
        QStringLiteral("i"),        QStringLiteral("br"),    QStringLiteral("table"),
        QStringLiteral("thead"),    QStringLiteral("tbody"), QStringLiteral("tr"),
        QStringLiteral("td"),       QStringLiteral("th"),    QStringLiteral("img"),
        QStringLiteral("small"),    QStringLiteral("div"),   QStringLiteral("span"),
        QStringLiteral("ul"),       QStringLiteral("li"),    QStringLiteral("em"),
        QStringLiteral("strong"),   QStringLiteral("col"),   QStringLiteral("colgroup"),
    };
    return tags;
}

void checkMarkup(const QString& html, const char* what, Faults& faults) {
    static const QRegularExpression tag(QStringLiteral("<(/?)([!A-Za-z][A-Za-z0-9]*)"));
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QString name = it.next().captured(2).toLower();
        if (!reportTags().contains(name))
            faults.push_back(std::string(what) + ": a tag the report does not write: <" +
                             name.toStdString() + ">");
    }
    static const QRegularExpression entity(QStringLiteral("&(?!(?:[a-z]+|#[0-9]+);)"));
    if (entity.match(html).hasMatch())
        faults.push_back(std::string(what) + ": an ampersand that starts no entity");
    for (const char* element : {"table", "tr"}) {
        const QString open = QStringLiteral("<") + QLatin1String(element);
        const QString close = QStringLiteral("</") + QLatin1String(element) + u'>';
        const qsizetype opened = html.count(QRegularExpression(open + QStringLiteral("[ >]")));
        if (opened != html.count(close))
            faults.push_back(std::string(what) + ": <" + element + "> opened " +
                             std::to_string(opened) + " times, closed " +
                             std::to_string(html.count(close)));
    }
}

// escapedHtml undone: the entities Qt writes and <br> for a line break.
QString unescaped(QString html) {
    html.replace(QStringLiteral("<br>"), QStringLiteral("\n"));
    html.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    html.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    html.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    html.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return html;
}

}  // namespace

Faults fuzzReportHtml(std::span<const std::uint8_t> data) {
    Faults faults;
    ByteReader in(data);
    ServiceReport report;
    report.header = {textFrom(in), textFrom(in), textFrom(in), textFrom(in), textFrom(in)};
    report.program = textFrom(in);
    report.port = textFrom(in);
    report.valuesSource = textFrom(in);
    report.beforeSource = textFrom(in);
    report.created = QDateTime(QDate(2026, 12, 15), QTime(9, 30), QTimeZone(numberFrom(in) * 60));
    const std::uint8_t flags = in.byte();
    const BuildProfile& profile = (flags & 8) ? legacyProfile() : ambrelProfile();
    report.pages.assign(profile.pages.begin(), profile.pages.end());
    if (flags & 1) {
        ControllerInfo info;
        info.manufacturer = stdTextFrom(in);
        info.model = stdTextFrom(in);
        info.hardwareVersion = stdTextFrom(in);
        info.firmwareVersion = stdTextFrom(in);
        info.nominalVoltageCode = numberFrom(in);
        info.maxCurrent = numberFrom(in);
        report.controller = info;
        report.speed = numberFrom(in);
    }
    if (flags & 2) report.before.emplace();
    for (const ParameterField& field : parameterMap()) {
        if (in.atEnd()) break;
        report.values[field] = valueFrom(in);
        report.shown[field] = (in.byte() & 1) ? report.values[field] : valueFrom(in);
        if (report.before) (*report.before)[field] = valueFrom(in);
    }
    QDateTime time = report.created;
    while (in.remaining() >= 6) {
        time = time.addMSecs(in.byte() * 50);
        TorqueSample sample;
        sample.speedSignalAcc = in.byte();
        sample.speedSignalLevel = in.byte();
        sample.levelHighTime = in.byte();
        sample.levelLowTime = in.byte();
        sample.torqueVoltage = in.byte() * 20;
        report.torque.push_back({time, sample});
    }

    const QString html = (flags & 4) ? serviceReportHtml(report, QStringLiteral("chart"), 600)
                                     : serviceReportHtml(report);
    checkMarkup(html, "the report", faults);
    // What the technician typed is in the report as typed, never as markup.
    for (const QString& typed :
         {report.header.shopName, report.header.shopAddress, report.header.technician,
          report.header.reference, report.header.notes}) {
        const QString escaped = escapedHtml(typed);
        if (unescaped(escaped) !=
            QString(typed).replace(QStringLiteral("\r\n"), QStringLiteral("\n")))
            faults.push_back("escaping a typed text does not undo to the text");
        if (!typed.trimmed().isEmpty() && !html.contains(escaped))
            faults.push_back("a typed text is not in the report as typed");
    }
    return faults;
}

}  // namespace ambrel::fuzz
