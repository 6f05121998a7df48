// What a screen reader is told about the windows: each of the six is a
// window. (That a result is announced needs the accessibility bus, which
// the end-to-end tests read: without a platform bridge Qt sends no events.)
#include <QAccessible>
#include <QPushButton>
#include <QtTest>

#include "ui/Unit1.h"
#include "ui/window_accessibility.h"
#include "window_test_support.h"

using namespace lccalc;
using namespace lccalc::testing;

namespace {

QAccessible::Role RoleOf(QObject* object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->role() : QAccessible::NoRole;
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QuietPlatformWarnings();
        DescribeWindowsToScreenReaders();
    }
    void calcWindowsAreWindows_data();
    void calcWindowsAreWindows();
    void mainWindowIsWindow();
    void otherWidgetsKeepQtRoles();
};

void AccessibilityTest::calcWindowsAreWindows_data() {
    QTest::addColumn<QString>("window");
    for (const QString& name : WindowNames()) QTest::newRow(qPrintable(name)) << name;
}

void AccessibilityTest::calcWindowsAreWindows() {
    QFETCH(QString, window);
    const auto form = MakeWindow(window);
    QCOMPARE(RoleOf(form.get()), QAccessible::Window);
    QCOMPARE(QAccessible::queryAccessibleInterface(form.get())->text(QAccessible::Name), form->windowTitle());
    // The controls inside keep their own roles.
    QCOMPARE(RoleOf(Control<QPushButton>(form.get(), QStringLiteral("Button1"))), QAccessible::Button);
    QCOMPARE(RoleOf(Fields(form.get()).value(0)), QAccessible::EditableText);
}

void AccessibilityTest::mainWindowIsWindow() {
    TForm1 form;
    QCOMPARE(RoleOf(&form), QAccessible::Window);
    QCOMPARE(QAccessible::queryAccessibleInterface(&form)->text(QAccessible::Name), form.windowTitle());
}

// The factory speaks for the program's windows only: a plain top-level
// widget, a child of a window and a box stay as Qt describes them.
void AccessibilityTest::otherWidgetsKeepQtRoles() {
    QWidget plain(nullptr, Qt::Window);
    QVERIFY(WindowAccessibleFor(QStringLiteral("QWidget"), &plain) == nullptr);
    QCOMPARE(RoleOf(&plain), QAccessible::Client);

    const auto form = MakeWindow(QStringLiteral("Form2"));
    QWidget* button = Control<QPushButton>(form.get(), QStringLiteral("Button1"));
    QVERIFY(WindowAccessibleFor(QStringLiteral("lccalc::CalcWindow"), button) == nullptr);

    QMessageBox box;
    const QAccessible::Role boxRole = RoleOf(&box);
    QVERIFY2(boxRole == QAccessible::Dialog || boxRole == QAccessible::AlertMessage,
             qPrintable(QString::number(boxRole, 16)));
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
