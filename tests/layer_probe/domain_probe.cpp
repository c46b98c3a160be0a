// Built only by the domain_refuses_design test, which expects this to fail to
// compile: the domain's settings put no design folder on the include path.
#include "design/design_record.h"
int probe() { return 0; }
