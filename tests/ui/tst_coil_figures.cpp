// The "Coil figures" window: made only when a coil window first asks for it;
// opened from the result button's menu, the context-menu key and Ctrl+F of
// Form5 and Form6, filled with that window's coil; one window for both coil
// windows of a main window; a refused field brings up the box and gets the
// focus back; the figures can be selected and copied; every field has a
// screen-reader name and the window is announced as a window.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include "answer_text/coil_figures_text.h"
#include "ui/coil_figures_offer.h"
#include "ui/window_accessibility.h"
#include "window_test_support.h"

using namespace lccalc;
using namespace lccalc::testing;

namespace {

enum class Opening { Menu, MenuKey, Keys };

CoilFiguresWindow* FiguresOf(const QWidget& owner) {
    return owner.findChild<CoilFiguresWindow*>(QString(), Qt::FindDirectChildrenOnly);
}

// Opens the result button's context menu as the opening asks and picks
// the figures' entry (the one after Copy), or presses Ctrl+F in a field.
// The keys go to the window, as the window system sends them, and from
// there to its focused control.
void Open(CalcWindow& form, Opening opening) {
    auto* button = Control<ResultButton>(&form, QStringLiteral("Button1"));
    if (opening == Opening::Keys) {
        Fields(&form).first()->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(form.windowHandle(), Qt::Key_F, Qt::ControlModifier);
        return;
    }
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        const QList<QAction*> actions = menu->actions();
        QCOMPARE(actions.size(), 2);
        QCOMPARE(actions[1]->text(), QtText(WindowText(TextKey::resultMenu_figures)));
        QCOMPARE(actions[1]->shortcut(), CoilFiguresKeys());
        actions[1]->trigger();
        menu->close();
    });
    // The context-menu key becomes a context menu event of the keyboard in
    // the platform's plugin (X11's, Windows'), which the offscreen one has
    // not: the event is sent here as those send it, to the button, which
    // has the focus.
    const bool key = opening == Opening::MenuKey;
    const QPoint at = button->rect().center();
    QContextMenuEvent event(key ? QContextMenuEvent::Keyboard : QContextMenuEvent::Mouse, at, button->mapToGlobal(at));
    QApplication::sendEvent(button, &event);
}

QStringList TextsIn(const CoilFiguresWindow& window) {
    QStringList texts;
    for (const FieldEdit* edit : window.Edits) texts << edit->text();
    return texts;
}

void TypeAll(const QList<FieldEdit*>& fields, const QStringList& texts) {
    for (qsizetype i = 0; i < fields.size(); ++i) fields[i]->setText(texts[i]);
}

}  // namespace

class CoilFiguresTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QuietPlatformWarnings(); }
    void opensFilledWithTheCoil_data();
    void opensFilledWithTheCoil();
    void oneWindowForBothCoilWindows();
    void otherWindowsOfferNoFigures();
    void refusedFieldTakesTheFocus_data();
    void refusedFieldTakesTheFocus();
    void figuresOfTheWorkedExample_data();
    void figuresOfTheWorkedExample();
    void figuresCanBeCopied();
    void screenReadersNameEverything();
};

void CoilFiguresTest::opensFilledWithTheCoil_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("opening");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("coil");  // D, d, p, N as the figures take them
    QTest::addColumn<int>("focus");         // the figures' field that has the focus, -1 for its button
    // The turns are tst_calc_windows' (the model's); 20/30 to 12 digits.
    const QStringList turns{"10", "5", "0.5", "1"};
    const QStringList turnsCoil{"5", "0.5", "1", "347.62048"};
    const QStringList length{"20", "10", "30"};
    const QStringList lengthCoil{"10", "", "0.666666666667", "30"};
    QTest::newRow("Form5 menu") << "Form5" << int(Opening::Menu) << turns << turnsCoil << -1;
    QTest::newRow("Form5 menu key") << "Form5" << int(Opening::MenuKey) << turns << turnsCoil << -1;
    QTest::newRow("Form5 Ctrl+F") << "Form5" << int(Opening::Keys) << turns << turnsCoil << -1;
    // No turns found (the "0"s are refused): the rest filled, the turns to type.
    QTest::newRow("Form5 no turns") << "Form5" << int(Opening::Menu) << QStringList{"0", "5", "0.5", "1"}
                                    << QStringList{"5", "0.5", "1", ""} << 3;
    QTest::newRow("Form6 menu") << "Form6" << int(Opening::Menu) << length << lengthCoil << 1;
    QTest::newRow("Form6 Ctrl+F") << "Form6" << int(Opening::Keys) << length << lengthCoil << 1;
    // ℓ/N of texts the parser takes but a user seldom types.
    QTest::newRow("Form6 exponents") << "Form6" << int(Opening::Menu) << QStringList{" 2e1", "10", "3.E1"}
                                     << QStringList{"10", "", "0.666666666667", "3.E1"} << 1;
    // No pitch where ℓ or N does not parse or N is 0.
    QTest::newRow("Form6 no pitch") << "Form6" << int(Opening::Menu) << QStringList{"20", "10", "0"}
                                    << QStringList{"10", "", "", "0"} << 1;
    QTest::newRow("Form6 bad length") << "Form6" << int(Opening::Menu) << QStringList{"2O", "10", "30"}
                                      << QStringList{"10", "", "", "30"} << 1;
}

