// The floor of the wizard's start-up: a window of the same widgets as the
// wizard shown after its start-up (classes, names, geometry, texts, fonts,
// style sheets, list items, tree rows, pictures of the same sizes), built from
// the wizard's own widget tree and without any of its logic. Shown and painted
// once, then quit; with --dump FILE it writes its own tree, which should be
// the wizard's.

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QJsonDocument>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTreeWidget>
#include <cstdlib>

#include "startup_window.h"

namespace {

// A picture painted from a plain image, in place of the wizard's pictures.
class ImageWidget : public QWidget {
 public:
  ImageWidget(QSize size, QWidget* parent) : QWidget(parent), image_(size, QImage::Format_RGB32) {
    image_.fill(Qt::white);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }
  QSize imageSize() const { return image_.size(); }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, image_); }

 private:
  QImage image_;
};

QSize ImageSize(const QWidget* w) {
  const auto* image = dynamic_cast<const ImageWidget*>(w);
  return image ? image->imageSize() : QSize();
}

QRect ToRect(const QJsonValue& v) {
  const QJsonArray a = v.toArray();
  return QRect(a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt());
}

void AddTreeWidgetRows(QTreeWidget* tree, QTreeWidgetItem* parent, const QJsonArray& rows) {
  for (const QJsonValue& v : rows) {
    const QJsonObject row = v.toObject();
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    item->setText(0, row["text"].toString());
    AddTreeWidgetRows(tree, item, row["rows"].toArray());
    item->setExpanded(row["expanded"].toBool());
  }
}

void AddModelRows(QTreeView* tree, QStandardItem* parent, const QJsonArray& rows) {
  for (const QJsonValue& v : rows) {
    const QJsonObject row = v.toObject();
    auto* item = new QStandardItem(row["text"].toString());
    item->setEditable(false);
    parent->appendRow(item);
    AddModelRows(tree, item, row["rows"].toArray());
    if (row["expanded"].toBool()) tree->setExpanded(item->index(), true);
  }
}

QWidget* Make(const QJsonObject& d, QWidget* parent);

QWidget* MakeOfClass(const QJsonObject& d, QWidget* parent) {
  const QString c = d["class"].toString();
  if (d.contains("image")) {
    const QJsonArray size = d["image"].toArray();
    return new ImageWidget(QSize(size[0].toInt(), size[1].toInt()), parent);
  }
  if (c == "QWidget") return new QWidget(parent);
  if (c == "QFrame") return new QFrame(parent);
  if (c == "QLabel") return new QLabel(parent);
  if (c == "QPushButton") return new QPushButton(parent);
  if (c == "QRadioButton") return new QRadioButton(parent);
  if (c == "QCheckBox") return new QCheckBox(parent);
  if (c == "QGroupBox") return new QGroupBox(parent);
  if (c == "QLineEdit") return new QLineEdit(parent);
  if (c == "QComboBox") return new QComboBox(parent);
  if (c == "QTabWidget") return new QTabWidget(parent);
  if (c == "QTreeWidget") return new QTreeWidget(parent);
  if (c == "QTreeView") return new QTreeView(parent);
  std::fprintf(stderr, "no bare copy of a %s\n", qPrintable(c));
  std::exit(1);
}

QWidget* Make(const QJsonObject& d, QWidget* parent) {
  QWidget* w = MakeOfClass(d, parent);
  w->setObjectName(d["name"].toString());
  if (d.contains("flags")) w->setWindowFlags(Qt::WindowFlags::fromInt(d["flags"].toInt()));
  if (d.contains("title")) w->setWindowTitle(d["title"].toString());
  const QRect geometry = ToRect(d["geometry"]);
  if (d["fixed"].toBool()) w->setFixedSize(geometry.size());
  else w->setGeometry(geometry);
  if (d.contains("styleSheet")) w->setStyleSheet(d["styleSheet"].toString());
  if (d.contains("font")) {
    QFont f;
    f.fromString(d["font"].toString());
    w->setFont(f);
  }
  if (d["autoFill"].toBool()) w->setAutoFillBackground(true);
  if (d["disabled"].toBool()) w->setEnabled(false);
  const QString text = d["text"].toString();
  if (auto* frame = qobject_cast<QFrame*>(w); frame && d.contains("frame")) {
    frame->setFrameStyle(d["frame"][0].toInt());
    frame->setLineWidth(d["frame"][1].toInt());
  }
  if (auto* label = qobject_cast<QLabel*>(w)) {
    label->setText(text);
    label->setAlignment(Qt::Alignment(d["alignment"].toInt()));
    if (d.contains("picture")) {
      const QJsonArray p = d["picture"].toArray();
      QPixmap picture(p[0].toInt(), p[1].toInt());
      picture.fill(Qt::lightGray);
      picture.setDevicePixelRatio(p[2].toDouble());
      label->setPixmap(picture);
    }
  }
  if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    button->setText(text);
    if (d["checked"].toBool()) button->setChecked(true);
  }
  if (auto* box = qobject_cast<QGroupBox*>(w)) box->setTitle(text);
  if (auto* field = qobject_cast<QLineEdit*>(w)) {
    field->setText(text);
    field->setAlignment(Qt::Alignment(d["alignment"].toInt()));
    field->setReadOnly(d["readOnly"].toBool());
  }
  if (auto* combo = qobject_cast<QComboBox*>(w)) {
    combo->setEditable(d["editable"].toBool());
    for (const QJsonValue& item : d["items"].toArray()) combo->addItem(item.toString());
    combo->setCurrentIndex(d["current"].toInt());
    if (combo->isEditable()) {
      combo->setEditText(text);
      combo->lineEdit()->setReadOnly(true);
      combo->lineEdit()->setCursorPosition(0);
    }
  }
  if (auto* tree = qobject_cast<QTreeView*>(w)) {
    tree->setHeaderHidden(d["headerHidden"].toBool());
    tree->setRootIsDecorated(d["rootDecorated"].toBool());
    if (auto* widget = qobject_cast<QTreeWidget*>(w)) {
      AddTreeWidgetRows(widget, nullptr, d["rows"].toArray());
    } else {
      auto* model = new QStandardItemModel(tree);
      tree->setModel(model);
      AddModelRows(tree, model->invisibleRootItem(), d["rows"].toArray());
    }
  }
  if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
    for (const QJsonValue& page : d["tabs"].toArray())
      tabs->addTab(Make(page.toObject(), nullptr), page["tab"].toString());
    tabs->setCurrentIndex(d["current"].toInt());
  }
  for (const QJsonValue& child : d["children"].toArray()) Make(child.toObject(), w);
  if (d["hidden"].toBool()) w->hide();
  return w;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  const QString dump = args.size() == 3 && args.at(1) == "--dump" ? args.at(2) : QString();

  QFile tree(WATERWAY_STARTUP_WIDGETS);
  if (!tree.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "cannot read %s\n", qPrintable(tree.fileName()));
    return 1;
  }
  const QJsonObject description = QJsonDocument::fromJson(tree.readAll()).object();
  tree.close();
  QWidget* window = Make(description, nullptr);
  const int status = startup::ShowUntilPainted(*window, [&] {
    if (dump.isEmpty()) return 0;
    QFile file(dump);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(QJsonDocument(startup::Describe(window, ImageSize)).toJson()) < 0) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(dump));
      return 1;
    }
    return 0;
  });
  delete window;
  return status;
}
