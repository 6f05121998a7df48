// The program started in English (--lang en) shows no Russian word: every
// caption, label, button, hint, memo line, spoken name and description of
// the six windows, the invalid-input box (caption, text, button) and the
// fault box come from the English table. A text left out of the tables
// would show up here in the program's own Russian.
#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QMessageBox>
#include <QTextEdit>
#include <QtTest>

#include "core/arithmetic/arithmetic_fault.h"
#include "ui/Unit1.h"
#include "window_test_support.h"

using namespace lccalc;
using namespace lccalc::testing;

namespace {

bool HasCyrillic(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x400 && c.unicode() <= 0x52f; });
}

// Every text a user or a screen reader meets on the widget and below it.
QStringList TextsOf(QWidget* top) {
    QStringList texts{top->windowTitle(), top->windowIconText()};
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    widgets.prepend(top);
    for (QWidget* widget : widgets) {
        texts << widget->toolTip();
        if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget))
            texts << face->text(QAccessible::Name) << face->text(QAccessible::Description);
        if (auto* label = qobject_cast<QLabel*>(widget)) texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts << button->text();
        if (auto* edit = qobject_cast<QTextEdit*>(widget)) texts << edit->toPlainText();
    }
    texts.removeAll(QString());
    return texts;
}

QString Russian(const QStringList& texts) {
    QStringList found;
    for (const QString& text : texts)
        if (HasCyrillic(text)) found << text;
    return found.join(QLatin1String(" | "));
}

QString English(const char* key) { return QtText(Text(*FindLanguage("en"), key)); }

}  // namespace

class EnglishTextsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { SetWindowLanguage(DefaultLanguage()); }
    void findsRussian();
    void mainWindow();
    void calculationWindows_data();
    void calculationWindows();
    void boxes();
};

void EnglishTextsTest::initTestCase() {
    QuietPlatformWarnings();
    SetWindowLanguage(*FindLanguage("en"));
}

// The check itself finds the Russian windows' words.
void EnglishTextsTest::findsRussian() {
    SetWindowLanguage(DefaultLanguage());
    TForm2 russian;
    SetWindowLanguage(*FindLanguage("en"));
    QVERIFY(!Russian(TextsOf(&russian)).isEmpty());
    QVERIFY(Russian({QStringLiteral("Inductance"), QStringLiteral("µH")}).isEmpty());
}

void EnglishTextsTest::mainWindow() {
    TForm1 form;
    const QStringList texts = TextsOf(&form);
    QVERIFY2(Russian(texts).isEmpty(), qPrintable(Russian(texts)));
    QCOMPARE(form.windowTitle(), English("main.title"));
    QCOMPARE(form.windowIconText(), English("program.title"));
    QVERIFY(texts.contains(English("main.button.exit")));
    QVERIFY(texts.contains(English("main.hint.picture")));
}

void EnglishTextsTest::calculationWindows_data() {
    QTest::addColumn<QString>("window");
    for (const QString& window : WindowNames()) QTest::newRow(qPrintable(window)) << window;
}

// As built, then with a result on the button.
void EnglishTextsTest::calculationWindows() {
    QFETCH(QString, window);
    const auto form = MakeWindow(window);
    QVERIFY(ShowAndActivate(*form));
    QStringList texts = TextsOf(form.get());
    QVERIFY2(Russian(texts).isEmpty(), qPrintable(Russian(texts)));
    QCOMPARE(form->windowTitle(), QtText(WindowTextsOf(window.toStdString()).caption));

    BoxRecorder boxes;
    for (FieldEdit* field : Fields(form.get())) TypeInto(field, QStringLiteral("7"));
    QTest::mouseClick(Control<QPushButton>(form.get(), QStringLiteral("Button1")), Qt::LeftButton);
    QVERIFY(boxes.boxes.empty());
    texts = TextsOf(form.get());
    QVERIFY2(Russian(texts).isEmpty(), qPrintable(Russian(texts)));
}

// The real boxes: the invalid-input box from a window, and the fault box.
void EnglishTextsTest::boxes() {
    const auto form = MakeWindow(QStringLiteral("Form2"));
    QVERIFY(ShowAndActivate(*form));
    TypeInto(Fields(form.get()).value(0), QStringLiteral("abc"));

    QStringList seen;
    const auto dismiss = [&seen](QMessageBox* box) {
        seen << TextsOf(box);
        QTest::mouseClick(box->buttons().value(0), Qt::LeftButton);
    };
    {
        ModalBoxWatcher watcher(dismiss);
        QTest::mouseClick(Control<QPushButton>(form.get(), QStringLiteral("Button1")), Qt::LeftButton);
        QCOMPARE(watcher.boxesSeen, 1);
        QCOMPARE(watcher.seen.title, English("program.title"));
        QCOMPARE(watcher.seen.text, English("answer.invalid"));
        QCOMPARE(watcher.seen.buttons, QStringList{English("box.ok")});
    }
    {
        ModalBoxWatcher watcher(dismiss);
        ShowFaultBox(ArithmeticFault(FaultKind::Overflow));
        QCOMPARE(watcher.boxesSeen, 1);
        QCOMPARE(watcher.seen.title, English("program.title"));
    }
    QVERIFY2(Russian(seen).isEmpty(), qPrintable(Russian(seen)));
}

QTEST_MAIN(EnglishTextsTest)
#include "tst_english_texts.moc"
