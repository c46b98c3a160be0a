// The floor of the wizard's memory: one label in a window, shown and painted
// once, then quit.

#include <QApplication>
#include <QLabel>

#include "startup_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel label("Runoff Curve Number");
  return startup::ShowUntilPainted(label);
}
