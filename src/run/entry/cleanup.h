#pragma once

#include "host/host/qor.h"
#include "run/input/eingabe.h"

namespace tolmar {

/// Discards the work files of a job and the pictures of its items. A name that comes from the
/// document counts only when it is a picture's in the work-file prefix's folder or in the
/// temporary directory, and the document itself always stays.
void DiscardTemporaryFiles(const C1QOR& qor, const C1Eingabe& eingabe);

}  // namespace tolmar
