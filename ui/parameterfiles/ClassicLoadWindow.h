#pragma once

// The program's own Load window (see ClassicFileWindow): reads the file named in its (read-only)
// name entry into the pages.

#include <functional>

#include "protocol/BlockCodec.h"
#include "protocol/BuildProfile.h"
#include "ui/parameterfiles/ClassicFileWindow.h"

namespace ambrel {

class ClassicLoadWindow final : public ClassicFileWindow {
    Q_OBJECT
public:
    // Writes loaded values into their fields, in file order.
    using PagesFiller = std::function<void(const FieldUpdates&)>;

    // The lists start in startFolder, or in the process's current folder when it is empty.
    ClassicLoadWindow(const BuildProfile& profile, PagesFiller fillPages, MessageBoxes& boxes,
                      QWidget* parent = nullptr, const QString& startFolder = {});

protected:
    // "Load": nothing happens while the name entry is empty. Otherwise every field of the
    // build's pages receives the file's value (its default where the file has none) and the
    // dialog hides. Loading cannot fail, sends nothing and shows no message.
    void performAction() override;

private:
    const BuildProfile& m_profile;
    PagesFiller m_fillPages;
};

}  // namespace ambrel
