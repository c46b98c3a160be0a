#include "widgets.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QFont>
#include <QMouseEvent>

namespace waterway::ui {

QString Indexed(const char* name, int index) {
  return QString("%1(%2)").arg(name).arg(index);
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& geometry) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(geometry);
  return button;
}

QRadioButton* MakeOption(QWidget* parent, QButtonGroup* group, const QString& name,
                         const QString& caption, const QRect& geometry) {
  auto* option = new QRadioButton(caption, parent);
  option->setObjectName(name);
  option->setGeometry(geometry);
  group->addButton(option);
  return option;
}

QGroupBox* MakeFrame(QWidget* parent, const QString& caption, const QRect& geometry) {
  auto* frame = new QGroupBox(caption, parent);
  frame->setGeometry(geometry);
  return frame;
}

void SetBold(QWidget* w) {
  QFont f = w->font();
  f.setBold(true);
  w->setFont(f);
}


QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& geometry,
                  Qt::Alignment alignment) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(geometry);
  label->setAlignment(alignment);
  return label;
}

QLineEdit* MakeField(QWidget* parent, const QString& name, const QRect& geometry,
                     const QString& text, bool readOnly, bool bold) {
  auto* field = new QLineEdit(text, parent);
  field->setObjectName(name);
  field->setGeometry(geometry);
  field->setAlignment(Qt::AlignCenter);
  field->setReadOnly(readOnly);
  if (bold) {
    QFont f = field->font();
    f.setBold(true);
    field->setFont(f);
  }
  return field;
}

void WrappingOption::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QString caption = option.text;
  option.text.clear();
  painter.drawControl(QStyle::CE_RadioButton, option);
  const QRect indicator = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
  const QRect textArea = rect().adjusted(indicator.right() + 5, 0, 0, 0);
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                 QPalette::WindowText));
  painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, caption);
}

bool WrappingOption::hitButton(const QPoint& pos) const { return rect().contains(pos); }

ListCombo::ListCombo(QWidget* parent, const QString& name, const QRect& geometry,
                     const QStringList& items, const QString& text)
    : QComboBox(parent) {
  setObjectName(name);
  setGeometry(geometry);
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  lineEdit()->setReadOnly(true);
  lineEdit()->installEventFilter(this);
  addItems(items);
  setCurrentIndex(-1);
  setEditText(text);
  lineEdit()->setCursorPosition(0);
}

void ListCombo::setShownText(const QString& text) {
  int index = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
  setCurrentIndex(index);
  setEditText(text);
  lineEdit()->setCursorPosition(0);
}

void ListCombo::selectIndex(int index) {
  setCurrentIndex(index);
  if (index < 0) setEditText(QString());
  lineEdit()->setCursorPosition(0);
}

bool ListCombo::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lineEdit() && event->type() == QEvent::MouseButtonPress && isEnabled()) {
    showPopup();
    return true;
  }
  return QComboBox::eventFilter(watched, event);
}

}  // namespace waterway::ui
