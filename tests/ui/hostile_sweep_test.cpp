// A hostile sweep through the windows: each text of a hostile list typed (or
// pasted) into every editable field of every page, then every button of that
// page pressed, the scripted dialogs answering each message and input box.
// Nothing may crash or hang, no field the program writes a number into may
// show anything but a plain number (no "inf", "nan" or exponent), and every
// failure shows its message.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <map>

#include "base/numeric.h"
#include "frm_results.h"
#include "test_support.h"

using namespace waterway::ui;
using namespace waterway::ui::test;

namespace {

struct Hostile {
  const char* name;
  QString text;
  bool pasted;  // pasted as a whole: typing drops control characters, and is slow
};

QString InvalidUtf16() {
  QString s = "1";
  s += QChar(0xD800);  // a high surrogate without its low one
  s += "2";
  s += QChar(0xDC00);  // a low surrogate alone
  return s;
}

const std::vector<Hostile>& HostileTexts() {
  static const std::vector<Hostile> texts = {
      {"empty", "", false},
      {"blanks", "   ", false},
      {"minus", "-", false},
      {"point", ".", false},
      {"overflow", "1e400", false},
      {"negative overflow", "-1e400", false},
      {"underflow", "1e-400", false},
      {"bare &H", "&H", false},
      {"large &H", "&HFFFFFFFFFFFF", false},
      {"NaN", "NaN", false},
      {"inf", "inf", false},
      {"zero", "0", false},
      {"negative zero", "-0", false},
      {"decimal comma", "1,5", false},
      {"Arabic-Indic three", QString::fromUtf8("\u0663"), false},
      {"10,000 characters", QString(10000, QChar('9')), true},
      {"control characters", QString::fromLatin1("\x01\x02\t\r\n\x1b\x7f" "3"), true},
      {"invalid UTF-16", InvalidUtf16(), true},
  };
  return texts;
}

// The solver's input box: each answer, then Cancel once no answer is left.
std::vector<QString> InputBoxAnswers() {
  std::vector<QString> answers = {"0", "-1", "1e400", "3", "0.5"};
  for (const Hostile& h : HostileTexts())
    if (!h.pasted) answers.push_back(h.text);
  return answers;
}

// Fields the program writes numbers into, and the pattern it writes them in.
const QStringList kNumberFields = {"txtSG_CN(1)", "txtPFP(4)", "txtPeakFlow", "txtSoil", "txtPV",
                                   "txtResults(0)", "txtResults(1)", "txtResults(2)",
                                   "txtResults(3)"};
const QRegularExpression kPlainNumber("^-?[0-9]+(\\.[0-9]+)?$");

// The closing buttons: Exit on each page, Cancel, and Finish.
bool Closes(const QString& name) { return name.startsWith("cmdExit") || name == "cmdButton(0)"; }

class Sweep {
 public:
  explicit Sweep(int page) : page_(page) { fresh(); }

  Wizard& wizard() { return *w_; }
  QWidget* pageFrame() const { return w_->find<QWidget>(QString("fraStep(%1)").arg(page_)); }
  int combinations() const { return combinations_; }
  std::size_t messagesShown() const { return messages_ + w_->dialogs.messages.size(); }
  std::size_t questionsAsked() const { return questions_ + w_->dialogs.questions.size(); }
  const QStringList& faults() const { return faults_; }
  qint64 slowestMs() const { return slowest_; }
  QString slowest() const { return slowestName_; }

  // A new wizard on the sample database, on this page.
  void fresh() {
    if (w_) {
      messages_ += w_->dialogs.messages.size();
      questions_ += w_->dialogs.questions.size();
    }
    w_.reset();
    w_ = std::make_unique<Wizard>(WATERWAY_SAMPLE_DATABASE);
    w_->goToPage(page_);
    baseline_.clear();
    for (QLineEdit* f : editableFields()) baseline_[f->objectName()] = f->text();
  }

