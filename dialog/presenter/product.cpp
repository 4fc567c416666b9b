/*
 * Returns the version string that the VANTORELLE_VERSION macro gives this build.
 */
#include "dialog/presenter/product.h"

const char* ProductVersion() { return VANTORELLE_VERSION; }
