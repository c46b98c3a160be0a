// Built only by the base_refuses_domain test, which expects this to fail to
// compile: the ground floor's settings put no domain folder on the include path.
#include "soils/characters.h"
int probe() { return 0; }
