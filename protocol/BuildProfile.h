#pragma once

// What differs between Ambrel and Ambrel-legacy. One instance per program lives in builds/;
// the shared code reads the field that concerns it and never asks which program it is.

#include <cstdint>
#include <string_view>
#include <vector>

#include "protocol/ParameterMap.h"

namespace ambrel {

enum class WebLinkStyle {
    ShellOpen,  // the label shows a host; a click opens http://host with the default browser
    BrowserAutomation,  // the label's text is handed over unchanged, without a scheme
};

struct BuildProfile {
    std::string_view programName;   // "Ambrel", "Ambrel-legacy"
    std::string_view versionLabel;  // right panel: "Vezozerezi Diziz V2.0" / "... V1.0"
    std::vector<Page> pages;        // the notebook's pages, in tab order
    Page startPage;                 // the page in front after start-up
    std::vector<std::string_view>
        speedItems;         // "Bandrate:" list; position i is speedItems[i] bit/s
    bool prefixDeviceName;  // the port text is looked up as a device name (false: used unchanged)
    std::uint16_t switchSpeed;  // speed asked for by the baud switch, and the line speed after it
    int scanIntervalMs;         // the scan timer
    bool scanAdvancesSpeed;     // each tick tries the next candidate speed (false: repeats at 1200)
    bool verifyChecksums;       // response checksums are checked
    Page lastChainPage;         // both flash chains end with this page's block
    bool hasTorqueMonitor;      // "Get", "Continuous Get", the monitor timer and the 0x56 response
    bool useLegacyFileDefaults;  // missing keys read as ParameterField::legacyDefault (else 0)
    bool readsStartupFile;       // "system.el" beside the executable is read at start-up
    WebLinkStyle webLink;

    // Whether the program's notebook has the page.
    bool hasPage(Page page) const;
    // The page's tab in the notebook, -1 when the program has no such page.
    int tabOf(Page page) const;
};

}  // namespace ambrel
