// Every window and every control as designed: names, kinds, places, sizes,
// texts, fonts, creation and tab order, and what a screen reader hears.
#include <QAccessible>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "ui/window_look.h"
#include "window_test_support.h"

using namespace lccalc;
using namespace lccalc::testing;

namespace {

// Qt returns no interface for a widget it has no accessibility support for. The empty string then
// fails the comparison in controls(), where every expected name has text, instead of crashing on a
// null pointer.
QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// The controls that take the focus, in the order of the window's focus chain.
QStringList FocusChain(QWidget* window) {
    QStringList chain;
    // Qt links the focus chain as a ring through the window and its children, so the walk ends
    // when it comes back to the window, which is itself left out. Labels are in the ring too; the
    // TabFocus bit filters them out, and it would also drop a control that takes focus by click
    // alone.
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus) chain << w->objectName();
    return chain;
}

}  // namespace

// Qt Test runs the private slots in the order they are declared, initTestCase() first. A slot
// ending in _data fills the table for the slot it is named after, which then runs once per row, so
// each row gets a freshly built window and one failing row does not stop the others.
class WindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    // The message handler goes in before any window is shown. It must be installed once only: it
    // keeps the previous handler in a static, so a second call would make it forward to itself.
    void initTestCase() { QuietPlatformWarnings(); }
    void standInFont();
    void windows_data();
    void windows();
    void controls_data();
    void controls();
    void membersAreTheNamedControls();
};

// The face that stands in for the designed one is installed and has the
// designed line height; the other checks rely on it.
void WindowLayoutTest::standInFont() {
    // QFontInfo reports the font that was actually matched, while QFont::family() would only
    // repeat the family that was asked for.
    QCOMPARE(QFontInfo(WindowFont()).family(), QStringLiteral("DejaVu Sans Condensed"));
    QCOMPARE(QFontInfo(LabelFont()).family(), QStringLiteral("DejaVu Sans Condensed"));
    QVERIFY(QFontInfo(LabelFont()).bold());
    // The heights in controls_data() depend on this 13: each label is 13 px high, and a field's 21
    // px are this line plus 8 px around it.
    QCOMPARE(QFontMetrics(WindowFont()).height(), 13);
    QCOMPARE(QFontMetrics(LabelFont()).height(), 13);
}

// Values are streamed in the order of the columns and must have their types, while windows()
// fetches them by column name. Each tab order agrees with the order of the rows in
// controls_data(): in Form2 the fields come before Button1, in the other windows after it.
void WindowLayoutTest::windows_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QSize>("clientSize");
    QTest::addColumn<QStringList>("tabOrder");
    // clang-format off
    QTest::newRow("Form2") << "Form2" << "Расчет индуктивности" << QPoint(7, 323) << QSize(401, 91)
                           << QStringList{"Edit1", "Edit2", "Button1"};
    QTest::newRow("Form3") << "Form3" << "Расчет емкости" << QPoint(230, 176) << QSize(401, 91)
                           << QStringList{"Button1", "Edit1", "Edit2"};
    QTest::newRow("Form4") << "Form4" << "Расчет частоты резонанса контура" << QPoint(10, 307)
                           << QSize(401, 90) << QStringList{"Button1", "Edit1", "Edit2"};
    QTest::newRow("Form5") << "Form5" << "Расчет числа витков однослойной катушки"
                           << QPoint(226, 13) << QSize(401, 135)
                           << QStringList{"Button1", "Edit1", "Edit2", "Edit3", "Edit4"};
    QTest::newRow("Form6") << "Form6" << "Расчет индуктивности однослойной катушки"
                           << QPoint(191, 102) << QSize(401, 110)
                           << QStringList{"Button1", "Edit1", "Edit2", "Edit3"};
    // clang-format on
}

