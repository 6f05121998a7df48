// The yardstick for lccalc's start-up: the smallest Qt Widgets program with
// one window of six labelled buttons, as lccalc's main window has, so that
// both load the fonts and draw text. With LCCALC_REPORT_SHOWN set it reports, like lccalc, the
// moment its window is first exposed: "minimal_qt: shown <ns since epoch>".
#include <chrono>
#include <cstdio>

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

namespace {

class ShownReporter : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            std::fprintf(stderr, "minimal_qt: shown %lld\n",
                         static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
            std::fflush(stderr);
            watched->removeEventFilter(this);
        }
        return false;
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("minimal"));
    window.resize(370, 313);
    auto* layout = new QVBoxLayout(&window);
    for (const char* label : {"Inductance", "Capacitance", "Frequency", "Turns", "Inductance", "Exit"}) {
        layout->addWidget(new QPushButton(QString::fromLatin1(label), &window));
    }
    ShownReporter reporter;
    window.winId();
    if (qEnvironmentVariableIsSet("LCCALC_REPORT_SHOWN")) window.windowHandle()->installEventFilter(&reporter);
    window.show();
    return QApplication::exec();
}
