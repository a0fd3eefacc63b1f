#include "qorrtfx/host_link.h"
void qorrtfx::ForgetReport() {}