void WindowLayoutTest::windows() {
    QFETCH(QString, window);
    QFETCH(QString, caption);
    QFETCH(QPoint, position);
    QFETCH(QSize, clientSize);
    QFETCH(QStringList, tabOrder);
    // An unknown name ends the whole program through qFatal, not just this row.
    const auto form = MakeWindow(window);

    QCOMPARE(form->objectName(), window);
    QVERIFY(form->isWindow());
    QVERIFY(!form->IsShown());  // created hidden
    QCOMPARE(form->windowTitle(), caption);
    QCOMPARE(form->minimumSize(), clientSize);
    QCOMPARE(form->maximumSize(), clientSize);  // cannot be resized
    QCOMPARE(form->backgroundRole(), QPalette::Button);
    QVERIFY(form->autoFillBackground());
    // The window is owned by the unique_ptr here, and the main window keeps plain pointers to the
    // calculation windows to show them again; one that deleted itself on closing would leave both
    // dangling.
    QVERIFY(!form->testAttribute(Qt::WA_DeleteOnClose));
    // Qt sets this attribute by default on ordinary top-level windows, so it has to be switched
    // off explicitly. With it on, the window would count when Qt decides whether the last window
    // has closed.
    QVERIFY(!form->testAttribute(Qt::WA_QuitOnClose));
    QCOMPARE(FocusChain(form.get()), tabOrder);

    form->SetShown(true);
    // The window system may place and size the window only after the show request, so the geometry
    // is read once the window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QCOMPARE(form->size(), clientSize);
    // For a top-level window pos() includes the frame while size() does not: the designed position
    // is that of the frame's corner, the designed size that of the client area.
    QCOMPARE(form->pos(), position);
    QCOMPARE(form->frameGeometry().topLeft(), position);
    const QFlags<Qt::WindowType> flags = form->windowFlags();
    for (Qt::WindowType hint :
         {Qt::WindowTitleHint, Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint, Qt::WindowCloseButtonHint})
        QVERIFY(flags.testFlag(hint));
}