  std::vector<QLineEdit*> editableFields() const {
    std::vector<QLineEdit*> fields;
    for (QLineEdit* f : pageFrame()->findChildren<QLineEdit*>())
      if (f->isVisible() && f->isEnabled() && !f->isReadOnly() && !f->objectName().isEmpty() &&
          !qobject_cast<QWidget*>(f->parent())->inherits("QComboBox"))
        fields.push_back(f);
    return fields;
  }

  // The page's buttons that leave the wizard open, and its Next and Back.
  QStringList buttons() const {
    QStringList names;
    for (QAbstractButton* b : pageFrame()->findChildren<QAbstractButton*>())
      if (!b->objectName().isEmpty() && !Closes(b->objectName())) names << b->objectName();
    names << "cmdButton(1)" << "cmdButton(2)";
    return names;
  }

  // The page's fields as they were at the start, the given ones set anew.
  void restore(const std::map<QString, QString>& texts = {}) {
    for (const auto& [name, text] : baseline_) w_->find<QLineEdit>(name)->setText(text);
    for (const auto& [name, text] : texts) w_->find<QLineEdit>(name)->setText(text);
  }

  void enter(const QString& field, const Hostile& h) {
    auto* f = w_->find<QLineEdit>(field);
    if (!f->isEnabled()) return;
    f->setFocus();
    f->selectAll();
    QTest::keyClick(f, Qt::Key_Delete);
    if (h.pasted) {
      QApplication::clipboard()->setText(h.text);
      QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
    } else {
      // One key event per character, with its text: keyClicks takes Latin-1 only.
      for (QChar c : h.text) {
        QTest::sendKeyEvent(QTest::Press, f, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, f, Qt::Key_unknown, QString(c), Qt::NoModifier);
      }
    }
  }

