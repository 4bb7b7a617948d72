// ambrel-catalogue-texts: writes the field catalogue's texts (labels, units, names, unit words,
// descriptions, page titles, the status bar's command names) and the controller's answers as the
// boxes show them (refused fields, checksums, "Set successfully", the entry checks) as a C++
// file of QT_TRANSLATE_NOOP lines, contexts "Catalogue" and "Messages". The protocol layer
// builds many of these texts from parts (the "Assit" rows, the torque grid, a message per
// refused field), so lupdate reads this list of the finished texts instead of their source; the
// windows translate each where they show it.
//
// Usage: ambrel-catalogue-texts > CatalogueTexts.cpp

#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <string_view>

#include "protocol/Command.h"
#include "protocol/EntryChecks.h"
#include "protocol/FieldCatalogue.h"
#include "protocol/LinkStatusText.h"
#include "protocol/ParameterMap.h"
#include "protocol/ParameterSet.h"
#include "protocol/RejectionMessages.h"
#include "protocol/TorqueSampleFields.h"

namespace {

bool hasLetter(std::string_view text) {
    for (char c : text)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    return false;
}

std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

}  // namespace

int main() {
    using namespace ambrel;
    std::set<std::string> texts;
    auto add = [&](std::string_view text) {
        if (hasLetter(text)) texts.emplace(text);
    };
    for (int page = 0; page < kPageCount; ++page) add(pageTitle(static_cast<Page>(page)));
    for (Command command : kAllCommands) add(waitingName(command));
    for (const TorqueSampleField& field : kTorqueSampleFields) add(field.label);
    for (auto entries : {controllerInfoEntries(), torqueReadingEntries()})
        for (const DisplayEntry& entry : entries)
            for (std::string_view text : {entry.name, entry.unitWords, entry.description})
                add(text);
    for (const ParameterField& field : parameterMap()) {
        for (std::string_view text : {field.label, field.columnLabel, field.unit, field.name,
                                      field.unitWords, field.unitSymbol, field.description})
            add(text);
        add(accessibleName(field));
    }
    std::set<std::string> messages;
    auto addMessage = [&](std::string_view text) {
        if (hasLetter(text)) messages.emplace(text);
    };
    for (int page = 0; page < kPageCount; ++page) {
        for (int status = 0; status < 256; ++status)
            if (auto rejection = rejectionFor(static_cast<Page>(page), status))
                addMessage(rejection->message);
        addMessage(writeChecksumMessage(static_cast<Page>(page)));
        addMessage(setSuccessfullyMessage(static_cast<Page>(page)));
    }
    for (int code = 0; code < 256; ++code)
        addMessage(readChecksumMessage(static_cast<std::uint8_t>(code)));
    // Every entry check fails on values far out of every range, each with its message.
    for (const char* text : {"99999", "-99999"}) {
        ParameterSet values;
        for (const ParameterField& field : parameterMap()) values[field].text = text;
        for (EntryCheckList list :
             {EntryCheckList::Basic, EntryCheckList::PedalAssist, EntryCheckList::ThrottleHandle,
              EntryCheckList::Torque, EntryCheckList::WriteFlash})
            for (const EntryCheckFailure& failure : entryCheckFailures(list, values, 0))
                addMessage(failure.message);
    }
    std::puts("// Made by ambrel-catalogue-texts for lupdate; not compiled.");
    for (const std::string& text : texts)
        std::printf("QT_TRANSLATE_NOOP(\"Catalogue\", %s)\n", quoted(text).c_str());
    for (const std::string& text : messages)
        std::printf("QT_TRANSLATE_NOOP(\"Messages\", %s)\n", quoted(text).c_str());
    return 0;
}
