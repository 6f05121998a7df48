// One task bar entry for the whole program, on X11 with a real window
// manager (run by tests/desktop/with_x11_desktop.sh): a task bar lists the windows of
// the desktop's window list (_NET_CLIENT_LIST) whose state does not hold
// _NET_WM_STATE_SKIP_TASKBAR, so that is what is counted here, as the window
// manager keeps it.
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <QApplication>
#include <QElapsedTimer>
#include <QList>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <xcb/xcb.h>

#include "ui/message_boxes.h"
#include "ui/program.h"
#include "window_test_support.h"

using namespace lccalc;
using namespace lccalc::testing;

namespace {

xcb_connection_t* Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(const char* name) {
    xcb_connection_t* c = Connection();
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// A property made of 32-bit values (atoms or window ids).
QList<uint32_t> Property(xcb_window_t window, const char* name, xcb_atom_t type) {
    xcb_connection_t* c = Connection();
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, Atom(name), type, 0, 4096), nullptr);
    QList<uint32_t> values;
    if (reply && reply->format == 32) {
        const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        values = QList<uint32_t>(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

xcb_window_t Root() { return xcb_setup_roots_iterator(xcb_get_setup(Connection())).data->root; }

xcb_window_t Id(const QWidget* window) { return static_cast<xcb_window_t>(window->winId()); }

// The windows the window manager manages now.
QList<uint32_t> Managed() { return Property(Root(), "_NET_CLIENT_LIST", XCB_ATOM_WINDOW); }

bool SkipsTaskBar(xcb_window_t window) {
    return Property(window, "_NET_WM_STATE", XCB_ATOM_ATOM).contains(Atom("_NET_WM_STATE_SKIP_TASKBAR"));
}

// The managed windows that a task bar shows.
QList<uint32_t> TaskBarEntries() {
    QList<uint32_t> entries;
    for (uint32_t window : Managed())
        if (!SkipsTaskBar(window)) entries << window;
    return entries;
}

QList<CalcWindow*> CalcWindows(const ProgramWindows& windows) {
    return {windows.Form2, windows.Form3, windows.Form4, windows.Form5, windows.Form6};
}

// Every calculation window is shown, as by its speed button, and managed.
void ShowAll(const ProgramWindows& windows) {
    for (CalcWindow* window : CalcWindows(windows)) {
        window->SetShown(true);
        QTRY_VERIFY(Managed().contains(Id(window)));
    }
}

}  // namespace

class TaskBarTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void oneEntryWhateverIsShown();
    void hiddenAndShownAgain();
    void minimisingAndRestoring();
    void boxesHaveNoEntry_data();
    void boxesHaveNoEntry();
};

void TaskBarTest::initTestCase() {
    QuietPlatformWarnings();
    QVERIFY2(Connection(), "not on X11: run under tests/desktop/with_x11_desktop.sh");
    QVERIFY2(!Property(Root(), "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW).isEmpty(), "no window manager");
}

// At start, with every calculation window shown, and one by one: the main
// window's entry is the only one.
void TaskBarTest::oneEntryWhateverIsShown() {
    const ProgramWindows windows = CreateWindows();
    const xcb_window_t main = Id(windows.Form1.get());
    QTRY_VERIFY(Managed().contains(main));
    QCOMPARE(TaskBarEntries(), QList<uint32_t>{main});

    using Handler = void (TForm1::*)(QObject*);
    const Handler clicks[] = {&TForm1::SpeedButton1Click, &TForm1::SpeedButton2Click, &TForm1::SpeedButton3Click,
                              &TForm1::SpeedButton4Click, &TForm1::SpeedButton5Click};
    for (int i = 0; i < 5; ++i) {
        CalcWindow* window = CalcWindows(windows)[i];
        (windows.Form1.get()->*clicks[i])(nullptr);
        QTRY_VERIFY(Managed().contains(Id(window)));
        QVERIFY2(SkipsTaskBar(Id(window)), qPrintable(window->objectName()));
        QCOMPARE(TaskBarEntries(), QList<uint32_t>{main});
    }
    QCOMPARE(Managed().size(), 6);
    QCOMPARE(TaskBarEntries(), QList<uint32_t>{main});
}

// The window manager erases a window's state when the window is hidden, so
// the state must be given again at every showing.
void TaskBarTest::hiddenAndShownAgain() {
    const ProgramWindows windows = CreateWindows();
    ShowAll(windows);
    for (int round = 0; round < 2; ++round) {
        for (CalcWindow* window : CalcWindows(windows)) {
            window->SetShown(false);
            QTRY_VERIFY(!Managed().contains(Id(window)));
        }
        ShowAll(windows);
        QCOMPARE(TaskBarEntries(), QList<uint32_t>{Id(windows.Form1.get())});
    }
}

// Minimising the main window takes the shown calculation windows off the
// screen; restoring brings the same ones back, still without entries.
void TaskBarTest::minimisingAndRestoring() {
    const ProgramWindows windows = CreateWindows();
    TForm1* form1 = windows.Form1.get();
    QTRY_VERIFY(Managed().contains(Id(form1)));
    windows.Form2->SetShown(true);
    windows.Form5->SetShown(true);
    QTRY_VERIFY(Managed().contains(Id(windows.Form2)) && Managed().contains(Id(windows.Form5)));

    form1->showMinimized();
    QTRY_VERIFY(form1->isMinimized());
    QTRY_VERIFY(!Managed().contains(Id(windows.Form2)) && !Managed().contains(Id(windows.Form5)));
    QCOMPARE(TaskBarEntries(), QList<uint32_t>{Id(form1)});

    form1->showNormal();
    QTRY_VERIFY(!form1->isMinimized());
    QTRY_VERIFY(Managed().contains(Id(windows.Form2)) && Managed().contains(Id(windows.Form5)));
    QVERIFY(!windows.Form3->IsShown() && !windows.Form4->IsShown() && !windows.Form6->IsShown());
    QCOMPARE(TaskBarEntries(), QList<uint32_t>{Id(form1)});
}

void TaskBarTest::boxesHaveNoEntry_data() {
    QTest::addColumn<bool>("fault");
    QTest::newRow("message box") << false;
    QTest::newRow("fault display") << true;
}

// The boxes come and go with their own windows; these have no entries either.
void TaskBarTest::boxesHaveNoEntry() {
    QFETCH(bool, fault);
    const ProgramWindows windows = CreateWindows();
    const xcb_window_t main = Id(windows.Form1.get());
    windows.Form3->SetShown(true);
    QTRY_VERIFY(Managed().contains(main) && Managed().contains(Id(windows.Form3)));

    // The box is modal: look at the desktop from a timer while it is up.
    bool managed = false;
    QList<uint32_t> entriesWhileUp;
    QElapsedTimer waited;
    waited.start();
    QTimer look;
    look.callOnTimeout([&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        if (Managed().contains(Id(box))) {
            managed = true;
            entriesWhileUp = TaskBarEntries();
            box->done(0);
        } else if (waited.elapsed() > 5000) {
            box->done(0);
        }
    });
    look.start(20);
    if (fault)
        ShowFaultBox(std::runtime_error("Overflow"));
    else
        ShowMessageBox(QStringLiteral("Введено неверное значение !"));
    QVERIFY2(managed, "the box never came up");
    QCOMPARE(entriesWhileUp, QList<uint32_t>{main});
}

QTEST_MAIN(TaskBarTest)
#include "tst_task_bar.moc"
