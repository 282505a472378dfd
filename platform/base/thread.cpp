// Threads on pthreads: held start, exit code, finished event, and best-effort priorities.
#include "platform/base/thread.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/base/last_error.h"

namespace ce {

namespace {

// Nice values relative to the thread's start value, indexed by the handheld's priority.
constexpr int kNiceOffsets[] = {-15, -10, -5, 0, 5, 10, 15, 19};
constexpr int kRealTimePriority = 10;
constexpr int kCapabilitySysNice = 23;

bool HasCapabilitySysNice() {
    static const bool has = [] {
        std::FILE* status = std::fopen("/proc/self/status", "re");
        if (status == nullptr) return false;
        char line[256];
        unsigned long long effective = 0;
        while (std::fgets(line, sizeof line, status) != nullptr) {
            if (std::sscanf(line, "CapEff: %llx", &effective) == 1) break;
        }
        std::fclose(status);
        return ((effective >> kCapabilitySysNice) & 1) != 0;
    }();
    return has;
}

// Whether the thread could later go back to niceValue: an unprivileged thread may raise its nice
// value but lower it again only as far as RLIMIT_NICE allows.
bool CanReturnTo(int niceValue) {
    if (HasCapabilitySysNice()) return true;
    rlimit limit;
    if (getrlimit(RLIMIT_NICE, &limit) != 0) return false;
    if (limit.rlim_cur == RLIM_INFINITY) return true;
    return 20 - static_cast<long long>(limit.rlim_cur) <= niceValue;
}

int ClampNice(int value) { return value < -20 ? -20 : value > 19 ? 19 : value; }

}  // namespace

enum class StartState { Held, Run, Cancel };

struct Thread::State {
    pthread_t handle{};
    Routine routine;
    std::mutex mutex;
    std::condition_variable changed;
    StartState start = StartState::Held;
    pid_t tid = 0;  // 0 before the thread runs and once its routine has returned
    bool began = false;  // tid and startNice are known
    int startNice = 0;
    int priority = kPriorityNormal;
    bool realTime = false;
};

struct ThreadStart {
    static void* Run(void* argument);
};

void* ThreadStart::Run(void* argument) {
    Thread& thread = *static_cast<Thread*>(argument);
    Thread::State& state = *thread.state_;
    thread.id_ = CurrentThreadId();
    StartState start;
    {
        std::unique_lock<std::mutex> lock(state.mutex);
        state.tid = gettid();
        errno = 0;
        const int niceValue = getpriority(PRIO_PROCESS, 0);
        state.startNice = errno == 0 ? niceValue : 0;
        state.began = true;
        state.changed.notify_all();
        state.changed.wait(lock, [&state] { return state.start != StartState::Held; });
        start = state.start;
    }
    std::uint32_t exitCode = 0;
    if (start == StartState::Run) exitCode = state.routine();
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        state.tid = 0;
    }
    thread.exitCode_ = exitCode;
    // The owner may destroy the Thread as soon as this is set; only the join still waits for us.
    thread.finished_.Set();
    return nullptr;
}

ThreadId CurrentThreadId() {
    // Asked for on every message call; the system call is made once per thread.
    thread_local const ThreadId id = static_cast<ThreadId>(gettid());
    return id;
}

std::unique_ptr<Thread> Thread::Create(Routine routine, bool suspended) {
    std::unique_ptr<Thread> thread(new Thread());
    auto state = std::make_shared<State>();
    state->routine = std::move(routine);
    thread->state_ = state;
    const int error = pthread_create(&state->handle, nullptr, &ThreadStart::Run, thread.get());
    if (error != 0) {
        thread->state_.reset();
        SetLastError(static_cast<unsigned>(error));
        return nullptr;
    }
    // Wait for the thread's id, so that priorities can be set at once.
    {
        std::unique_lock<std::mutex> lock(state->mutex);
        state->changed.wait(lock, [&state] { return state->began; });
    }
    if (!suspended) thread->Resume();
    return thread;
}

Thread::~Thread() {
    if (!state_) return;
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        if (state_->start == StartState::Held) state_->start = StartState::Cancel;
        state_->changed.notify_all();
    }
    pthread_join(state_->handle, nullptr);
}

void Thread::Resume() {
    std::lock_guard<std::mutex> lock(state_->mutex);
    if (state_->start == StartState::Held) state_->start = StartState::Run;
    state_->changed.notify_all();
}

bool Thread::SetPriority(int priority) {
    std::lock_guard<std::mutex> lock(state_->mutex);
    State& state = *state_;
    state.priority = priority;
    if (state.tid == 0) return false;
    const int level = priority < kPriorityTimeCritical ? kPriorityTimeCritical
                      : priority > kPriorityIdle       ? kPriorityIdle
                                                       : priority;
    if (level == kPriorityTimeCritical && !state.realTime) {
        const int highest = sched_get_priority_max(SCHED_RR);
        sched_param parameter{};
        parameter.sched_priority = kRealTimePriority < highest ? kRealTimePriority : highest;
        if (sched_setscheduler(state.tid, SCHED_RR, &parameter) == 0) state.realTime = true;
    }
    if (level == kPriorityTimeCritical && state.realTime) return true;
    if (state.realTime) {
        sched_param parameter{};
        if (sched_setscheduler(state.tid, SCHED_OTHER, &parameter) != 0) return false;
        state.realTime = false;
    }
    const int target = ClampNice(state.startNice + kNiceOffsets[level]);
    if (target > state.startNice && !CanReturnTo(state.startNice)) return false;
    return setpriority(PRIO_PROCESS, static_cast<id_t>(state.tid), target) == 0;
}

int Thread::Priority() const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->priority;
}

bool Thread::Wait(std::uint32_t timeoutMs) { return finished_.Wait(timeoutMs); }

}  // namespace ce
