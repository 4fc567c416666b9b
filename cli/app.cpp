#include "cli/app.h"
int RunVantorelle(int, char**) { return 0; }
