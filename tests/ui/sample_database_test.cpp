// Where the database chooser opens: the sample database of an installed or a
// built program, found from the program's directory.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "sample_database.h"

using namespace waterway::ui;

class SampleDatabaseTest : public QObject {
  Q_OBJECT

  static void touch(const QString& path) {
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
  }

 private slots:
  void installedProgramFindsItUnderShareOfItsPrefix() {
    QTemporaryDir prefix;
    QVERIFY(QDir().mkpath(prefix.path() + "/bin"));
    const QString database = QDir::cleanPath(prefix.path() + "/bin/" + InstalledSampleDatabase());
    QVERIFY(database.startsWith(prefix.path() + "/"));
    touch(database + "/soilnameg.csv");
    // The path handed to the chooser holds no "..".
    QCOMPARE(SampleDatabaseDirectory(prefix.path() + "/bin"), database);
  }

  void builtProgramFindsTheCopyBesideIt() {
    QTemporaryDir build;
    touch(build.path() + "/database/soilnameg.csv");
    QCOMPARE(SampleDatabaseDirectory(build.path()), build.path() + "/database");
  }

  // A directory without the name file is no sample database, even with the number file.
  void elsewhereTheChooserOpensAtHome() {
    QTemporaryDir dir;
    touch(dir.path() + "/database/soilnog.csv");
    QCOMPARE(SampleDatabaseDirectory(dir.path()), QDir::homePath());
    QCOMPARE(SampleDatabaseDirectory(dir.path() + "/no-such-directory"), QDir::homePath());
  }
};

QTEST_MAIN(SampleDatabaseTest)
#include "sample_database_test.moc"
