// The real dialogs: the directory chooser shows its texts, and closing it
// leaves no file behind.

#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "dialogs.h"
#include "test_support.h"

using namespace waterway::ui;
using namespace waterway::ui::test;

class DialogsQtTest : public QObject {
  Q_OBJECT

  QTemporaryDir home_;

  // Everything below the test's own home and configuration directories.
  QStringList filesWritten() const {
    QStringList files;
    QDirIterator it(home_.path(), QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next();
    return files;
  }

  // Runs the directory chooser, letting `answer` close it once it is shown.
  QString choose(std::function<void(QFileDialog*)> answer) {
    QTimer::singleShot(0, this, [answer] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QFileDialog*>(w); dialog && dialog->isVisible())
          return answer(dialog);
      QFAIL("no file dialog shown");
    });
    QtDialogs dialogs;
    return dialogs.chooseFileName(nullptr, "Select the directory with the Waterway database",
                                  "Press Open after Selecting Directory", home_.path(),
                                  "Enter the Name and Location of the Waterway Database ", "*.dir");
  }

 private slots:
  void cleanup() { ExpectNoWindowsLeft(); }
  void initTestCase() {
    QVERIFY(home_.isValid());
    // Before the first use of Qt's settings, which fixes their place.
    qputenv("HOME", QFile::encodeName(home_.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.path() + "/.config"));
    QVERIFY(QDir(home_.path()).mkdir("database"));
  }

  void chooserShowsItsTexts() {
    QStringList seen;
    const QString chosen = choose([&seen](QFileDialog* dialog) {
      seen << dialog->windowTitle() << dialog->nameFilters().join("|")
           << dialog->findChild<QLineEdit*>("fileNameEdit")->text();
      dialog->reject();
    });
    QCOMPARE(chosen, QString());
    QCOMPARE(seen, QStringList({"Select the directory with the Waterway database",
                                "Enter the Name and Location of the Waterway Database (*.dir)",
                                "Press Open after Selecting Directory"}));
  }

  // Qt's file dialog once saved its history to ~/.config/QtProject.conf.
  void closingTheChooserWritesNoFile() {
    const QString database = home_.path() + "/database";
    const QString chosen = choose([&database](QFileDialog* dialog) {
      dialog->setDirectory(database);
      dialog->selectFile("Press Open after Selecting Directory");
      static_cast<QDialog*>(dialog)->accept();  // as Open does
    });
    QCOMPARE(chosen, database + "/Press Open after Selecting Directory");
    choose([](QFileDialog* dialog) { dialog->reject(); });
    QCOMPARE(filesWritten(), QStringList());
  }
};

QTEST_MAIN(DialogsQtTest)
#include "dialogs_qt_test.moc"
