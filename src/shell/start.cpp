#include "shell/start.h"

#include "core/modulefile.h"
#include "shell/appinfo.h"
#include "shell/mainwindow.h"
#include "shell/qttexts.h"
#include "widgets/accessibility.h"
#include "widgets/errorbox.h"
#include "widgets/fonts.h"
#include "widgets/windowsetup.h"

#include <QApplication>
#include <QByteArray>
#include <QFileInfo>
#include <QMenu>

#include <dlfcn.h>

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace quadrivo {

namespace {

// Loads the program module and makes its ProgramModule, on the calling thread or
// on a thread of its own; the module stays loaded for the run.
class ProgramLoader {
public:
    ~ProgramLoader() { finish(); }

    // On this thread; false, with fault() saying why, when it cannot.
    bool load()
    {
        if (program_)
            return true;
        const std::string file = ModuleFile("quadrivo-program");
        void *module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            fault_ = dlerror();
            return false;
        }
        auto *entry = reinterpret_cast<ProgramModule *(*)()>(dlsym(module, ProgramEntry));
        if (!entry) {
            fault_ = file + ": " + ProgramEntry + " is missing";
            return false;
        }
        program_.reset(entry());
        return true;
    }

    // On a thread of its own: the module, unless it is loaded, then its
    // preparation of *options. `done` is posted to `context`'s thread.
    void loadInBackground(StartOptions *options, QObject *context, std::function<void()> done)
    {
        thread_ = std::thread([this, options, context, done = std::move(done)] {
            if (load())
                program_->prepare(options);
            QMetaObject::invokeMethod(context, done, Qt::QueuedConnection);
        });
    }

    // Waits for a load on the thread to end.
    void wait()
    {
        if (thread_.joinable())
            thread_.join();
    }

    // The program, destroyed before the application object: waits first.
    void finish()
    {
        wait();
        program_.reset();
    }

    ProgramModule *program() const { return program_.get(); }
    const std::string &fault() const { return fault_; }

private:
    std::thread thread_;
    std::unique_ptr<ProgramModule> program_;
    std::string fault_;
};

} // namespace

void SetScaleFactor(int factor)
{
    // Read when the application object is created.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(factor));
}

std::optional<StartOptions> PlainRun(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet("QUADRIVO_SERVER"))
        return std::nullopt;
    StartOptions options;
    options.serverFromSettings = true;
    int scale = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--no-record" && options.record) {
            options.record = false;
            continue;
        }
        std::string_view factor;
        if (argument == "--scale" && i + 1 < argc)
            factor = argv[++i];
        else if (argument.starts_with("--scale="))
            factor = argument.substr(8);
        else
            return std::nullopt;
        if (scale != 0 || factor.size() != 1 || factor[0] < '1' || factor[0] > '0' + MaxScale)
            return std::nullopt;
        scale = factor[0] - '0';
    }
    if (scale != 0)
        SetScaleFactor(scale);
    return options;
}

int Start(int argc, char **argv, const std::function<void(QWidget *)> &onShown)
{
    ProgramLoader loader;
    std::optional<StartOptions> options = PlainRun(argc, argv);
    if (!options) {
        if (!loader.load()) {
            const QString program = QFileInfo(QString::fromLocal8Bit(argc > 0 ? argv[0] : "quadrivo")).fileName();
            std::fprintf(stderr, "%s: the program's module cannot be loaded: %s\n", program.toLocal8Bit().constData(),
                         loader.fault().c_str());
            return 1;
        }
        options.emplace();
        if (const auto status = loader.program()->commandLine(argc, argv, &*options))
            return *status;
    }

    QApplication app(argc, argv);
    InstallFontSubstitutes();
    SetApplicationInfo();
    InstallQtTranslation();
    InstallAccessibleRoles();
    auto main = std::make_unique<MainWindow>();
    MainWindow *window = main.get();

    bool loading = false, handedOver = false;
    const auto handOver = [&] {
        if (handedOver)
            return;
        if (!loading && loader.load())
            loader.program()->prepare(&*options);
        loading = true;
        loader.wait();
        handedOver = true;
        if (loader.program())
            loader.program()->run(std::move(main), *options);
        else
            ReportError(window, QStringLiteral("Quadrivo ist unvollständig installiert: %1. Ohne diesen Teil öffnet "
                                               "das Menü keine Übung.")
                                    .arg(QString::fromStdString(loader.fault())));
    };
    atFirstEvent(window, QEvent::Paint, window, [&] {
        if (!loading) {
            loading = true;
            loader.loadInBackground(&*options, window, handOver);
        }
    });
    // A menu opened before the program is there waits for it.
    for (QMenu *menu : window->findChildren<QMenu *>())
        QObject::connect(menu, &QMenu::aboutToShow, window, handOver);

    window->showMaximized();
    if (onShown)
        onShown(window);
    const int status = app.exec();
    // The program's windows go before the application object; so does the
    // main window, whoever holds it.
    loader.finish();
    main.reset();
    return status;
}

} // namespace quadrivo