// The window does not exist until asked for; then it is shown, active,
// with the coil in its fields, and the frequency and permittivity typed
// before are kept.
void CoilFiguresTest::opensFilledWithTheCoil() {
    QFETCH(QString, window);
    QFETCH(int, opening);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, coil);
    QFETCH(int, focus);
    BoxRecorder boxes;
    const auto form = MakeWindow(window);
    QVERIFY(ShowAndActivate(*form));
    TypeAll(Fields(form.get()), fields);
    QVERIFY(!FiguresOf(*form));

    Open(*form, static_cast<Opening>(opening));
    CoilFiguresWindow* figures = FiguresOf(*form);
    QVERIFY(figures);
    QVERIFY(QTest::qWaitForWindowActive(figures, kWindowSystemDeadlineMs));
    QCOMPARE(TextsIn(*figures).mid(0, 4), coil);
    QCOMPARE(TextsIn(*figures).mid(4), (QStringList{"", ""}));
    QWidget* expectedFocus = focus < 0 ? static_cast<QWidget*>(figures->Button1) : figures->Edits[focus];
    QCOMPARE(QApplication::focusWidget(), expectedFocus);
    QVERIFY(boxes.boxes.empty());

    // Opened again with a frequency typed: the same window, the frequency kept.
    figures->Edits[4]->setText(QStringLiteral("1000"));
    figures->hide();
    QVERIFY(ShowAndActivate(*form));
    Open(*form, static_cast<Opening>(opening));
    QCOMPARE(FiguresOf(*form), figures);
    QVERIFY(figures->isVisible());
    QCOMPARE(figures->Edits[4]->text(), QStringLiteral("1000"));
}

// In the program both coil windows belong to the main window, and the one
// figures window serves both.
void CoilFiguresTest::oneWindowForBothCoilWindows() {
    QWidget owner;
    auto* form5 = new TForm5(&owner);
    auto* form6 = new TForm6(&owner);
    QVERIFY(!FiguresOf(owner));
    QVERIFY(ShowAndActivate(*form5));
    TypeAll(Fields(form5), {"10", "5", "0.5", "1"});
    Open(*form5, Opening::Keys);
    CoilFiguresWindow* figures = FiguresOf(owner);
    QVERIFY(figures);
    QCOMPARE(figures->Edits[3]->text(), QStringLiteral("347.62048"));
    QVERIFY(ShowAndActivate(*form6));
    TypeAll(Fields(form6), {"20", "10", "30"});
    Open(*form6, Opening::Keys);
    QCOMPARE(owner.findChildren<CoilFiguresWindow*>().size(), 1);
    QCOMPARE(TextsIn(*figures).mid(0, 4), (QStringList{"10", "", "0.666666666667", "30"}));
}

