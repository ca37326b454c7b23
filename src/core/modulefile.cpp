#include "core/modulefile.h"

#include <climits>
#include <cstdlib>
#include <unistd.h>

namespace quadrivo {

namespace {

// The running program's own file.
std::string ProgramFile()
{
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, std::size_t(length)) : std::string();
}

std::string FolderOf(const std::string &file)
{
    const std::size_t slash = file.rfind('/');
    return slash == std::string::npos ? std::string(".") : file.substr(0, slash);
}

} // namespace

std::string ModuleFile(std::string_view name)
{
    const std::string program = ProgramFile();
    // The build folder as the system names it, links resolved like the
    // program's own path.
    char real[PATH_MAX];
    const std::string build = realpath(QUADRIVO_BUILD_DIR, real) ? real : QUADRIVO_BUILD_DIR;
    const bool inBuild = program.size() > build.size() && program.compare(0, build.size(), build) == 0
                         && program[build.size()] == '/';
    const std::string folder = inBuild ? build : FolderOf(program) + "/" + QUADRIVO_MODULES_FROM_BIN;
    return folder + "/" + std::string(name) + ".so";
}

} // namespace quadrivo
