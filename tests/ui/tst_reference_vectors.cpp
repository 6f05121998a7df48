// The calculation windows give the exact model's answers: for each
// calculator, a handful of the reference vectors (tests/vectors, the model's
// expected texts) typed into its window, in Russian and in English. A
// result is the button's new caption (in Russian the expected text itself,
// in English the same digits); an invalid field brings the invalid-input
// box, an arithmetic fault the fault box. Built for Windows too, where it
// runs under Wine with the faces that build carries.
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include "window_test_support.h"

using namespace lccalc;
using namespace lccalc::testing;

namespace {

// How many vectors of each kind a calculator gets.
constexpr int kResultsEach = 4;

// The windows in the main window's order and their calculators.
const QStringList kVectorForms{"Form2", "Form3", "Form4", "Form5", "Form6"};
const QStringList kVectorCalculators{"inductance", "capacitance", "frequency", "coil-turns", "coil-inductance"};

QStringList Lines(const QString& resource) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(resource));
    // Blank lines are vectors too (their answer is a line of its own).
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

QString Number(const QString& text) {
    const auto match = QRegularExpression(QStringLiteral("-?[0-9]+\\.[0-9]+")).match(text);
    return match.hasMatch() ? match.captured() : QString();
}

bool HasCyrillic(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x400 && c.unicode() <= 0x52f; });
}

}  // namespace

class ReferenceVectorsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QuietPlatformWarnings(); }
    void cleanupTestCase() { SetWindowLanguage(DefaultLanguage()); }
    void windowGivesTheModelsAnswer_data();
    void windowGivesTheModelsAnswer();
};

void ReferenceVectorsTest::windowGivesTheModelsAnswer_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("kind");  // result, invalid or fault
    QTest::addColumn<QString>("expected");

    const QStringList inputs = Lines(QStringLiteral(":/vectors/reference_vectors.tsv"));
    const QStringList answers = Lines(QStringLiteral(":/vectors/reference_vectors.expected"));
    QCOMPARE(inputs.size(), answers.size());
    for (const char* language : {"ru", "en"}) {
        for (qsizetype c = 0; c < kVectorCalculators.size(); ++c) {
            int results = 0;
            bool invalid = false, fault = false;
            for (qsizetype i = 0; i < inputs.size(); ++i) {
                QStringList fields = inputs[i].split(QLatin1Char('\t'));
                if (fields.takeFirst() != kVectorCalculators[c]) continue;
                const QString kind = answers[i].section(QLatin1Char('\t'), 0, 0);
                const QString text = answers[i].section(QLatin1Char('\t'), 1);
                bool& done = kind == QLatin1String("invalid") ? invalid : fault;
                if (kind == QLatin1String("result") ? results++ >= kResultsEach : std::exchange(done, true)) continue;
                QTest::addRow("%s %s line %lld", language, qPrintable(kVectorCalculators[c]),
                              static_cast<long long>(i + 1))
                    << QString::fromLatin1(language) << kVectorForms[c] << fields << kind << text;
            }
        }
    }
}

void ReferenceVectorsTest::windowGivesTheModelsAnswer() {
    QFETCH(QString, language);
    QFETCH(QString, form);
    QFETCH(QStringList, fields);
    QFETCH(QString, kind);
    QFETCH(QString, expected);

    SetWindowLanguage(*FindLanguage(language.toStdString()));
    BoxRecorder recorder;
    const auto window = MakeWindow(form);
    QVERIFY(ShowAndActivate(*window));
    const QList<FieldEdit*> edits = Fields(window.get());
    QCOMPARE(edits.size(), fields.size());
    for (qsizetype i = 0; i < edits.size(); ++i) TypeInto(edits[i], fields[i]);
    auto* button = Control<QPushButton>(window.get(), QStringLiteral("Button1"));
    QTest::mouseClick(button, Qt::LeftButton);

    if (kind == QLatin1String("result")) {
        QVERIFY2(recorder.boxes.empty(), qPrintable(recorder.boxes.empty() ? QString() : recorder.boxes[0].text));
        if (language == QLatin1String("ru"))
            QCOMPARE(button->text(), expected);
        else {
            QCOMPARE(Number(button->text()), Number(expected));
            QVERIFY2(!HasCyrillic(button->text()), qPrintable(button->text()));
        }
        return;
    }
    QCOMPARE(recorder.boxes.size(), size_t{1});
    QCOMPARE(recorder.boxes[0].kind, kind == QLatin1String("fault") ? BoxKind::Fault : BoxKind::Message);
    if (kind == QLatin1String("invalid")) QCOMPARE(recorder.boxes[0].text, InvalidInputBoxText());
}

QTEST_MAIN(ReferenceVectorsTest)
#include "tst_reference_vectors.moc"
