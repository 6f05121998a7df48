// The five calculation windows at work: clicks and their outcomes, the
// keyboard, focus and selection, showing and hiding. Both boxes are recorded
// instead of shown (tst_message_boxes drives the real ones).
#include <algorithm>
#include <iterator>

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include "ui/qt_text.h"
#include "ui/window_texts.h"
#include "window_test_support.h"

using namespace lccalc;
using namespace lccalc::testing;

namespace {

QStringList Texts(const QList<FieldEdit*>& fields) {
    QStringList texts;
    for (const FieldEdit* field : fields) texts << field->text();
    return texts;
}

void TypeAll(const QList<FieldEdit*>& fields, const QStringList& texts) {
    QCOMPARE(fields.size(), texts.size());
    for (qsizetype i = 0; i < fields.size(); ++i) TypeInto(fields[i], texts[i]);
}

QPushButton* Button1(const QWidget* window) { return Control<QPushButton>(window, QStringLiteral("Button1")); }

// What a unit's Russian name says: the quantity it measures and the power of
// ten of its multiple, read from the name's prefix and stem ("пикофарад":
// capacitance, -12), independently of the program's tables. {"", 0} for a
// name this does not know.
struct Measure {
    QString quantity;
    int powerOfTen = 0;
    bool operator==(const Measure&) const = default;
};

Measure MeasureNamed(const QString& name) {
    if (name == QStringLiteral("мм")) return {QStringLiteral("length"), -3};
    if (name == QStringLiteral("витков")) return {QStringLiteral("count"), 0};
    const struct {
        const char* prefix;
        int powerOfTen;
    } prefixes[] = {{"пико", -12}, {"нано", -9}, {"микро", -6}, {"кило", 3}, {"", 0}};
    const struct {
        const char* stem;
        const char* quantity;
    } stems[] = {{"фарад", "capacitance"}, {"генри", "inductance"}, {"герц", "frequency"}};
    for (const auto& prefix : prefixes) {
        for (const auto& stem : stems) {
            if (name == QString::fromUtf8(prefix.prefix) + QString::fromUtf8(stem.stem))
                return {QString::fromLatin1(stem.quantity), prefix.powerOfTen};
        }
    }
    return {};
}

// The same of a unit of the table.
Measure MeasureOf(Unit unit) {
    switch (unit) {
    case Unit::Kilohertz: return {QStringLiteral("frequency"), 3};
    case Unit::Picofarad: return {QStringLiteral("capacitance"), -12};
    case Unit::Nanofarad: return {QStringLiteral("capacitance"), -9};
    case Unit::Microhenry: return {QStringLiteral("inductance"), -6};
    case Unit::Millimetre: return {QStringLiteral("length"), -3};
    case Unit::Turns: return {QStringLiteral("count"), 0};
    }
    return {};
}

}  // namespace

class CalcWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QuietPlatformWarnings(); }
    void clickOutcomes_data();
    void clickOutcomes();
    void firstFocus_data();
    void firstFocus();
    void tabOrderWraps_data();
    void tabOrderWraps();
    void keysOnButton_data();
    void keysOnButton();
    void keysThatDoNothing_data();
    void keysThatDoNothing();
    void selectionOnFocus_data();
    void selectionOnFocus();
    void hideAndShowKeepEverything_data();
    void hideAndShowKeepEverything();
    void minimisedStaysShownAndComesBackMinimised();
    void windowsAreIndependent();
    void unitsShownAreTheCalculatorsUnits_data();
    void unitsShownAreTheCalculatorsUnits();
};

