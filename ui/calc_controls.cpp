#include "ui/calc_controls.h"

#include <limits>

#include <QFocusEvent>
#include <QKeyEvent>

namespace lccalc {

FieldEdit::FieldEdit(QWidget* parent) : QLineEdit(parent) {
    // A field holds whatever the user typed or pasted: no limit of its own
    // (a line edit would otherwise cut texts at 32767 characters).
    setMaxLength(std::numeric_limits<int>::max());
}

void FieldEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::ActiveWindowFocusReason: selectAll(); break;
    default: break;
    }
}

void FieldEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Qt keeps the selection (drawn inactive) when the window loses the
    // activation; the next activation selects the whole text anyway.
    if (event->reason() == Qt::ActiveWindowFocusReason) deselect();
}

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    setDefault(false);
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QPushButton::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: click(); return;
    case Qt::Key_Right:
    case Qt::Key_Down: focusNextPrevChild(true); return;
    case Qt::Key_Left:
    case Qt::Key_Up: focusNextPrevChild(false); return;
    default: QPushButton::keyPressEvent(event); return;
    }
}

}  // namespace lccalc
