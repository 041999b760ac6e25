#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace vantorel {

class TJobRunner;

// What a running job has of its runner: the flag that asks it to stop, and
// the way to send news to the thread that started it.
class TJobControl {
public:
    // Set once a newer job or a Stop cancels this one: the job polls it at
    // its natural points (between seeds, between frames) and returns early.
    const std::atomic<bool>& Cancel() const { return *Flag; }
    bool Cancelled() const { return Cancel().load(); }

    // Carries `news` to the thread that started the job, where it runs
    // unless by then the job was cancelled or its end was handled.
    void Post(std::function<void()> news) const;

private:
    friend class TJobRunner;
    TJobControl(TJobRunner& runner, std::uint64_t generation, std::shared_ptr<const std::atomic<bool>> flag)
        : Runner(runner), Generation(generation), Flag(std::move(flag)) {}

    TJobRunner& Runner;
    const std::uint64_t Generation;
    const std::shared_ptr<const std::atomic<bool>> Flag;
};

// Runs jobs one at a time on a thread of its own, so that the thread that
// starts them (a window's) stays free, and carries their news and their
// end back through post. Each job has a number, its generation: news of a
// job that a newer one replaced, that was stopped, or whose end was handled
// already finds a newer number and is dropped, so that only the newest job
// is heard. The thread starts with the first job and is kept, as a drag
// starts a job every few milliseconds; it loads the program's x87 control
// word when it starts, so that jobs may run generated code. Every call
// comes from the thread that post carries news to.
class TJobRunner {
public:
    // Carries a task to the starting thread, as a window's event queue does.
    using TPost = std::function<void(std::function<void()>)>;
    using TWork = std::function<void(const TJobControl& control)>;
    // Told what the job threw, or nothing when it returned.
    using TFinished = std::function<void(std::exception_ptr failure)>;

    explicit TJobRunner(TPost post);
    // Stops the running job, whose `finished` never runs, and ends the thread.
    ~TJobRunner();
    TJobRunner(const TJobRunner&) = delete;
    TJobRunner& operator=(const TJobRunner&) = delete;

    // Stops the running job, if any, then starts `job` on the runner's
    // thread. `finished` runs once on this thread after the job has returned
    // or thrown: through post, or in Wait or Complete when they come first;
    // never when a newer Start or a Stop comes first.
    void Start(TWork job, TFinished finished);

    // The same without waiting: cancels the running job, if any, and starts
    // `job` as soon as that one has returned. The replaced job's news and
    // `finished` never run; the caller must not share with `job` anything
    // the replaced one may still touch.
    void Replace(TWork job, TFinished finished);

    // A job was started, and neither was its end handled nor was it stopped.
    bool Running() const { return Outstanding; }

    // Waits at most `timeout` for the running job; when it ends in time, or
    // none runs, runs its `finished` at once and returns true.
    bool Wait(std::chrono::milliseconds timeout);

    // Waits for the running job, if any, to end and runs its `finished`.
    void Complete();

    // Cancels the running job, if any, and waits for it to end; its
    // `finished` never runs.
    void Stop();

private:
    friend class TJobControl;

    // The thread's life: runs each job handed to it and posts its end.
    void Serve();
    // Posts `news` of the job of `generation`, dropped if a newer one came.
    void PostNews(std::uint64_t generation, std::function<void()> news);
    // On the starting thread: runs the oldest news not yet run, unless its
    // job is no longer the newest.
    void RunNews();
    // Waits for the job handed to the thread to end; returns what it threw.
    std::exception_ptr AwaitEnd();
    // Waits for the running job to end and runs its `finished`, once.
    void Finish();

    const TPost Post;
    // Started with the first job.
    std::thread Thread;
    // The cancel flag of the newest job started; on the starting thread.
    std::shared_ptr<std::atomic<bool>> NewestCancel;
    TFinished Finished;
    // Counts the jobs started, stopped and finished, so that news of an
    // older one is dropped; on the starting thread alone.
    std::uint64_t Generation = 0;
    bool Outstanding = false;
    std::mutex Lock;
    std::condition_variable Handed;
    std::condition_variable Ended;
    // Under Lock: the job waiting for the thread, with its generation and
    // its cancel flag; the newest job handed to the thread has ended, with
    // what it threw; the runner is going.
    TWork Waiting;
    std::uint64_t WaitingGeneration = 0;
    std::shared_ptr<const std::atomic<bool>> WaitingCancel;
    bool JobEnded = true;
    std::exception_ptr Failure;
    bool Quitting = false;
    // Under Lock: the news posted, with its job's generation, not yet run.
    std::deque<std::pair<std::uint64_t, std::function<void()>>> News;
};

}  // namespace vantorel
