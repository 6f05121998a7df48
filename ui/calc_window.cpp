#include "ui/calc_window.h"

#include <string>
#include <vector>

#include <QFontMetrics>
#include <QPalette>

#include "answer_text/answer_text.h"
#include "core/calculators/calculator_answer.h"
#include "ui/message_boxes.h"
#include "ui/qt_text.h"
#include "ui/task_bar.h"
#include "ui/window_look.h"

namespace lccalc {

namespace {
// Room an edit field keeps above and below its line of text.
constexpr int kEditBorderPx = 8;
}  // namespace

CalcWindow::CalcWindow(const WindowGeometry& geometry, QWidget* owner)
    : QWidget(owner, Qt::Window), calculator_(WindowTextsOf(geometry.form).calculator) {
    const WindowTexts& texts = WindowTextsOf(geometry.form);
    setObjectName(QtText(texts.form));
    setWindowTitle(QtText(texts.caption));
    setFont(WindowFont());
    // The background is the system's 3-D face colour, as on push buttons.
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    SetFixedWindowSize(*this, {geometry.client.width, geometry.client.height});
    move(geometry.frame.x, geometry.frame.y);  // the outer frame's position, for a top-level widget
    // Closing hides the window (Qt does not delete it without
    // WA_DeleteOnClose); the program ends with its main window only.
    setAttribute(Qt::WA_QuitOnClose, false);

    std::vector<QLabel*> prompts(texts.fields.size()), units(texts.fields.size());
    fields_.resize(texts.fields.size());
    for (const ControlGeometry& control : geometry.controls) {
        const auto field = static_cast<std::size_t>(control.field);
        switch (control.kind) {
        case ControlKind::Prompt:
            controls_.push_back(prompts[field] = MakeLabel(control, QtText(texts.fields[field].prompt)));
            break;
        case ControlKind::Unit:
            controls_.push_back(units[field] = MakeLabel(control, QtText(texts.fields[field].unit)));
            break;
        case ControlKind::Edit: controls_.push_back(fields_[field] = MakeEdit(control)); break;
        case ControlKind::Button: controls_.push_back(button_ = MakeButton(control, QtText(texts.button))); break;
        }
    }
    SetTabOrder(geometry.tabOrder);
    for (std::size_t field = 0; field < fields_.size(); ++field)
        LabelField(prompts[field], fields_[field], units[field]);
    connect(button_, &QPushButton::clicked, this, [this] { Calculate(); });
}

bool CalcWindow::IsShown() const { return isVisible(); }

void CalcWindow::SetShown(bool shown) {
    if (!shown) {
        hide();
        return;
    }
    // show() keeps a minimised or maximised state, unlike showNormal().
    show();
    if (!isMinimized()) {
        raise();
        activateWindow();
    }
}

void CalcWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Qt sends this before it maps the window; a spontaneous one comes from
    // the window system for a window that is mapped already.
    if (event->spontaneous()) return;
    if (parentWidget()) KeepOutOfTaskBar(this);
    // Before the window is mapped and activated, so that its activation
    // gives the focus back to this control.
    if (focusWhenHidden_) focusWhenHidden_->setFocus();
}

void CalcWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A spontaneous one is the window system's (minimised); ours hides it.
    if (!event->spontaneous()) focusWhenHidden_ = focusWidget();
}

QLabel* CalcWindow::MakeLabel(const ControlGeometry& control, const QString& text) {
    auto* label = new QLabel(text, this);
    label->setObjectName(QtText(control.name));
    label->setFont(LabelFont());
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, FixedTextColor());
    label->setPalette(palette);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(control.rect.x, control.rect.y, control.rect.width, control.rect.height);
    label->adjustSize();
    return label;
}

FieldEdit* CalcWindow::MakeEdit(const ControlGeometry& control) {
    auto* edit = new FieldEdit(this);
    edit->setObjectName(QtText(control.name));
    edit->setText(QStringLiteral("0"));
    edit->setGeometry(control.rect.x, control.rect.y, control.rect.width, edit->fontMetrics().height() + kEditBorderPx);
    if (control.ownFont) GiveOwnFont(edit);
    return edit;
}

ResultButton* CalcWindow::MakeButton(const ControlGeometry& control, const QString& caption) {
    auto* button = new ResultButton(this);
    button->setObjectName(QtText(control.name));
    button->setText(caption);
    button->setGeometry(control.rect.x, control.rect.y, control.rect.width, control.rect.height);
    return button;
}

void CalcWindow::GiveOwnFont(FieldEdit* edit) {
    edit->setFont(WindowFont());
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Text, FixedTextColor());
    edit->setPalette(palette);
    // The line height, and with it the height, follow the font.
    edit->resize(edit->width(), edit->fontMetrics().height() + kEditBorderPx);
}

void CalcWindow::LabelField(QLabel* prompt, FieldEdit* field, const QLabel* measure) {
    prompt->setBuddy(field);
    field->setAccessibleName(prompt->text());
    field->setAccessibleDescription(measure->text());
}

QWidget* CalcWindow::ControlNamed(std::string_view name) const {
    for (QWidget* control : controls_) {
        if (control->objectName() == QtText(name)) return control;
    }
    return nullptr;  // never: the build checks that the tab order names the window's controls
}

void CalcWindow::SetTabOrder(std::span<const std::string_view> names) {
    QWidget* previous = nullptr;
    for (const std::string_view name : names) {
        QWidget* control = ControlNamed(name);
        control->setFocusPolicy(Qt::StrongFocus);
        if (previous) setTabOrder(previous, control);
        previous = control;
    }
}

void CalcWindow::Calculate() const {
    RunHandler([&] {
        std::vector<std::u32string> texts;
        for (const FieldEdit* field : fields_) texts.push_back(field->text().toStdU32String());
        const CalculatorAnswer answer = RunCalculator(calculator_, texts);
        const QString text = QtText(AnswerText(answer, WindowLanguage()));
        std::visit(Overloaded{
                       [&](const answer::Result&) { button_->ShowResult(text); },
                       [&](const answer::Refused&) { ShowMessageBox(text); },
                       [&](const answer::Fault&) { ShowFaultBox(text); },
                       // A window handing its calculator too few or too many
                       // fields is a fault of the program: shown, never
                       // passed over.
                       [&](const answer::WrongFieldCount&) { ShowFaultBox(text); },
                   },
                   answer);
    });
}

}  // namespace lccalc
