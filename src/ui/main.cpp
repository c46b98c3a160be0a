#include <QApplication>
#include <QDir>
#include <QStyleFactory>

#include "dialogs.h"
#include "frm_wizard_gw.h"
#include "sample_database.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName("Waterway Designer");
  waterway::ui::QtDialogs dialogs;
  auto* wizard = new waterway::ui::frmWizardGW(dialogs, waterway::ui::SampleDatabaseDirectory());
  wizard->setAttribute(Qt::WA_DeleteOnClose);
  wizard->Form_Load();
  wizard->show();
  return app.exec();
}
