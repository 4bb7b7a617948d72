#pragma once

// The Load dialog: reads the file named in its (read-only) name entry into the pages.

#include <functional>

#include "BlockCodec.h"
#include "BuildProfile.h"
#include "ParameterFileDialog.h"

namespace ambrel {

class LoadParametersDialog final : public ParameterFileDialog {
    Q_OBJECT
public:
    // Writes loaded values into their fields, in file order.
    using PagesFiller = std::function<void(const FieldUpdates&)>;

    // The lists start in startFolder, or in the process's current folder when it is empty.
    LoadParametersDialog(const BuildProfile& profile, PagesFiller fillPages, MessageBoxes& boxes,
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
