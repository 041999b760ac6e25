#include "common/JobRunner.h"

#include <utility>

#include "common/X87ControlWord.h"

namespace vantorel {

void TJobControl::Post(std::function<void()> news) const { Runner.PostNews(Generation, std::move(news)); }

TJobRunner::TJobRunner(TPost post) : Post(std::move(post)) {}

TJobRunner::~TJobRunner() {
    Stop();
    if (!Thread.joinable()) return;
    {
        const std::lock_guard<std::mutex> guard(Lock);
        Quitting = true;
    }
    Handed.notify_one();
    Thread.join();
}

void TJobRunner::Start(TWork job, TFinished finished) {
    Stop();
    Replace(std::move(job), std::move(finished));
}

void TJobRunner::Replace(TWork job, TFinished finished) {
    if (Outstanding) NewestCancel->store(true);
    Finished = std::move(finished);
    Outstanding = true;
    NewestCancel = std::make_shared<std::atomic<bool>>(false);
    if (!Thread.joinable()) Thread = std::thread([this] { Serve(); });
    {
        const std::lock_guard<std::mutex> guard(Lock);
        JobEnded = false;
        // A job that waited for the thread and never ran is dropped.
        Waiting = std::move(job);
        WaitingGeneration = ++Generation;
        WaitingCancel = NewestCancel;
    }
    Handed.notify_one();
}

void TJobRunner::Serve() {
    // Jobs run generated code, which relies on the x87 settings of its
    // thread; this one inherits them from whichever thread started it.
    SetX87ControlWord();
    for (;;) {
        TWork job;
        std::uint64_t generation;
        std::shared_ptr<const std::atomic<bool>> cancel;
        {
            std::unique_lock<std::mutex> guard(Lock);
            Handed.wait(guard, [this] { return Waiting || Quitting; });
            if (Quitting) return;
            job = std::exchange(Waiting, nullptr);
            generation = WaitingGeneration;
            cancel = std::exchange(WaitingCancel, nullptr);
        }
        std::exception_ptr failure;
        try {
            job(TJobControl(*this, generation, cancel));
        } catch (...) {
            failure = std::current_exception();
        }
        // What the job holds goes before its end is told.
        job = nullptr;
        {
            const std::lock_guard<std::mutex> guard(Lock);
            // A job that replaced this one waits: its end is the one told.
            if (!Waiting) {
                JobEnded = true;
                // Handed over whole: the exception is the starting thread's from here.
                Failure = std::move(failure);
            }
        }
        Ended.notify_all();
        PostNews(generation, [this] { Finish(); });
    }
}

void TJobRunner::PostNews(std::uint64_t generation, std::function<void()> news) {
    {
        const std::lock_guard<std::mutex> guard(Lock);
        News.emplace_back(generation, std::move(news));
    }
    // One call a piece of news, in the order posted. The call holds no more
    // than the runner, and the news crosses under Lock, so that the hand-over
    // is one a race checker sees, whatever queue post uses.
    Post([this] { RunNews(); });
}

void TJobRunner::RunNews() {
    std::pair<std::uint64_t, std::function<void()>> news;
    {
        const std::lock_guard<std::mutex> guard(Lock);
        news = std::move(News.front());
        News.pop_front();
    }
    if (news.first == Generation) news.second();
}

bool TJobRunner::Wait(std::chrono::milliseconds timeout) {
    if (!Running()) return true;
    {
        std::unique_lock<std::mutex> guard(Lock);
        if (!Ended.wait_for(guard, timeout, [this] { return JobEnded; })) return false;
    }
    Finish();
    return true;
}

void TJobRunner::Complete() { Finish(); }

void TJobRunner::Stop() {
    if (!Running()) return;
    NewestCancel->store(true);
    AwaitEnd();
    Outstanding = false;
    // The news of the stopped job, still queued, finds a newer generation.
    ++Generation;
    Finished = nullptr;
}

std::exception_ptr TJobRunner::AwaitEnd() {
    std::unique_lock<std::mutex> guard(Lock);
    Ended.wait(guard, [this] { return JobEnded; });
    return std::exchange(Failure, nullptr);
}

void TJobRunner::Finish() {
    if (!Running()) return;
    const std::exception_ptr failure = AwaitEnd();
    Outstanding = false;
    // News of the job still queued, its end's among them, is dropped.
    ++Generation;
    const TFinished finished = std::exchange(Finished, nullptr);
    if (finished) finished(failure);
}

}  // namespace vantorel
