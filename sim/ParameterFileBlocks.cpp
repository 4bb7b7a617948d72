/*
 * Reads a parameter file with the program's build profile and encodes every page into its block
 * payload. Only after all pages encode are the payloads stored, so a failing page leaves the
 * controller's blocks as they were.
 */
#include "sim/ParameterFileBlocks.h"

#include <QFileInfo>
#include <utility>
#include <vector>

#include "files/ParameterFile.h"
#include "protocol/BlockCodec.h"
#include "protocol/Profiles.h"

namespace ambrel::sim {

std::string loadParameterFile(VirtualController& controller, const QString& path) {
    if (!QFileInfo(path).isReadable()) return path.toStdString() + ": cannot be read";
    const BuildProfile& profile = ambrelProfile();
    ParameterSet values;
    readParameterFile(path, profile, values);
    std::vector<std::pair<std::uint8_t, Bytes>> blocks;
    for (Page page : profile.pages) {
        EncodeResult encoded = encodeBlock(page, values);
        // The first page that will not encode ends the load with the file path, the page title,
        // the field key and the encoder's message.
        if (!encoded.ok()) {
            const ParameterField& field = *encoded.error->field;
            return path.toStdString() + ": [" + std::string(pageTitle(page)) + "] " +
                   std::string(field.key) + ": " + encoded.error->message;
        }
        blocks.emplace_back(static_cast<std::uint8_t>(blockCode(page)), std::move(encoded.payload));
    }
    for (auto& [code, payload] : blocks) controller.setBlock(code, std::move(payload));
    return {};
}

}  // namespace ambrel::sim