void CalcWindowsTest::clickOutcomes_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("resultFields");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("invalidFields");
    QTest::addColumn<QStringList>("faultFields");

    // The result inputs are chosen so that swapping two fields changes the
    // result wherever the formula allows it.
    // clang-format off
    QTest::newRow("Form2") << "Form2" << QStringList{"1000", "100"}
                           << "Значение индуктивности: 253.30296 микрогенри"
                           << QStringList{"1000", "-1"} << QStringList{"1e39", "1"};
    QTest::newRow("Form3") << "Form3" << QStringList{"100", "1000"}
                           << "Значение емкости: 2.53303 нанофарад"
                           << QStringList{"1000", "abc"} << QStringList{"1e-20", "1e-20"};
    QTest::newRow("Form4") << "Form4" << QStringList{"2.5", "40"}
                           << "Значение частоты: 503.29212 килогерц"
                           << QStringList{"0", "40"} << QStringList{"1", "1e39"};
    QTest::newRow("Form5") << "Form5" << QStringList{"10", "5", "0.5", "1"}
                           << "Количество витков катушки: 347.62048"
                           << QStringList{"10", "10", "0", "0"} << QStringList{"1e39", "1", "1", "1"};
    QTest::newRow("Form6") << "Form6" << QStringList{"20", "10", "30"}
                           << "Индуктивность катушки: 3.68852 микрогенри"
                           << QStringList{"20", "10", "0"} << QStringList{"1", "1e30", "1e30"};
    // clang-format on
}

// Result becomes the caption; editing the fields, an Invalid outcome and a
// fault all leave it as it was, and the fields keep their texts.
void CalcWindowsTest::clickOutcomes() {
    QFETCH(QString, window);
    QFETCH(QStringList, resultFields);
    QFETCH(QString, result);
    QFETCH(QStringList, invalidFields);
    QFETCH(QStringList, faultFields);

    BoxRecorder recorder;
    const auto form = MakeWindow(window);
    QVERIFY(ShowAndActivate(*form));
    const QList<FieldEdit*> fields = Fields(form.get());
    QPushButton* button = Button1(form.get());

    TypeAll(fields, resultFields);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(button->text(), result);
    QVERIFY(recorder.boxes.empty());

    TypeAll(fields, invalidFields);
    QCOMPARE(button->text(), result);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(recorder.boxes.size(), size_t{1});
    QCOMPARE(recorder.boxes[0].kind, BoxKind::Message);
    QCOMPARE(recorder.boxes[0].text, InvalidInputBoxText());
    QCOMPARE(button->text(), result);
    QCOMPARE(Texts(fields), invalidFields);

    TypeAll(fields, faultFields);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(recorder.boxes.size(), size_t{2});
    QCOMPARE(recorder.boxes[1].kind, BoxKind::Fault);
    QCOMPARE(recorder.boxes[1].text, QStringLiteral("Floating point overflow."));
    QCOMPARE(button->text(), result);
    QCOMPARE(Texts(fields), faultFields);
    QVERIFY(form->IsShown());
}

void CalcWindowsTest::firstFocus_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("focus");
    // clang-format off
    QTest::newRow("Form2") << "Form2" << "Edit1";
    QTest::newRow("Form3") << "Form3" << "Button1";
    QTest::newRow("Form4") << "Form4" << "Button1";
    QTest::newRow("Form5") << "Form5" << "Button1";
    QTest::newRow("Form6") << "Form6" << "Button1";
    // clang-format on
}

// The first activation focuses the first control of the tab order; a field
// gets its "0" selected, so typing replaces it.
void CalcWindowsTest::firstFocus() {
    QFETCH(QString, window);
    QFETCH(QString, focus);
    const auto form = MakeWindow(window);
    QVERIFY(ShowAndActivate(*form));
    QCOMPARE(FocusName(), focus);
    if (auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
        QCOMPARE(field->selectedText(), QStringLiteral("0"));
        QTest::keyClicks(field, QStringLiteral("25"));
        QCOMPARE(field->text(), QStringLiteral("25"));
    }
}

void CalcWindowsTest::tabOrderWraps_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("order");
    // clang-format off
    QTest::newRow("Form2") << "Form2" << QStringList{"Edit1", "Edit2", "Button1"};
    QTest::newRow("Form3") << "Form3" << QStringList{"Button1", "Edit1", "Edit2"};
    QTest::newRow("Form4") << "Form4" << QStringList{"Button1", "Edit1", "Edit2"};
    QTest::newRow("Form5") << "Form5" << QStringList{"Button1", "Edit1", "Edit2", "Edit3", "Edit4"};
    QTest::newRow("Form6") << "Form6" << QStringList{"Button1", "Edit1", "Edit2", "Edit3"};
    // clang-format on
}