void WindowLayoutTest::controls_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("creation");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("designed");  // labels: the designed text's size
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("spokenName");

    // Rows are filled by position, so the order of these members matters. The edit fields need
    // their own spoken name, that of their prompt, because their text is just "0".
    struct Row {
        const char* name;
        QRect designed;
        const char* text;
        const char* spoken = nullptr;  // when not the text
    };
    // The creation index starts at 0 in each call and follows the rows, so they must stand in the
    // order the window creates its controls. In Form2, Edit1 is the fifth row and gets index 4; a
    // row inserted above it would shift it to 5.
    const auto add = [](const char* window, std::initializer_list<Row> rows) {
        int creation = 0;
        for (const Row& row : rows) {
            const QString text = QString::fromUtf8(row.text);
            QTest::addRow("%s.%s", window, row.name)
                << QString::fromLatin1(window) << creation++ << QString::fromLatin1(row.name) << row.designed << text
                << (row.spoken ? QString::fromUtf8(row.spoken) : text);
        }
    };

    // clang-format off
    add("Form2", {
        {"Label1",  {  8,  8, 203, 13}, "Введите сюда значение частоты :"},
        {"Label2",  {320,  8,  65, 13}, "килогерц"},
        {"Label3",  {  8, 32, 205, 13}, "Введите сюда значение емкости :"},
        {"Label4",  {320, 32,  66, 13}, "пикофарад"},
        {"Edit1",   {232,  8,  81, 21}, "0", "Введите сюда значение частоты :"},
        {"Edit2",   {232, 32,  81, 21}, "0", "Введите сюда значение емкости :"},
        {"Button1", {  8, 56, 385, 25}, "Нажмите сюда для расчета"},
    });
    add("Form3", {
        {"Label1",  {  8,  8, 185, 13}, "Введите значение частоты :"},
        {"Label2",  {320,  8,  65, 13}, "килогерц"},
        {"Label3",  {  8, 32, 209, 13}, "Введете значение индуктивности :"},
        {"Label4",  {320, 32,  72, 13}, "микрогенри"},
        {"Button1", {  8, 56, 385, 25}, "Нажмите сюда для выполнения рассчета"},
        {"Edit1",   {232,  8,  81, 21}, "0", "Введите значение частоты :"},
        {"Edit2",   {232, 32,  81, 21}, "0", "Введете значение индуктивности :"},
    });
    // Label numbers do not mean the same thing in every window: here Label1 and Label2 are the
    // prompts and Label3 and Label4 the units, while Form2 and Form3 alternate prompt and unit.
    add("Form4", {
        {"Label1",  {  8,  8, 171, 13}, "Введите значение емкости :"},
        {"Label2",  {  8, 32, 209, 13}, "Введите значение индуктивности :"},
        {"Label3",  {320,  8,  66, 13}, "нанофарад"},
        {"Label4",  {320, 32,  72, 13}, "микрогенри"},
        {"Button1", {  8, 56, 385, 25}, "Нажмите сюда для расчета"},
        {"Edit1",   {232,  8,  81, 21}, "0", "Введите значение емкости :"},
        {"Edit2",   {232, 32,  81, 21}, "0", "Введите значение индуктивности :"},
    });
    // Lines are 24 px apart: 8, 32, 56, 80, then the button at 104. The widest prompt starts at 8
    // and is 209 wide, so it ends before 217, clear of the fields at 232; these end before 313,
    // clear of the units at 320.
    add("Form5", {
        {"Label1",  {  8,   8, 209, 13}, "Введите значение индуктивности :"},
        {"Label2",  {  8,  32, 166, 13}, "Введите диаметр намотки :"},
        {"Label3",  {  8,  56, 165, 13}, "Введите диаметр провода :"},
        {"Label4",  {320,   8,  72, 13}, "микрогенри"},
        {"Label5",  {320,  32,  19, 13}, "мм"},
        {"Label6",  {320,  56,  19, 13}, "мм"},
        {"Label7",  {  8,  80, 192, 13}, "Предполагаемый шаг намотки :"},
        {"Label8",  {320,  80,  19, 13}, "мм"},
        {"Button1", {  8, 104, 385, 25}, "Нажмите сюда для выполнения расчета"},
        {"Edit1",   {232,   8,  81, 21}, "0", "Введите значение индуктивности :"},
        {"Edit2",   {232,  32,  81, 21}, "0", "Введите диаметр намотки :"},
        {"Edit3",   {232,  56,  81, 21}, "0", "Введите диаметр провода :"},
        {"Edit4",   {232,  80,  81, 21}, "0", "Предполагаемый шаг намотки :"},
    });
    add("Form6", {
        {"Label1",  {  8,  8, 150, 13}, "Введите длину намотки :"},
        {"Label2",  {  8, 32, 165, 13}, "Введите диаметр катушки :"},
        {"Label3",  {  8, 56, 194, 13}, "Введите число витков катушки :"},
        {"Label4",  {320,  8,  19, 13}, "мм"},
        {"Label5",  {320, 32,  19, 13}, "мм"},
        {"Label6",  {320, 56,  42, 13}, "витков"},
        {"Button1", {  8, 80, 385, 25}, "Нажмите для выполнения расчета"},
        {"Edit1",   {232,  8,  81, 21}, "0", "Введите длину намотки :"},
        {"Edit2",   {232, 32,  81, 21}, "0", "Введите диаметр катушки :"},
        {"Edit3",   {232, 56,  81, 21}, "0", "Введите число витков катушки :"},
    });
    // clang-format on
}

