// SIGINT and SIGTERM as bytes in a pipe: the handler only writes, the message loop reacts.
#pragma once

#include <csignal>

namespace ce {

class SignalPipe {
public:
    ~SignalPipe() { Remove(); }

    // Catches SIGINT and SIGTERM until Remove, which restores the earlier handlers. One pipe at a
    // time in the process.
    bool Install();
    void Remove();

    // Readable while a signal is waiting to be taken; -1 when not installed.
    int ReadDescriptor() const { return descriptors_[0]; }
    // Empties the pipe; true when a signal had come.
    bool Take();

private:
    int descriptors_[2] = {-1, -1};
    struct sigaction previousInterrupt_ {};
    struct sigaction previousTerminate_ {};
};

}  // namespace ce