  // Presses a button as the user would, then holds the outcome against the rules.
  void press(const QString& button, const QString& combination,
             const std::vector<QString>& answers = {}) {
    auto* b = w_->find<QAbstractButton>(button);
    if (!b->isEnabled() || !b->isVisible()) return;
    ++combinations_;
    const auto before = fieldTexts();
    const std::size_t messages = w_->dialogs.messages.size();
    const std::size_t questions = w_->dialogs.questions.size();
    w_->dialogs.answers.assign(answers.begin(), answers.end());
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, b->height() / 2));
    if (clock.elapsed() > slowest_) {
      slowest_ = clock.elapsed();
      slowestName_ = combination + ", " + button;
    }
    const QString where = combination + ", " + button;
    checkNumbers(before, where);
    for (std::size_t i = messages; i < w_->dialogs.messages.size(); ++i)
      if (w_->dialogs.messages[i].title.isEmpty() || w_->dialogs.messages[i].text.isEmpty())
        faults_ << where + ": a message without title or text";
    const bool toldSomething = w_->dialogs.messages.size() > messages;
    if (button == "cmdCalculate") {
      // The peak flow either succeeds, enabling Next, or says why not.
      const bool ok = w_->find<QAbstractButton>("cmdButton(2)")->isEnabled();
      if (!ok && !toldSomething) faults_ << where + ": failed without a message";
      if (ok && !kPlainNumber.match(w_->text("txtPeakFlow")).hasMatch())
        faults_ << where + ": peak flow \"" + w_->text("txtPeakFlow") + "\"";
    }
    if (button == "cmdOK") {
      QStringList results;
      for (int i = 0; i < 4; ++i) results << w_->text(QString("txtResults(%1)").arg(i));
      const int empty = static_cast<int>(results.filter(QRegularExpression("^$")).size());
      if (empty != 0 && empty != 4) faults_ << where + ": results " + results.join(" | ");
      // Only giving up in the input box (Cancel, or a bound of 0 or of no
      // number at all) fails without a message.
      const std::size_t asked = w_->dialogs.questions.size() - questions;
      const QString last = asked == 0 ? QString("?")
                           : asked <= answers.size() ? answers[asked - 1] : QString();
      const auto bound = waterway::LeadingNumber(last.toStdString());
      const bool gaveUp = asked > 0 && (last.isEmpty() || (bound && *bound == 0));
      if (empty == 4 && !toldSomething && !gaveUp)
        faults_ << where + ": no channel and no message";
      if (asked > answers.size() + 1) faults_ << where + ": the input box asked again after Cancel";
    }
    // No window other than the wizard may be left open by a press.
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->isVisible() && top != w_->window.get())
        faults_ << where + ": left a window open: " + top->metaObject()->className();
  }

  // After Back: forward to this page again, as the user would.
  void returnToPage() {
    if (page_ == 1) w_->click("cmdButton(2)");
    if (page_ == 2) {
      w_->click("cmdCalculate");
      w_->click("cmdButton(2)");
    }
  }

  // Finish after OK on page 2: the summary shows the wizard's numbers as they were.
  void finish(const QString& combination) {
    press("cmdOK", combination);
    auto* finishButton = w_->find<QAbstractButton>("cmdButton(3)");
    if (!finishButton->isEnabled()) return;
    ++combinations_;
    QTest::mouseClick(finishButton, Qt::LeftButton, {}, QPoint(4, finishButton->height() / 2));
    frmResults* summary = w_->window->resultsWindow();
    if (!summary || !summary->isVisible()) {
      faults_ << combination + ", Finish: no summary";
      return;
    }
    for (QLineEdit* f : summary->findChildren<QLineEdit*>())
      if (f->objectName().startsWith("txtResults") && !f->text().isEmpty() &&
          !kPlainNumber.match(f->text()).hasMatch())
        faults_ << combination + ", Finish: summary " + f->objectName() + " shows \"" + f->text() + "\"";
    summary->close();
  }

  // Next, the next page's own action, and Back again.
  void throughNext(const QString& combination, const std::vector<QString>& answers) {
    auto* next = w_->find<QAbstractButton>("cmdButton(2)");
    if (!next->isEnabled()) return;
    press("cmdButton(2)", combination);
    press(page_ == 0 ? "cmdCalculate" : "cmdOK", combination + ", Next", answers);
    press("cmdButton(1)", combination + ", Next");
  }

 private:
  std::map<QString, QString> fieldTexts() const {
    std::map<QString, QString> texts;
    for (QLineEdit* f : w_->window->findChildren<QLineEdit*>())
      if (!f->objectName().isEmpty()) texts[f->objectName()] = f->text();
    return texts;
  }

  // A number field the press wrote (its text changed) holds a plain number or nothing.
  void checkNumbers(const std::map<QString, QString>& before, const QString& where) {
    for (const auto& [name, text] : fieldTexts()) {
      if (!kNumberFields.contains(name)) continue;
      auto was = before.find(name);
      if (was != before.end() && was->second == text) continue;
      if (!text.isEmpty() && !kPlainNumber.match(text).hasMatch())
        faults_ << where + ": " + name + " shows \"" + text.left(40) + "\"";
    }
  }

  int page_;
  std::unique_ptr<Wizard> w_;
  std::map<QString, QString> baseline_;
  int combinations_ = 0;
  std::size_t messages_ = 0, questions_ = 0;  // of the wizards before this one
  QStringList faults_;
  qint64 slowest_ = -1;
  QString slowestName_;
};

