/*
 * Serves the module's product name, description and version from one constant that lives
 * throughout the run.
 */
#include "resources/version.h"

namespace tolmar {

const VersionInfo& GetVersionInfo() {
    static constexpr VersionInfo Info = {
        .product = "Tolmar",
        .description = "Mauerwerksnachweise nach DIN EN 1996 (EC6)",
        .version = TOLMAR_VERSION,
    };
    return Info;
}

}  // namespace tolmar
