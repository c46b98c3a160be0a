#pragma once
// What the start-up programs share: a window shown until it has been painted
// once, and a window's widget tree written as JSON, from which the bare copy of
// the wizard is built.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>
#include <functional>

namespace startup {

// Quits the event loop once the window's first paint is over and its backing
// store flushed: the paint event comes to the window before its children are
// painted, so the quit is queued behind the whole repaint.
class QuitWhenPainted : public QObject {
 public:
  // `painted` runs then and gives the exit status.
  QuitWhenPainted(QWidget& window, std::function<int()> painted)
      : QObject(&window), window_(window), painted_(std::move(painted)) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::Paint && !done_) {
      done_ = true;
      QTimer::singleShot(0, &window_, [this] {
        TellPainted();
        QCoreApplication::exit(painted_ ? painted_() : 0);
      });
    }
    return false;
  }

  // For startup_measure: the monotonic time of the first paint's end, written
  // to the descriptor it names in STARTUP_PAINTED_FD.
  static void TellPainted() {
    const char* fd = std::getenv("STARTUP_PAINTED_FD");
    if (!fd) return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long long ns = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
    if (::write(std::atoi(fd), &ns, sizeof ns) != static_cast<ssize_t>(sizeof ns)) std::fputs("cannot tell the paint\n", stderr);
  }

 private:
  QWidget& window_;
  std::function<int()> painted_;
  bool done_ = false;
};

// Shows the window and runs until it has been painted; 2 when no paint came.
inline int ShowUntilPainted(QWidget& window, std::function<int()> painted = {}) {
  new QuitWhenPainted(window, std::move(painted));
  QTimer::singleShot(20000, [] {
    std::fputs("the window was never painted\n", stderr);
    QCoreApplication::exit(2);
  });
  window.show();
  return QApplication::exec();
}

// The nearest Qt class of a widget: a class of the program counts as the Qt
// class it derives from.
inline QString QtClassName(const QWidget* w) {
  for (const QMetaObject* m = w->metaObject(); m; m = m->superClass()) {
    const QString name = m->className();
    if (name.startsWith('Q') && !name.contains("::")) return name;
  }
  return "QWidget";
}

inline QJsonArray Rect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

inline QJsonArray Rows(const QAbstractItemView* view, const QModelIndex& parent) {
  QJsonArray rows;
  const QAbstractItemModel* model = view->model();
  const auto* tree = qobject_cast<const QTreeView*>(view);
  for (int r = 0; r < model->rowCount(parent); ++r) {
    const QModelIndex index = model->index(r, 0, parent);
    QJsonObject row{{"text", index.data().toString()}};
    if (model->rowCount(index) > 0) {
      row["rows"] = Rows(view, index);
      if (tree && tree->isExpanded(index)) row["expanded"] = true;
    }
    rows.append(row);
  }
  return rows;
}

// A widget and the widgets placed on it, with what shows of them: class,
// name, geometry, texts, fonts, style sheets, states and picture sizes. The
// parts Qt builds inside its own composite widgets are left out; the bare copy
// gets them by building the same widget. `imageSize` gives the size of a
// picture the widget paints itself, or an empty size.
inline QJsonObject Describe(const QWidget* w, const std::function<QSize(const QWidget*)>& imageSize) {
  QJsonObject d{{"class", QtClassName(w)}, {"geometry", Rect(w->geometry())}};
  if (!w->objectName().isEmpty()) d["name"] = w->objectName();
  if (w->isHidden()) d["hidden"] = true;
  if (w->testAttribute(Qt::WA_ForceDisabled)) d["disabled"] = true;
  if (w->autoFillBackground()) d["autoFill"] = true;
  if (!w->styleSheet().isEmpty()) d["styleSheet"] = w->styleSheet();
  if (w->testAttribute(Qt::WA_SetFont)) d["font"] = w->font().toString();
  if (w->isWindow()) {
    d["title"] = w->windowTitle();
    d["flags"] = static_cast<int>(w->windowFlags().toInt());
    if (w->minimumSize() == w->maximumSize()) d["fixed"] = true;
  }
  if (const QSize image = imageSize(w); !image.isEmpty()) d["image"] = QJsonArray{image.width(), image.height()};
  if (const auto* frame = qobject_cast<const QFrame*>(w); frame && frame->frameStyle() != 0)
    d["frame"] = QJsonArray{frame->frameStyle(), frame->lineWidth()};
  if (const auto* label = qobject_cast<const QLabel*>(w)) {
    d["text"] = label->text();
    d["alignment"] = static_cast<int>(label->alignment());
    if (!label->pixmap().isNull()) {
      const QPixmap p = label->pixmap();
      d["picture"] = QJsonArray{p.width(), p.height(), p.devicePixelRatio()};
    }
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
    d["text"] = button->text();
    if (button->isChecked()) d["checked"] = true;
  }
  if (const auto* box = qobject_cast<const QGroupBox*>(w)) d["text"] = box->title();
  if (const auto* field = qobject_cast<const QLineEdit*>(w)) {
    d["text"] = field->text();
    d["alignment"] = static_cast<int>(field->alignment());
    if (field->isReadOnly()) d["readOnly"] = true;
  }
  if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
    QJsonArray items;
    for (int i = 0; i < combo->count(); ++i) items.append(combo->itemText(i));
    d["items"] = items;
    d["current"] = combo->currentIndex();
    d["text"] = combo->currentText();
    if (combo->isEditable()) d["editable"] = true;
  }
  if (const auto* view = qobject_cast<const QAbstractItemView*>(w)) {
    d["rows"] = Rows(view, view->rootIndex());
    if (const auto* tree = qobject_cast<const QTreeView*>(w)) {
      if (tree->isHeaderHidden()) d["headerHidden"] = true;
      if (tree->rootIsDecorated()) d["rootDecorated"] = true;
    }
  }
  if (const auto* tabs = qobject_cast<const QTabWidget*>(w)) {
    QJsonArray pages;
    for (int i = 0; i < tabs->count(); ++i) {
      QJsonObject page = Describe(tabs->widget(i), imageSize);
      page["tab"] = tabs->tabText(i);
      pages.append(page);
    }
    d["tabs"] = pages;
    d["current"] = tabs->currentIndex();
    return d;
  }
  if (qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QComboBox*>(w) ||
      qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w))
    return d;
  QJsonArray children;
  for (const QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!child->isWindow() && !child->objectName().startsWith("qt_"))
      children.append(Describe(child, imageSize));
  if (!children.isEmpty()) d["children"] = children;
  return d;
}

}  // namespace startup
