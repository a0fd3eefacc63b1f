#pragma once

#include "suite/kxdom.h"

/// Runs one job on a document that the host has opened: verifies its items, writes "result" and
/// "exports" into it and the report through the report library. Errors are shown in a message box;
/// the call always returns. When p is not null, the job's temporary files are deleted at its end.
/// One job at a time per process.
extern "C" void TOLMN_Calc(KXDocument hDoc, const char* p);