// Tab walks the tab order and wraps around, Shift+Tab walks it backwards;
// every field reached from the keyboard has its whole text selected.
void CalcWindowsTest::tabOrderWraps() {
    QFETCH(QString, window);
    QFETCH(QStringList, order);
    const auto form = MakeWindow(window);
    QVERIFY(ShowAndActivate(*form));
    for (FieldEdit* field : Fields(form.get())) field->setText(field->objectName() + QStringLiteral(" text"));

    QStringList forward{FocusName()};
    for (qsizetype i = 0; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << FocusName();
        if (auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            QCOMPARE(field->selectedText(), field->text());
    }
    QCOMPARE(forward, order + QStringList{order.first()});

    QStringList backward{FocusName()};
    for (qsizetype i = 0; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        backward << FocusName();
        if (auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            QCOMPARE(field->selectedText(), field->text());
    }
    QStringList reversed{order.first()};
    for (qsizetype i = order.size() - 1; i >= 0; --i) reversed << order[i];
    QCOMPARE(backward, reversed);
}

void CalcWindowsTest::keysOnButton_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focusAfter");  // empty: Button1 is clicked
    // clang-format off
    QTest::newRow("Form2 Enter") << "Form2" << int(Qt::Key_Return) << "";
    QTest::newRow("Form2 keypad Enter") << "Form2" << int(Qt::Key_Enter) << "";
    QTest::newRow("Form2 Space") << "Form2" << int(Qt::Key_Space) << "";
    QTest::newRow("Form2 Right wraps") << "Form2" << int(Qt::Key_Right) << "Edit1";
    QTest::newRow("Form2 Down wraps") << "Form2" << int(Qt::Key_Down) << "Edit1";
    QTest::newRow("Form2 Left") << "Form2" << int(Qt::Key_Left) << "Edit2";
    QTest::newRow("Form2 Up") << "Form2" << int(Qt::Key_Up) << "Edit2";
    QTest::newRow("Form3 Enter") << "Form3" << int(Qt::Key_Return) << "";
    QTest::newRow("Form3 Right") << "Form3" << int(Qt::Key_Right) << "Edit1";
    QTest::newRow("Form3 Up wraps") << "Form3" << int(Qt::Key_Up) << "Edit2";
    QTest::newRow("Form4 Space") << "Form4" << int(Qt::Key_Space) << "";
    QTest::newRow("Form4 Down") << "Form4" << int(Qt::Key_Down) << "Edit1";
    QTest::newRow("Form5 Enter") << "Form5" << int(Qt::Key_Return) << "";
    QTest::newRow("Form5 Left wraps") << "Form5" << int(Qt::Key_Left) << "Edit4";
    QTest::newRow("Form6 Space") << "Form6" << int(Qt::Key_Space) << "";
    QTest::newRow("Form6 Up wraps") << "Form6" << int(Qt::Key_Up) << "Edit3";
    // clang-format on
}

// With the focus on Button1, Enter and Space click it (the initial "0"s are
// not accepted, so the message box comes up) and the arrow keys move the
// focus along the tab order.
void CalcWindowsTest::keysOnButton() {
    QFETCH(QString, window);
    QFETCH(int, key);
    QFETCH(QString, focusAfter);
    BoxRecorder recorder;
    const auto form = MakeWindow(window);
    QVERIFY(ShowAndActivate(*form));
    QPushButton* button = Button1(form.get());
    if (FocusName() != QLatin1String("Button1"))  // Form2 starts in Edit1
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(FocusName(), QStringLiteral("Button1"));
    const QString caption = button->text();

    QTest::keyClick(button, Qt::Key(key));

    if (focusAfter.isEmpty()) {
        QCOMPARE(recorder.boxes.size(), size_t{1});
        QCOMPARE(recorder.boxes[0].kind, BoxKind::Message);
        QCOMPARE(recorder.boxes[0].text, InvalidInputBoxText());
        QCOMPARE(FocusName(), QStringLiteral("Button1"));
    } else {
        QVERIFY(recorder.boxes.empty());
        QCOMPARE(FocusName(), focusAfter);
        auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(field);
        QCOMPARE(field->selectedText(), field->text());
    }
    QCOMPARE(button->text(), caption);
}

void CalcWindowsTest::keysThatDoNothing_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    // clang-format off
    QTest::newRow("Enter in a field") << "Form2" << "Edit2" << int(Qt::Key_Return);
    QTest::newRow("keypad Enter in a field") << "Form5" << "Edit4" << int(Qt::Key_Enter);
    QTest::newRow("Escape in a field") << "Form3" << "Edit1" << int(Qt::Key_Escape);
    QTest::newRow("Escape on the button") << "Form6" << "Button1" << int(Qt::Key_Escape);
    // clang-format on
}

