#pragma once

#include "output/writer/ausgabe.h"
#include "run/input/eingabe.h"
#include "run/verify/berechnung.h"
#include "suite/kxdom.h"

namespace tolmar {

/// Verifies and writes every item, kind by kind, and files the support loads under `exports`.
void ProcessComponents(const C1Eingabe& eingabe, C1Berechnung& berechnung, C1Ausgabe& ausgabe,
                       KXElement exports);

}  // namespace tolmar