// Every editable field of the page, every hostile text, every button; then,
// on a wizard of its own, a hostile text left in a field as each closing
// button is pressed.
void SweepPage(int page, const std::vector<std::map<QString, QString>>& baselines,
               const std::vector<std::vector<QString>>& answerScripts) {
  Sweep sweep(page);
  QStringList fields;
  for (QLineEdit* f : sweep.editableFields()) fields << f->objectName();
  QVERIFY(!fields.isEmpty());
  for (std::size_t b = 0; b < baselines.size(); ++b) {
    for (const QString& field : fields) {
      for (const Hostile& h : HostileTexts()) {
        for (const QString& button : sweep.buttons()) {
          for (const auto& answers : answerScripts) {
            const QString combination = QString("page %1, %2, %3 \"%4\"")
                                            .arg(page).arg(b).arg(field, h.name);
            sweep.restore(baselines[b]);
            sweep.enter(field, h);
            if (button == "cmdButton(2)") {
              sweep.throughNext(combination, answers);
            } else {
              sweep.press(button, combination, answers);
              if (button == "cmdButton(1)") sweep.returnToPage();
            }
            if (button != "cmdOK" && button != "cmdButton(2)") break;  // no input box: once
          }
        }
      }
    }
  }
  int closing = 0;
  if (page == 2)
    for (const QString& field : fields)
      for (const Hostile& h : HostileTexts()) {
        sweep.fresh();
        sweep.enter(field, h);
        sweep.finish(QString("page 2, %1 \"%2\"").arg(field, h.name));
      }
  for (const QString& field : fields) {
    const Hostile& h = HostileTexts()[4];  // 1e400
    for (const char* button : {"cmdButton(0)", page == 0 ? "cmdExit(1)" : page == 1 ? "cmdExit(2)" : "cmdExit(0)"}) {
      sweep.fresh();
      sweep.enter(field, h);
      sweep.wizard().click(button);
      ++closing;
      if (sweep.wizard().window->isVisible()) QFAIL(qPrintable(QString("%1 left the wizard open").arg(button)));
    }
  }
  qInfo("page %d: %d combinations (fields %s; %zu texts), %d closing; %zu messages, %zu input "
        "boxes; slowest press %lld ms (%s)",
        page, sweep.combinations() + closing, qPrintable(fields.join(" ")), HostileTexts().size(),
        closing, sweep.messagesShown(), sweep.questionsAsked(), sweep.slowestMs(),
        qPrintable(sweep.slowest()));
  if (!sweep.faults().isEmpty()) {
    QStringList shown = sweep.faults();
    shown.removeDuplicates();
    QFAIL(qPrintable(QString("%1 faults:\n").arg(shown.size()) + shown.mid(0, 40).join("\n")));
  }
}

}  // namespace

class HostileSweepTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { ExpectNoWindowsLeft(); }
  void initTestCase() { QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false); }

  void curveNumberPage() { SweepPage(0, {{}}, {{}}); }

  void peakFlowPage() { SweepPage(1, {{}}, {{}}); }

  // The defaults solve without asking; a slope of 0.1 % makes the solver ask
  // for a new upper bound, which each answer then gives.
  void channelPage() {
    std::vector<std::vector<QString>> scripts = {{}};
    for (const QString& answer : InputBoxAnswers()) scripts.push_back({answer});
    scripts.push_back({"1e400", "-1", "0.5"});
    SweepPage(2, {{}, {{"txtChS", "0.1"}}}, scripts);
  }

  // On the peak flow page the time of concentration is a field too once
  // it is given.
  void givenTimeOfConcentration() {
    Sweep sweep(1);
    sweep.wizard().click("chkpfp");
    for (const Hostile& h : HostileTexts()) {
      sweep.restore({{"txtPFP(4)", "1"}});
      sweep.enter("txtPFP(4)", h);
      sweep.press("cmdCalculate", QString("page 1, txtPFP(4) given, \"%1\"").arg(h.name));
      sweep.throughNext(QString("page 1, txtPFP(4) given, \"%1\"").arg(h.name), {});
    }
    qInfo("given time of concentration: %d combinations", sweep.combinations());
    if (!sweep.faults().isEmpty()) QFAIL(qPrintable(sweep.faults().join("\n")));
  }
};

QTEST_MAIN(HostileSweepTest)
#include "hostile_sweep_test.moc"