// No calculation window has a default or a cancel button.
void CalcWindowsTest::keysThatDoNothing() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(int, key);
    BoxRecorder recorder;
    const auto form = MakeWindow(window);
    QVERIFY(ShowAndActivate(*form));
    QWidget* target = Control(form.get(), control);
    target->setFocus(Qt::TabFocusReason);
    const QString caption = Button1(form.get())->text();

    QTest::keyClick(target, Qt::Key(key));

    QVERIFY(recorder.boxes.empty());
    QVERIFY(form->IsShown());
    QCOMPARE(FocusName(), control);
    QCOMPARE(Button1(form.get())->text(), caption);
}

void CalcWindowsTest::selectionOnFocus_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("selected");
    // clang-format off
    QTest::newRow("Tab") << "Tab" << true;
    QTest::newRow("Shift+Tab") << "Shift+Tab" << true;
    QTest::newRow("window activation") << "activation" << true;
    QTest::newRow("mouse click") << "mouse" << false;
    // clang-format on
}

// A field selects its whole text when the focus comes from the keyboard or
// from the window's activation, not from a click; while the window is not
// active its selection is not shown.
void CalcWindowsTest::selectionOnFocus() {
    QFETCH(QString, how);
    QFETCH(bool, selected);
    TForm5 form;
    TForm6 other;
    QVERIFY(ShowAndActivate(form));
    form.Edit2->setText(QStringLiteral("12.5"));
    form.Edit2->setCursorPosition(0);

    if (how == QLatin1String("Tab")) {
        form.Edit1->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(form.Edit1, Qt::Key_Tab);
    } else if (how == QLatin1String("Shift+Tab")) {
        form.Edit3->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(form.Edit3, Qt::Key_Backtab, Qt::ShiftModifier);
    } else if (how == QLatin1String("activation")) {
        form.Edit2->setFocus(Qt::MouseFocusReason);
        form.Edit2->deselect();
        QVERIFY(ShowAndActivate(other));
        QVERIFY(!form.Edit2->hasSelectedText());
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form, kWindowSystemDeadlineMs));
    } else {
        QTest::mouseClick(form.Edit2, Qt::LeftButton, {}, QPoint(4, 10));
    }

    QCOMPARE(FocusName(), QStringLiteral("Edit2"));
    QCOMPARE(form.Edit2->selectedText(), selected ? QStringLiteral("12.5") : QString());

    // Selected or not, typing then goes where the user expects.
    QTest::keyClicks(form.Edit2, QStringLiteral("7"));
    QCOMPARE(form.Edit2->text(), selected ? QStringLiteral("7") : QStringLiteral("712.5"));

    // Deactivated, the field shows no selection.
    form.Edit2->selectAll();
    QVERIFY(ShowAndActivate(other));
    QVERIFY(!form.Edit2->hasSelectedText());
}

void CalcWindowsTest::hideAndShowKeepEverything_data() {
    QTest::addColumn<bool>("byCloseBox");
    // clang-format off
    QTest::newRow("close box") << true;
    QTest::newRow("show-or-hide") << false;
    // clang-format on
}

