#pragma once
// Makes writing past `bytes` into any file fail for the life of the guard, as a full disk would:
// the write returns short and SIGXFSZ is ignored. Root ignores permission bits but not this
// limit, so it proves a writer's failure path in every environment.

#include <csignal>
#include <sys/resource.h>

namespace testsupport {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, &previousAction_);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit small = previous_;
        small.rlim_cur = bytes;
        active_ = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        sigaction(SIGXFSZ, &previousAction_, nullptr);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // False when the limit could not be set; a test should then fail rather than pass unproven.
    bool active() const { return active_; }

private:
    rlimit previous_{};
    struct sigaction previousAction_ {};
    bool active_ = false;
};

} // namespace testsupport
