#include "widgets/message_box.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>
#include <QVBoxLayout>
#include <QWindow>
#include <cmath>

namespace ui {

namespace {

// Space around the box's contents and between its parts, in pixels.
constexpr int kMargin = 12;
constexpr int kSpacing = 12;
// How often a box corrects its size and place once the window manager has
// told the real frame; more would only chase a window manager that keeps
// changing it.
constexpr int kMostRefits = 3;

const QChar kEllipsis(0x2026);

// Length of the character (one UTF-16 unit, or a surrogate pair) that
// starts at `at` / ends just before `end`.
qsizetype CharacterAt(const QString& text, qsizetype at) {
  return text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate() ? 2
                                                                                             : 1;
}
qsizetype CharacterBefore(const QString& text, qsizetype end) {
  return text[end - 1].isLowSurrogate() && end >= 2 && text[end - 2].isHighSurrogate() ? 2 : 1;
}

// How many units from the start of `line` fit in `width` pixels; measured
// character by character, so it stops soon in a line of any length.
qsizetype HeadThatFits(const QString& line, const QFontMetricsF& metrics, qreal width) {
  qreal used = 0;
  qsizetype at = 0;
  while (at < line.size()) {
    const qsizetype n = CharacterAt(line, at);
    used += metrics.horizontalAdvance(line.mid(at, n));
    if (used > width) break;
    at += n;
  }
  return at;
}

// How many units at the end of `line`, but not before `from`, fit in `width`.
qsizetype TailThatFits(const QString& line, qsizetype from, const QFontMetricsF& metrics,
                       qreal width) {
  qreal used = 0;
  qsizetype end = line.size();
  while (end > from) {
    const qsizetype n = CharacterBefore(line, end);
    used += metrics.horizontalAdvance(line.mid(end - n, n));
    if (used > width) break;
    end -= n;
  }
  return line.size() - end;
}

}  // namespace

QString ShortenWideLines(const QString& text, const QFontMetricsF& metrics, qreal budget) {
  QStringList lines = text.split(QLatin1Char('\n'));
  const qreal half = qMax(qreal(0), (budget - metrics.horizontalAdvance(kEllipsis)) / 2);
  for (QString& line : lines) {
    if (HeadThatFits(line, metrics, budget) == line.size()) continue;
    const qsizetype head = HeadThatFits(line, metrics, half);
    const qsizetype tail = TailThatFits(line, head, metrics, half);
    line = line.left(head) + kEllipsis + line.right(tail);
  }
  return lines.join(QLatin1Char('\n'));
}

MessageBox::MessageBox(Kind kind, const QString& title, const QString& text, QWidget* parent)
    : QDialog(parent), kind_(kind), fullText_(text) {
  setWindowTitle(title);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  layout->setSpacing(kSpacing);
  // The box takes the size of its contents; FitInto sizes the text.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  auto* row = new QHBoxLayout;
  row->setSpacing(kSpacing);
  layout->addLayout(row);
  if (kind_ == Kind::Error) {
    icon_ = new QLabel(this);
    icon_->setObjectName(QStringLiteral("icon"));
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon_->setPixmap(style()
                         ->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this)
                         .pixmap(QSize(size, size), devicePixelRatio()));
    icon_->setFixedSize(size, size);
    row->addWidget(icon_, 0, Qt::AlignTop);
  }

  // The text as a read-only document on the window's background: it wraps
  // at blanks and, where a word alone is too wide, inside the word, and it
  // scrolls when the box cannot be tall enough.
  text_ = new QTextEdit(this);
  text_->setObjectName(QStringLiteral("text"));
  text_->setReadOnly(true);
  text_->setFrameShape(QFrame::NoFrame);
  text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text_->setLineWrapMode(QTextEdit::FixedPixelWidth);
  text_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  text_->document()->setDocumentMargin(0);
  QPalette palette = text_->palette();
  palette.setBrush(QPalette::Base, palette.brush(QPalette::Window));
  palette.setBrush(QPalette::Text, palette.brush(QPalette::WindowText));
  text_->setPalette(palette);
  // The text itself comes with FitInto, shortened for the box's width.
  row->addWidget(text_, 0, Qt::AlignTop);

