// The module quadrivo-program.so: everything of the program but its
// start-up, reached through the ProgramModule of shell/program.h.

#include "shell/commandline.h"
#include "shell/mainwindow.h"
#include "shell/program.h"
#include "shell/shell.h"

namespace {

using namespace quadrivo;

class ModuleProgram : public ProgramModule {
public:
    std::optional<int> commandLine(int argc, char **argv, StartOptions *options) override
    {
        return StartFromCommandLine(argc, argv, options);
    }

    void prepare(StartOptions *options) override { PrepareServer(options); }

    void run(std::unique_ptr<MainWindow> main, const StartOptions &options) override
    {
        shown_ = std::make_unique<ShownProgram>(std::move(main), options);
    }

private:
    std::unique_ptr<ShownProgram> shown_;
};

} // namespace

extern "C" __attribute__((visibility("default"))) quadrivo::ProgramModule *quadrivo_program()
{
    return new ModuleProgram;
}
