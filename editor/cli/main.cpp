// lumisk-cli: counting icons needs only the resource reader and QtCore, so the program starts
// without the GUI libraries and answers "extract --count" by itself; every other command is in
// the commands module, loaded when asked for (beside the program in the build tree, in the
// library folder once installed).

#include "editor/cli/cli.h"
#include "editor/cli/count_command.h"

#include <QCoreApplication>
#include <cstdio>
#include <dlfcn.h>
#include <string>
#include <unistd.h>

namespace {

constexpr const char* ModuleName = "lumisk-cli-commands.so";

std::string programFolder() {
    char path[4096];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return ".";
    const std::string program(path, size_t(n));
    const size_t slash = program.rfind('/');
    return slash == std::string::npos ? "." : program.substr(0, slash);
}

int runCommandsModule(int argc, char** argv) {
    const std::string folder = programFolder();
    void* module = nullptr;
    std::string tried;
    for (const std::string& place : {folder, folder + "/" + LUMISK_CLI_MODULE_FROM_BIN}) {
        const std::string path = place + "/" + ModuleName;
        module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module) break;
        tried += "\n  " + std::string(::dlerror());
    }
    if (!module) {
        std::fprintf(stderr, "lumisk-cli: cannot load its commands:%s\n", tried.c_str());
        return lumisk::cli::ExitRefused;
    }
    using Entry = int (*)(int, char**);
    const auto entry = reinterpret_cast<Entry>(::dlsym(module, "lumisk_cli_main"));
    if (!entry) {
        std::fprintf(stderr, "lumisk-cli: %s has no commands\n", ModuleName);
        return lumisk::cli::ExitRefused;
    }
    return entry(argc, argv);
}

} // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (!lumisk::cli::CountsIconsOnly(arguments)) return runCommandsModule(argc, argv);
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int status = lumisk::cli::CountIcons(arguments.mid(2), out, err);
    out.flush();
    err.flush();
    return status;
}