  // One OK button in the middle, plain text: no icon, whatever the style.
  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setObjectName(QStringLiteral("ok"));
  ok_->setIcon(QIcon());
  ok_->setDefault(true);
  layout->addWidget(ok_, 0, Qt::AlignHCenter);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  ok_->setFocus();
}

QString MessageBox::text() const { return text_->toPlainText(); }

void MessageBox::FitInto(const QRect& available, const QMargins& frame) {
  area_ = available;
  frame_ = frame;

  const int besideText = 2 * kMargin + (icon_ ? icon_->width() + kSpacing : 0);
  const int belowText = 2 * kMargin + kSpacing + ok_->sizeHint().height();
  const int widest = qMax(1, available.width() / 2 - frame.left() - frame.right() - besideText);
  const int tallest = qMax(1, available.height() - frame.top() - frame.bottom() - belowText);
  const int scrollBar =
      style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, text_->verticalScrollBar());

  // Shortened for the narrower text width, the one beside a scroll bar.
  const QString shown = ShortenWideLines(fullText_, QFontMetricsF(text_->font()),
                                         qMax(1, widest - scrollBar) * kMostRowsOfOneLine);
  if (shown != text_->toPlainText()) text_->setPlainText(shown);

  // The width of the widest line, unwrapped.
  QTextDocument unwrapped;
  unwrapped.setDefaultFont(text_->font());
  unwrapped.setDocumentMargin(0);
  unwrapped.setPlainText(shown);
  const int natural = qMax(1, static_cast<int>(std::ceil(unwrapped.idealWidth())));

  auto heightAt = [this](int width) {
    text_->setLineWrapColumnOrWidth(width);
    return static_cast<int>(std::ceil(text_->document()->size().height()));
  };
  int width = qMin(natural, widest);
  int height = heightAt(width);
  const bool scrolls = height > tallest;
  if (scrolls) {
    width = qMin(natural, qMax(1, widest - scrollBar));
    height = heightAt(width);
  }
  text_->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  text_->setFixedSize(width + (scrolls ? scrollBar : 0), qMin(height, tallest));
  layout()->activate();
  adjustSize();

  // The outer frame in the middle of the available area; a box taller than
  // the area (a screen smaller than the OK button needs) keeps its top on it.
  const QSize outer = size().grownBy(frame);
  move(available.x() + (available.width() - outer.width()) / 2,
       available.y() + qMax(0, (available.height() - outer.height()) / 2));
}

bool MessageBox::event(QEvent* event) {
  const bool handled = QDialog::event(event);
  // The window manager frames the box only once it is on the screen, and
  // its frame may differ from the one assumed (that of the program's
  // window); the box is then fitted again. Until the frame is there, Qt
  // reports none, which says nothing: a box is fitted to no frame only when
  // none was assumed.
  switch (event->type()) {
    case QEvent::Show:
      if (!area_.isValid()) FitInto(AvailableAreaForBox(), WindowFrameMargins());
      [[fallthrough]];
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
      if (testAttribute(Qt::WA_WState_Created) && area_.isValid() && refits_ < kMostRefits) {
        const QMargins frame = FrameOf(*this);
        if (!frame.isNull() && frame != frame_) {
          ++refits_;
          FitInto(area_, frame);
        }
      }
      break;
    default:
      break;
  }
  return handled;
}

QRect AvailableAreaForBox() {
  const QScreen* screen = nullptr;
  if (const QWindow* window = QGuiApplication::focusWindow()) screen = window->screen();
  if (!screen)
    for (const QWidget* widget : QApplication::topLevelWidgets())
      if (widget->isVisible() && widget->windowType() == Qt::Window) {
        screen = widget->screen();
        break;
      }
  if (!screen) screen = QGuiApplication::screenAt(QCursor::pos());
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

QMargins WindowFrameMargins() {
  const QWidget* shown = QApplication::activeWindow();
  if (!shown || !shown->isVisible())
    for (const QWidget* widget : QApplication::topLevelWidgets())
      if (widget->isVisible() && widget->windowType() == Qt::Window) {
        shown = widget;
        break;
      }
  return shown ? FrameOf(*shown) : QMargins();
}

QMargins FrameOf(const QWidget& window) {
  const QRect outer = window.frameGeometry();
  const QRect inner = window.geometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

}  // namespace ui
