// The look that every window of the program shares: the application title,
// the fonts and the colours of labels and fields.
//
// The windows are laid out in pixels for a window font whose characters are
// 11 pixels high with a line height of 13. "MS Sans Serif", the face they
// were drawn for, is not found on free systems; DejaVu Sans Condensed
// (Debian package fonts-dejavu-extra) has that line height at 11 pixels and
// its label texts come out a little narrower than designed, so every prompt
// ends left of its field. Where it is missing, the next face of the list that
// is installed takes its place, down to the system's sans serif face.
#pragma once

#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "ui/qt_text.h"
#include "ui/window_texts.h"

namespace lccalc {

// The caption of both boxes, and the application title.
inline QString ApplicationTitle() { return QtText(WindowText(TextKey::program_title)); }

// The faces tried for the window font, the preferred one first.
QStringList WindowFontFamilies();

// The stand-in face at a character height in pixels (96 pixels per inch:
// 11 pixels are 8 points, 12 are 9, 16 are 12).
QFont FaceFont(int characterHeightPx, QFont::Weight weight = QFont::Normal);

// The window font of the calculation windows: character height 11 pixels,
// regular. Push buttons and edit fields use it, and so do tooltips.
QFont WindowFont();

// The main window's font: character height 12 pixels, regular.
QFont MainWindowFont();

// The main window's memo: the same height in a narrower face first.
QFont MemoFont();

// The label font: the window font, bold.
QFont LabelFont();

// Labels, and the fields that have a font of their own, draw in black rather
// than in the system's window-text colour.
inline QColor FixedTextColor() { return Qt::black; }

// A window whose client area keeps its size, with the frame of a window that
// cannot be resized. Qt's fixed size alone leaves a Windows window the sizing
// frame (WS_THICKFRAME) and refuses other sizes only when Windows asks it
// (WM_GETMINMAXINFO, while the user drags a border); under Wine the window
// manager does the resizing and, for a window with that frame, is told no
// size limits. Other platforms take no notice of the hint.
inline void SetFixedWindowSize(QWidget& window, QSize clientSize) {
    window.setFixedSize(clientSize);
    window.setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
}

}  // namespace lccalc