// Edit fields and Button1 sit exactly as designed (fields at the height of
// their font's line plus the border). A label keeps its designed top left
// corner and sizes itself to its text, which in the stand-in face is no
// wider than the designed one, so every prompt ends left of its field.
void WindowLayoutTest::controls() {
    QFETCH(QString, window);
    QFETCH(int, creation);
    QFETCH(QString, name);
    QFETCH(QRect, designed);
    QFETCH(QString, text);
    QFETCH(QString, spokenName);
    const auto form = MakeWindow(window);
    // isVisible() is true only once the window itself is shown, so this has to come before the
    // checks.
    form->SetShown(true);
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));

    QWidget* control = Control(form.get(), name);
    QVERIFY(control);
    // The list of children keeps the order of creation as long as no control is raised or lowered,
    // which would move it within the list.
    QCOMPARE(form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).indexOf(control), creation);
    QVERIFY(control->isVisible());
    QVERIFY(control->toolTip().isEmpty());
    QCOMPARE(AccessibleName(control), spokenName);
    // pixelSize() gives -1 for a font set in points, so this also requires a size set in pixels.
    QCOMPARE(control->font().pixelSize(), 11);
    QVERIFY(QRect(QPoint(0, 0), form->size()).contains(control->geometry()));

    if (auto* label = qobject_cast<QLabel*>(control)) {
        QCOMPARE(label->text(), text);
        QCOMPARE(label->pos(), designed.topLeft());
        QCOMPARE(label->height(), designed.height());
        QVERIFY2(label->width() <= designed.width(), qPrintable(QString::number(label->width())));
        // Together with the check above this bounds the width from both sides: wide enough for the
        // whole text, no wider than designed.
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(text));
        QVERIFY(label->font().bold());
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    } else if (auto* field = qobject_cast<QLineEdit*>(control)) {
        QVERIFY(qobject_cast<FieldEdit*>(field));
        QCOMPARE(field->text(), text);
        QCOMPARE(field->geometry(), designed);
        QVERIFY(field->hasFrame());
        QVERIFY(!field->font().bold());
        QVERIFY(!field->isReadOnly());
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
        QVERIFY(qobject_cast<CommandButton*>(button));
        QCOMPARE(button->text(), text);
        QCOMPARE(button->geometry(), designed);
        QVERIFY(!button->font().bold());
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
    } else {
        QFAIL("a control of an unexpected kind");
    }
}

// Each class field holds the control of its own name, and the fields cover
// every control of the window.
#define MEMBER(form, field) std::pair<QString, const QWidget*>(QStringLiteral(#field), form.field)

void WindowLayoutTest::membersAreTheNamedControls() {
    // A failed check returns from this lambda only, so the remaining windows are still examined
    // and the test is still reported as failed.
    const auto check = [](const QWidget& form, std::initializer_list<std::pair<QString, const QWidget*>> members) {
        // Equal counts prove full coverage only because each field is listed once: the distinct
        // names checked below make the members distinct children. The order of the lists is not
        // compared; controls() checks creation order.
        QCOMPARE(qsizetype(members.size()), form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size());
        for (const auto& [name, member] : members) {
            QVERIFY2(member, qPrintable(name));
            QCOMPARE(member->objectName(), name);
            QCOMPARE(member->parentWidget(), &form);
        }
    };
    TForm2 f2;
    check(f2, {MEMBER(f2, Label1), MEMBER(f2, Edit1), MEMBER(f2, Label2), MEMBER(f2, Label3), MEMBER(f2, Edit2),
               MEMBER(f2, Label4), MEMBER(f2, Button1)});
    TForm3 f3;
    check(f3, {MEMBER(f3, Button1), MEMBER(f3, Label1), MEMBER(f3, Edit1), MEMBER(f3, Label2), MEMBER(f3, Label3),
               MEMBER(f3, Edit2), MEMBER(f3, Label4)});
    TForm4 f4;
    check(f4, {MEMBER(f4, Button1), MEMBER(f4, Label1), MEMBER(f4, Label2), MEMBER(f4, Edit1), MEMBER(f4, Edit2),
               MEMBER(f4, Label3), MEMBER(f4, Label4)});
    TForm5 f5;
    check(f5, {MEMBER(f5, Button1), MEMBER(f5, Label1), MEMBER(f5, Label2), MEMBER(f5, Label3), MEMBER(f5, Edit1),
               MEMBER(f5, Edit2), MEMBER(f5, Edit3), MEMBER(f5, Label4), MEMBER(f5, Label5), MEMBER(f5, Label6),
               MEMBER(f5, Label7), MEMBER(f5, Edit4), MEMBER(f5, Label8)});
    TForm6 f6;
    check(f6, {MEMBER(f6, Button1), MEMBER(f6, Label1), MEMBER(f6, Label2), MEMBER(f6, Label3), MEMBER(f6, Edit1),
               MEMBER(f6, Edit2), MEMBER(f6, Edit3), MEMBER(f6, Label4), MEMBER(f6, Label5), MEMBER(f6, Label6)});
}

#undef MEMBER

// Creates the QApplication that widgets need before any of them is built, then runs the slots.
QTEST_MAIN(WindowLayoutTest)
#include "tst_window_layout.moc"