// The other three windows keep their menu of one entry, and Ctrl+F does
// nothing there.
void CoilFiguresTest::otherWindowsOfferNoFigures() {
    for (const QString name : {"Form2", "Form3", "Form4"}) {
        const auto form = MakeWindow(name);
        QVERIFY(ShowAndActivate(*form));
        auto* button = Control<ResultButton>(form.get(), QStringLiteral("Button1"));
        const std::unique_ptr<QMenu> menu(button->MakeContextMenu(nullptr));
        QCOMPARE(menu->actions().size(), 1);
        QTest::keyClick(Fields(form.get()).first(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(form->findChildren<CoilFiguresWindow*>().isEmpty());
    }
}

void CoilFiguresTest::refusedFieldTakesTheFocus_data() {
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<int>("refused");
    const QStringList good{"50", "1.44", "5.714285714", "35", "13562", "2.3"};
    auto with = [&](int field, const char* text) {
        QStringList fields = good;
        fields[field] = QString::fromUtf8(text);
        return fields;
    };
    QTest::newRow("winding diameter empty") << with(0, "") << 0;
    QTest::newRow("wire as thick as the winding") << with(1, "50") << 1;
    QTest::newRow("pitch a letter") << with(2, "5x") << 2;
    QTest::newRow("half a turn") << with(3, "0.5") << 3;
    QTest::newRow("frequency zero") << with(4, "0") << 4;
    QTest::newRow("permittivity below one") << with(5, "0.9") << 5;
}

// The box says why and the refused field gets the focus, its text selected;
// the figures shown before stay.
void CoilFiguresTest::refusedFieldTakesTheFocus() {
    QFETCH(QStringList, fields);
    QFETCH(int, refused);
    BoxRecorder boxes;
    CoilFiguresWindow figures;
    figures.show();
    QVERIFY(QTest::qWaitForWindowActive(&figures, kWindowSystemDeadlineMs));
    figures.Memo1->setPlainText(QStringLiteral("figures shown before"));
    for (int i = 0; i < CoilFiguresWindow::kFieldCount; ++i) figures.Edits[i]->setText(fields[i]);
    QTest::mouseClick(figures.Button1, Qt::LeftButton);
    QCOMPARE(boxes.boxes.size(), size_t{1});
    QCOMPARE(boxes.boxes[0].kind, BoxKind::Message);
    QVERIFY2(boxes.boxes[0].text.contains(
                 QtText(CoilFiguresFieldLabel(static_cast<CoilFiguresField>(refused), WindowLanguage()))),
             qPrintable(boxes.boxes[0].text));
    QCOMPARE(QApplication::focusWidget(), figures.Edits[refused]);
    QCOMPARE(figures.Edits[refused]->selectedText(), fields[refused]);
    QCOMPARE(figures.Memo1->toPlainText(), QStringLiteral("figures shown before"));

    // Enter in a field calculates too.
    QTest::keyClick(figures.Edits[refused], Qt::Key_Return);
    QCOMPARE(boxes.boxes.size(), size_t{2});
}

void CoilFiguresTest::figuresOfTheWorkedExample_data() {
    QTest::addColumn<QString>("language");
    for (const Language* language : LanguagesUnderTest())
        QTest::addRow("%s", language->code.data()) << CodeOf(*language);
}

// Form6's coil (ℓ = 200 mm, D = 50 mm, 35 turns) with d = 1.44 mm typed and
// 13.562 MHz: the program's inductance is the one Form6 shows, and the
// figures hold what no one here worked out: Nagaoka's coefficient with
// Rosa's corrections, 14.187 µH, and annealed copper's skin depth at that
// frequency, 17.94 µm, to 4 digits.
void CoilFiguresTest::figuresOfTheWorkedExample() {
    QFETCH(QString, language);
    SetWindowLanguage(*FindLanguage(language.toStdString()));
    BoxRecorder boxes;
    TForm6 form;
    QVERIFY(ShowAndActivate(form));
    TypeAll(Fields(&form), {"200", "50", "35"});
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    const QString inductance =
        QRegularExpression(QStringLiteral("[0-9]+\\.[0-9]{5}")).match(form.Button1->text()).captured();
    QCOMPARE(inductance, QStringLiteral("13.79505"));
    Open(form, Opening::Keys);
    CoilFiguresWindow* figures = FiguresOf(form);
    QVERIFY(figures);
    QTest::keyClicks(figures->Edits[1], QStringLiteral("1.44"));
    figures->Edits[4]->setText(QStringLiteral("13562"));
    QTest::keyClick(figures->Edits[1], Qt::Key_Return);
    const QString shown = figures->Memo1->toPlainText();
    QVERIFY(boxes.boxes.empty());
    QVERIFY2(shown.count(QLatin1Char('\n')) >= 8, qPrintable(shown));
    for (const QString& digits : {inductance, QStringLiteral("14.19"), QStringLiteral("17.94")})
        QVERIFY2(shown.contains(digits), qPrintable(digits + QStringLiteral(" not in:\n") + shown));
    SetWindowLanguage(DefaultLanguage());
}

// The figures can be selected from the keyboard and copied, and typing
// into them changes nothing.
void CoilFiguresTest::figuresCanBeCopied() {
    CoilFiguresWindow figures;
    figures.show();
    QVERIFY(QTest::qWaitForWindowActive(&figures, kWindowSystemDeadlineMs));
    const QString shown = QStringLiteral("Winding length: 200.0 mm\nWire length: 5499 mm");
    figures.Memo1->setPlainText(shown);
    figures.Memo1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(figures.Memo1, Qt::Key_A, Qt::ControlModifier);
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(figures.Memo1, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), shown);
    QTest::keyClicks(figures.Memo1, QStringLiteral("xyz"));
    QTest::keyClick(figures.Memo1, Qt::Key_Delete);
    QCOMPARE(figures.Memo1->toPlainText(), shown);
}

// Each field is named by its prompt and described by its unit, the figures
// have a name of their own, and the window is announced as a window.
void CoilFiguresTest::screenReadersNameEverything() {
    DescribeWindowsToScreenReaders();
    for (const Language* language : LanguagesUnderTest()) {
        SetWindowLanguage(*language);
        CoilFiguresWindow figures;
        for (int i = 0; i < CoilFiguresWindow::kFieldCount; ++i) {
            QVERIFY(!figures.Prompts[i]->text().isEmpty());
            QCOMPARE(figures.Edits[i]->accessibleName(), figures.Prompts[i]->text());
            QCOMPARE(figures.Edits[i]->accessibleDescription(), figures.Units[i]->text());
            QCOMPARE(figures.Prompts[i]->buddy(), figures.Edits[i]);
        }
        QCOMPARE(figures.Memo1->accessibleName(), QtText(WindowText(TextKey::figuresWindow_figures)));
        QAccessibleInterface* described = QAccessible::queryAccessibleInterface(&figures);
        QVERIFY(described);
        QCOMPARE(described->role(), QAccessible::Window);
        QCOMPARE(described->text(QAccessible::Name), QtText(WindowText(TextKey::figuresWindow_caption)));
    }
    SetWindowLanguage(DefaultLanguage());
}

QTEST_MAIN(CoilFiguresTest)
#include "tst_coil_figures.moc"
