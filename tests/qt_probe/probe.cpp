// Built only by the core_refuses_qt test, which expects this to fail to compile:
// the core's settings put no Qt header on the include path.
#include <QtCore/QString>
int probe() { return 0; }