// Hidden by its close box (or by the main window) and shown again, a window
// is the same object, at the same place, with its texts, caption and focus.
void CalcWindowsTest::hideAndShowKeepEverything() {
    QFETCH(bool, byCloseBox);
    BoxRecorder recorder;
    auto owned = MakeWindow(QStringLiteral("Form6"));
    QPointer<CalcWindow> form = owned.get();
    QWidget other;  // stands in for the main window
    other.show();
    QVERIFY(ShowAndActivate(*form));
    const QList<FieldEdit*> fields = Fields(form);
    TypeAll(fields, {"20", "10", "30"});
    QTest::mouseClick(Button1(form), Qt::LeftButton);
    TypeInto(fields[0], QStringLiteral("21"));
    QTest::keyClick(fields[0], Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("Edit2"));
    const QPoint position = form->pos();
    const QString caption = Button1(form)->text();
    QCOMPARE(caption, QStringLiteral("Индуктивность катушки: 3.68852 микрогенри"));

    if (byCloseBox)
        QVERIFY(form->close());
    else
        form->SetShown(false);

    QVERIFY(form);  // not destroyed
    QVERIFY(!form->IsShown());
    QVERIFY(!form->isVisible());

    // The window system hands the activation on to another window (the
    // main window, in the program); the offscreen platform leaves that to us.
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other, kWindowSystemDeadlineMs));

    QVERIFY(ShowAndActivate(*form));
    QVERIFY(form->IsShown());
    QCOMPARE(form->pos(), position);
    QCOMPARE(Texts(fields), (QStringList{"21", "10", "30"}));
    QCOMPARE(Button1(form)->text(), caption);
    QCOMPARE(FocusName(), QStringLiteral("Edit2"));
    QVERIFY(recorder.boxes.empty());
}

// A minimised window counts as shown; hidden while minimised, it comes back
// minimised.
void CalcWindowsTest::minimisedStaysShownAndComesBackMinimised() {
    TForm4 form;
    QVERIFY(ShowAndActivate(form));
    form.showMinimized();
    QVERIFY(form.IsShown());

    form.SetShown(false);
    QVERIFY(!form.IsShown());
    form.SetShown(true);
    QVERIFY(form.IsShown());
    QVERIFY(form.isMinimized());

    form.showNormal();
    QVERIFY(form.IsShown());
    QVERIFY(!form.isMinimized());
}

// Two windows shown at once share nothing.
void CalcWindowsTest::windowsAreIndependent() {
    BoxRecorder recorder;
    TForm2 form2;
    TForm3 form3;
    QVERIFY(ShowAndActivate(form3));
    const QString caption3 = form3.Button1->text();
    QVERIFY(ShowAndActivate(form2));
    TypeInto(form2.Edit1, QStringLiteral("1000"));
    TypeInto(form2.Edit2, QStringLiteral("100"));
    QTest::mouseClick(form2.Button1, Qt::LeftButton);

    QVERIFY(form2.Button1->text() != QStringLiteral("Нажмите сюда для расчета"));
    QVERIFY(form3.IsShown());
    QCOMPARE(form3.Button1->text(), caption3);
    QCOMPARE(form3.Edit1->text(), QStringLiteral("0"));
    QCOMPARE(form3.Edit2->text(), QStringLiteral("0"));
    QVERIFY(recorder.boxes.empty());
}

void CalcWindowsTest::unitsShownAreTheCalculatorsUnits_data() {
    QTest::addColumn<QString>("window");
    for (const QString& name : WindowNames()) QTest::newRow(qPrintable(name)) << name;
}

// The unit shown beside each field says the physical unit the window's
// calculator takes that field in: a window showing "нанофарад" for a
// calculator that takes picofarads computes answers a thousand times off.
void CalcWindowsTest::unitsShownAreTheCalculatorsUnits() {
    QFETCH(QString, window);
    const auto form = MakeWindow(window);
    const auto& calculatorFields = WindowTextsOf(window.toStdString()).calculator.fields;
    const QList<FieldEdit*> fields = Fields(form.get());
    QCOMPARE(static_cast<std::size_t>(fields.size()), calculatorFields.size());
    for (qsizetype i = 0; i < fields.size(); ++i) {
        // The measure label beside the field, as LabelField tells screen readers.
        const QString shown = fields[i]->accessibleDescription();
        const Measure measure = MeasureNamed(shown);
        QVERIFY2(measure == MeasureOf(calculatorFields[static_cast<std::size_t>(i)].unit),
                 qPrintable(QStringLiteral("Edit%1 shows \"%2\"").arg(i + 1).arg(shown)));
    }
}

QTEST_MAIN(CalcWindowsTest)
#include "tst_calc_windows.moc"
