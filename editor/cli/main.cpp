// lumisk-cli starts without Qt. A plain PNG converted to a new file it does by itself; the icon
// count is in a module on QtCore alone, every other command in a module with the GUI libraries
// (images, fonts). Modules sit beside the program in the build tree and in the library folder
// once installed.

#include "editor/cli/quick_convert.h"

#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <string>
#include <unistd.h>

namespace {

constexpr int ExitRefused = 1;
constexpr int NotACount = -1; // the count module's answer for a command line it leaves

std::string programFolder() {
    char path[4096];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return ".";
    const std::string program(path, size_t(n));
    const size_t slash = program.rfind('/');
    return slash == std::string::npos ? "." : program.substr(0, slash);
}

using Entry = int (*)(int, char**);

// The module's entry point, or nothing after saying on standard error why not. Its calls are
// bound when first made: binding all of them (and Qt's) at load costs a count more than a tenth
// of its time, and the modules come from the same build as the program.
Entry loadModule(const char* module, const char* entryName) {
    const std::string folder = programFolder();
    void* handle = nullptr;
    std::string tried;
    for (const std::string& place : {folder, folder + "/" + LUMISK_CLI_MODULE_FROM_BIN}) {
        const std::string path = place + "/" + module;
        handle = ::dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
        if (handle) break;
        tried += "\n  " + std::string(::dlerror());
    }
    if (!handle) {
        std::fprintf(stderr, "lumisk-cli: cannot load its commands:%s\n", tried.c_str());
        return nullptr;
    }
    const auto entry = reinterpret_cast<Entry>(::dlsym(handle, entryName));
    if (!entry) std::fprintf(stderr, "lumisk-cli: %s has no commands\n", module);
    return entry;
}

bool looksLikeCount(int argc, char** argv) {
    return argc >= 4 && std::strcmp(argv[1], "extract") == 0 &&
           std::strcmp(argv[2], "--count") == 0;
}

} // namespace

int main(int argc, char** argv) {
    if (lumisk::cli::QuickConvert(argc, argv) == lumisk::cli::QuickOutcome::Converted) return 0;
    if (looksLikeCount(argc, argv)) {
        const Entry count = loadModule("lumisk-cli-count.so", "lumisk_cli_count_main");
        if (!count) return ExitRefused;
        const int status = count(argc, argv);
        if (status != NotACount) return status;
    }
    const Entry commands = loadModule("lumisk-cli-commands.so", "lumisk_cli_main");
    return commands ? commands(argc, argv) : ExitRefused;
}
