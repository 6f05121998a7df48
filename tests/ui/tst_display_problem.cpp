// The check before Qt starts, on X11 (run by tests/desktop/with_x11_desktop.sh, whose
// display is the live one here): it must look for the display that Qt will
// open, which -display or --display names in place of DISPLAY, and the
// program started with only -display must come up.
#include <vector>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include "languages/language_option.h"
#include "languages/user_language.h"
#include "ui/program.h"
#include "ui/qt_text.h"
#include "ui/window_texts.h"

using namespace lccalc;

namespace {

// How long the program may take to say that its window is shown: as slow as
// the X server and the window manager are, the deadline of every other wait
// for the window system.
constexpr int kShownDeadlineMs = 60000;

// argv for DisplayProblem: the program's name, then the arguments.
class Arguments {
public:
    explicit Arguments(const QStringList& arguments) {
        texts_.push_back("lccalc");
        for (const QString& a : arguments) texts_.push_back(a.toLocal8Bit());
        for (QByteArray& t : texts_) pointers_.push_back(t.data());
        pointers_.push_back(nullptr);
    }
    int argc() const { return static_cast<int>(pointers_.size()) - 1; }
    char** argv() { return pointers_.data(); }

private:
    std::vector<QByteArray> texts_;
    std::vector<char*> pointers_;
};

}  // namespace

class DisplayProblemTest : public QObject {
    Q_OBJECT

    QByteArray liveDisplay_;
    QString deadDisplay_;  // one that no server answers on

    // Only the display's own settings: no platform chosen, no Wayland.
    void setDisplayVariable(const QString& display) {
        qunsetenv("QT_QPA_PLATFORM");
        qunsetenv("WAYLAND_DISPLAY");
        if (display.isEmpty())
            qunsetenv("DISPLAY");
        else
            qputenv("DISPLAY", display.toLocal8Bit());
    }

    // LIVE and DEAD stand for the two displays.
    QString expand(QString text) const {
        return text.replace(QStringLiteral("LIVE"), QString::fromLocal8Bit(liveDisplay_))
            .replace(QStringLiteral("DEAD"), deadDisplay_);
    }

private slots:
    void initTestCase() {
        // The problems are told in the windows' language: English here.
        SetWindowLanguage(FallbackLanguage());
        liveDisplay_ = qgetenv("DISPLAY");
        QVERIFY2(!liveDisplay_.isEmpty(), "run by tests/desktop/with_x11_desktop.sh, which sets DISPLAY");
        for (int number = 5999; number < 6999 && deadDisplay_.isEmpty(); ++number) {
            if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)) &&
                !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
                deadDisplay_ = QStringLiteral(":%1").arg(number);
        }
        QVERIFY(!deadDisplay_.isEmpty());
    }

    void cleanup() { qputenv("DISPLAY", liveDisplay_); }

    void probe_data() {
        QTest::addColumn<QString>("displayVariable");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("problem");
        const QString notSet = QStringLiteral("no graphical display found (DISPLAY is not set)");
        const QString cannotOpenDead = QStringLiteral("cannot open the graphical display DEAD");
        QTest::newRow("no display at all") << "" << QStringList{} << notSet;
        QTest::newRow("DISPLAY alone") << "LIVE" << QStringList{} << "";
        QTest::newRow("DISPLAY that nothing answers") << "DEAD" << QStringList{} << cannotOpenDead;
        QTest::newRow("-display without DISPLAY") << "" << QStringList{"-display", "LIVE"} << "";
        QTest::newRow("--display without DISPLAY") << "" << QStringList{"--display", "LIVE"} << "";
        QTest::newRow("-display over DISPLAY") << "LIVE" << QStringList{"-display", "DEAD"} << cannotOpenDead;
        QTest::newRow("the last -display") << "" << QStringList{"-display", "DEAD", "-display", "LIVE"} << "";
        QTest::newRow("-display without a name") << "" << QStringList{"-display"} << notSet;
        QTest::newRow("--platform chooses instead") << "" << QStringList{"--platform", "offscreen"} << "";
    }

    void probe() {
        QFETCH(QString, displayVariable);
        QFETCH(QStringList, arguments);
        QFETCH(QString, problem);
        setDisplayVariable(expand(displayVariable));
        QStringList expanded;
        for (const QString& a : arguments) expanded << expand(a);
        Arguments args(expanded);
        QCOMPARE(DisplayProblem(args.argc(), args.argv()), expand(problem));
    }

    void programComesUpOnTheDisplayNamed_data() {
        QTest::addColumn<QStringList>("arguments");  // LIVE for the display
        QTest::addColumn<QByteArray>("said");        // on standard error before the window shows
        QTest::newRow("-display alone") << QStringList{"-display", "LIVE"} << QByteArray();
        QTest::newRow("in English") << QStringList{"--lang", "en", "-display", "LIVE"} << QByteArray();
        // The problem in the user's words (the program and this test see the
        // same settings), then where it goes on.
        const auto said = [](LanguageProblem problem, const char* code) {
            const LanguageOption option{nullptr, problem, code, {}};
            return QByteArray("lccalc: ") + QByteArray::fromStdString(LanguageProblemText(option, UserLanguage()));
        };
        QTest::newRow("an unknown language")
            << QStringList{"-display", "LIVE", "--lang=xx"} << said(LanguageProblem::UnknownCode, "xx");
        QTest::newRow("no language after --lang")
            << QStringList{"--lang", "-display", "LIVE"} << said(LanguageProblem::MissingCode, "");
        QTest::newRow("twice") << QStringList{"--lang=en", "-display", "LIVE", "--lang", "de"}
                               << said(LanguageProblem::Twice, "");
    }

    // The whole program, as a user on a desktop without DISPLAY starts it,
    // with the language asked for or not: it comes up, after a word on an
    // unknown language.
    void programComesUpOnTheDisplayNamed() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, said);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(variable));
        environment.insert(QStringLiteral("LCCALC_REPORT_SHOWN"), QStringLiteral("1"));
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::SeparateChannels);
        QStringList expanded;
        for (const QString& a : arguments) expanded << expand(a);
        program.start(QStringLiteral(LCCALC_PROGRAM), expanded);
        QVERIFY(program.waitForStarted());
        QByteArray errors;
        QElapsedTimer timer;
        timer.start();
        while (!errors.contains("lccalc: shown") && program.state() == QProcess::Running &&
               timer.elapsed() < kShownDeadlineMs) {
            program.waitForReadyRead(200);
            errors += program.readAllStandardError();
        }
        errors += program.readAllStandardError();
        program.kill();
        program.waitForFinished();
        QVERIFY2(errors.contains("lccalc: shown"),
                 qPrintable("waited for the program to say that it is shown; it said: " + QString::fromUtf8(errors)));
        if (said.isEmpty())
            QVERIFY2(!errors.contains("--lang"), errors.constData());
        else
            QVERIFY2(errors.startsWith(said), errors.constData());
    }
};

QTEST_GUILESS_MAIN(DisplayProblemTest)
#include "tst_display_problem.moc"
