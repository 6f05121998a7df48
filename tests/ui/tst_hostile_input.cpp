// Whatever a user types or pastes, a click ends in a result, the message box
// or the fault display, and the window goes on working. The time of each
// click is printed, not judged.
#include <QClipboard>
#include <QElapsedTimer>
#include <QPushButton>
#include <QtTest>

#include "window_test_support.h"

using namespace lccalc;
using namespace lccalc::testing;

namespace {

enum class Expect { Result, Invalid, Overflow };

}  // namespace

class HostileInputTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QuietPlatformWarnings(); }

    void clickWithHostileText_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("goodFields");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<int>("expect");

        const int megabytes = 4 * 1024 * 1024;
        const QString nonBmp = QString::fromUcs4(U"\U0001D7CF\U0001F4A1");  // math digit one, a light bulb
        const struct {
            const char* name;
            QString text;
            bool pasted;
            Expect expect;
        } texts[] = {
            {"4 MB of letters", QString(megabytes, QLatin1Char('x')), false, Expect::Invalid},
            {"4 MB of digits", QString(megabytes, QLatin1Char('9')), false, Expect::Overflow},
            {"4 MB of blanks before a number", QString(megabytes, QLatin1Char(' ')) + QStringLiteral("7"), false,
             Expect::Result},
            {"control characters", QStringLiteral("1\x01\x1b[2J\x7f"), false, Expect::Invalid},
            {"a NUL after the number", QStringLiteral("5") + QChar(0), false, Expect::Invalid},
            {"right-to-left digits", QString::fromUtf8("\u0661\u0662\u200f"), false, Expect::Invalid},
            {"non-BMP characters", nonBmp, false, Expect::Invalid},
            {"pasted lines", QStringLiteral("12\n34\r\n56"), true, Expect::Invalid},
        };
        // Texts that give a result in each window, field by field.
        const std::pair<QString, QStringList> windows[] = {
            {"Form2", {"1000", "100"}},     {"Form3", {"1000", "253.30296"}},
            {"Form4", {"1", "1"}},          {"Form5", {"10", "10", "0.5", "0.5"}},
            {"Form6", {"56", "100", "10"}},
        };
        for (const auto& [window, goodFields] : windows) {
            for (const auto& t : texts) {
                QTest::newRow(qPrintable(window + ": " + t.name))
                    << window << goodFields << t.text << t.pasted << static_cast<int>(t.expect);
            }
        }
    }

    // The hostile text goes into field 1, the other fields hold good texts,
    // so the outcome is the hostile text's alone.
    void clickWithHostileText() {
        QFETCH(QString, window);
        QFETCH(QStringList, goodFields);
        QFETCH(QString, text);
        QFETCH(bool, pasted);
        QFETCH(int, expect);

        auto form = MakeWindow(window);
        QVERIFY(ShowAndActivate(*form));
        const QList<FieldEdit*> fields = Fields(form.get());
        QCOMPARE(fields.size(), goodFields.size());
        for (qsizetype i = 0; i < fields.size(); ++i) fields[i]->setText(goodFields[i]);
        auto* button = Control<QPushButton>(form.get(), QStringLiteral("Button1"));
        const QString captionBefore = button->text();

        if (pasted) {
            QApplication::clipboard()->setText(text);
            fields[0]->setFocus();
            fields[0]->selectAll();
            fields[0]->paste();
        } else {
            fields[0]->setText(text);
        }
        const QString fieldText = fields[0]->text();

        BoxRecorder boxes;
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(button, Qt::LeftButton);
        qInfo("%s: %lld ms for a field of %lld characters", QTest::currentDataTag(),
              static_cast<long long>(clock.elapsed()), static_cast<long long>(fieldText.size()));

        switch (static_cast<Expect>(expect)) {
        case Expect::Result:
            QVERIFY(boxes.boxes.empty());
            QVERIFY(button->text() != captionBefore);
            break;
        case Expect::Invalid:
            QCOMPARE(boxes.boxes.size(), size_t{1});
            QCOMPARE(boxes.boxes[0].kind, BoxKind::Message);
            QCOMPARE(boxes.boxes[0].text, InvalidInputBoxText());
            QCOMPARE(button->text(), captionBefore);
            break;
        case Expect::Overflow:
            QCOMPARE(boxes.boxes.size(), size_t{1});
            QCOMPARE(boxes.boxes[0].kind, BoxKind::Fault);
            QCOMPARE(boxes.boxes[0].text, QStringLiteral("Floating point overflow."));
            QCOMPARE(button->text(), captionBefore);
            break;
        }
        // The field keeps what was put into it, and the window works on: the
        // good texts give a new result and no box.
        QCOMPARE(fields[0]->text(), fieldText);
        const QString captionAfter = button->text();
        const size_t boxesAfter = boxes.boxes.size();
        fields[0]->setText(goodFields[0]);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(boxes.boxes.size(), boxesAfter);
        QVERIFY(button->text() != captionAfter);
    }
};

QTEST_MAIN(HostileInputTest)
#include "tst_hostile_input.moc"
