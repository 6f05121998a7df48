// What the window tests share: the five windows by name, a recorder that
// stands in for both boxes, and a watcher that finds a real modal box and
// dismisses it.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include "answer_text/answer_text.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"
#include "ui/message_boxes.h"
#include "ui/qt_text.h"
#include "ui/window_texts.h"

namespace lccalc::testing {

inline std::unique_ptr<CalcWindow> MakeWindow(const QString& name) {
    if (name == QLatin1String("Form2")) return std::make_unique<TForm2>();
    if (name == QLatin1String("Form3")) return std::make_unique<TForm3>();
    if (name == QLatin1String("Form4")) return std::make_unique<TForm4>();
    if (name == QLatin1String("Form5")) return std::make_unique<TForm5>();
    if (name == QLatin1String("Form6")) return std::make_unique<TForm6>();
    qFatal("no window named %s", qPrintable(name));
}

// The languages a test runs for: the one LCCALC_TEST_LANGUAGE names (CTest
// runs such a test once for each file in languages/), else every one.
inline std::vector<const Language*> LanguagesUnderTest() {
    const QByteArray asked = qgetenv("LCCALC_TEST_LANGUAGE");
    std::vector<const Language*> languages;
    for (const Language& language : Languages())
        if (asked.isEmpty() || asked.toStdString() == language.code) languages.push_back(&language);
    if (languages.empty()) qFatal("LCCALC_TEST_LANGUAGE=%s: no such file in languages/", asked.constData());
    return languages;
}

inline QString CodeOf(const Language& language) { return QtText(language.code); }

inline QStringList WindowNames();

// A test's data: a row for each language under test and window, "en.Form2".
inline void AddLanguageAndWindowRows() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    for (const Language* language : LanguagesUnderTest())
        for (const QString& window : WindowNames())
            QTest::addRow("%s.%s", language->code.data(), qPrintable(window)) << CodeOf(*language) << window;
}

inline QStringList WindowNames() {
    return {QStringLiteral("Form2"), QStringLiteral("Form3"), QStringLiteral("Form4"), QStringLiteral("Form5"),
            QStringLiteral("Form6")};
}

// A direct child control of a window by its object name.
template <typename T = QWidget>
T* Control(const QWidget* window, const QString& name) {
    return window->findChild<T*>(name, Qt::FindDirectChildrenOnly);
}

// The window's edit fields in their order: Edit1, Edit2, ... as far as they go.
inline QList<FieldEdit*> Fields(const QWidget* window) {
    QList<FieldEdit*> fields;
    for (int i = 1; auto* field = Control<FieldEdit>(window, QStringLiteral("Edit%1").arg(i)); ++i) fields << field;
    return fields;
}

// The invalid-input box's text in the windows' language.
inline QString InvalidInputBoxText() { return QtText(InvalidInputText(WindowLanguage())); }

// How long a wait for the window system may take: offscreen it answers at
// once, but these tests also run under Wine, whose answers come the later
// the busier the machine; a loaded two-core machine stays well within this.
constexpr int kWindowSystemDeadlineMs = 60000;

// Shows the window and waits until it is the active window.
inline bool ShowAndActivate(CalcWindow& window) {
    window.SetShown(true);
    return QTest::qWaitForWindowActive(&window, kWindowSystemDeadlineMs);
}

// The offscreen platform warns on every raise() and on every message box
// that it cannot do what a window system does; those lines only hide the
// test's own output. Everything else goes on to Qt Test's handler.
inline void QuietPlatformWarnings() {
    static QtMessageHandler next = nullptr;
    next = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support"))) return;
        if (next) next(type, context, message);
    });
}

inline QString FocusName() {
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

// Replaces a field's text the way a user does: click into it, select all,
// type.
inline void TypeInto(QLineEdit* field, const QString& text) {
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        QTest::keyClicks(field, text);
}

// While alive, stands in for both boxes and records what they would show.
class BoxRecorder {
public:
    struct Box {
        BoxKind kind;
        QString text;
    };

    BoxRecorder() {
        previous_ = SetBoxHook([this](BoxKind kind, const QString& text) { boxes.push_back({kind, text}); });
    }
    ~BoxRecorder() { SetBoxHook(std::move(previous_)); }
    BoxRecorder(const BoxRecorder&) = delete;
    BoxRecorder& operator=(const BoxRecorder&) = delete;

    std::vector<Box> boxes;

private:
    BoxHook previous_;
};

// While alive, watches for the application's modal message box. The first
// box it sees is noted and handed to `dismiss`; a box still open on a later
// look is closed by force (and noted), so a test never blocks.
class ModalBoxWatcher {
public:
    struct Seen {
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QStringList buttons;
        int buttonCentreX = 0;  // in the box's client area
        int clientWidth = 0;
        Qt::WindowModality modality = Qt::NonModal;
        QRect frame;
        QSize minimumSize;
        QSize maximumSize;
    };

    explicit ModalBoxWatcher(std::function<void(QMessageBox*)> dismiss) : dismiss_(std::move(dismiss)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
        timer_.start(10);
    }

    int boxesSeen = 0;
    bool forcedClose = false;
    Seen seen;

private:
    void Look() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        if (box == current_) {
            forcedClose = true;
            box->done(0);
            return;
        }
        current_ = box;
        ++boxesSeen;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (const QAbstractButton* button : box->buttons()) {
            seen.buttons << button->text();
            seen.buttonCentreX = button->mapTo(box, button->rect().center()).x();
        }
        seen.modality = box->windowModality();
        seen.frame = box->frameGeometry();
        seen.clientWidth = box->width();
        seen.minimumSize = box->minimumSize();
        seen.maximumSize = box->maximumSize();
        dismiss_(box);
    }

    std::function<void(QMessageBox*)> dismiss_;
    QTimer timer_;
    QPointer<QMessageBox> current_;
};

}  // namespace lccalc::testing
