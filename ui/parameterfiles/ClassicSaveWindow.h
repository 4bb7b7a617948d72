#pragma once

// The program's own Save window (see ClassicFileWindow): writes the pages to the file named in its
// name entry.

#include <functional>

#include "protocol/BuildProfile.h"
#include "protocol/ParameterSet.h"
#include "ui/parameterfiles/ClassicFileWindow.h"

namespace ambrel {

class ClassicSaveWindow final : public ClassicFileWindow {
    Q_OBJECT
public:
    // The page values as they stand when "Save" is pressed.
    using PagesReader = std::function<ParameterSet()>;

    // The lists start in startFolder, or in the process's current folder when it is empty.
    ClassicSaveWindow(const BuildProfile& profile, PagesReader readPages, MessageBoxes& boxes,
                      QWidget* parent = nullptr, const QString& startFolder = {});

protected:
    // "Save": nothing happens while the name entry is empty. Otherwise the pages are written to
    // the chosen path (an existing file is updated without a question) and the dialog hides; a
    // value that is no integer or a file that cannot be written goes to the error box, and the
    // dialog stays open with its name entry as it was.
    void performAction() override;

private:
    const BuildProfile& m_profile;
    PagesReader m_readPages;
};

}  // namespace ambrel
