// The exit status of every tavorin-cli command, as the README documents it for scripts.
#pragma once

enum class ExitStatus : int {
    kDone = 0,
    kFailed = 1,  // a file, a playlist entry or the run failed
    kUsage = 2,  // unknown command or option, a value outside its range
};
