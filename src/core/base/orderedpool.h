// Jobs run on a few threads at once, their results taken in the order the
// jobs were added: a batch reads and converts its next files on every core
// while it commits the ones before in list order on its own thread.
//
// With one worker no thread is started: each job runs as it is added, on
// the caller's thread, so that a run of one worker does exactly what a
// plain loop does, in the same order.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace trovane {

// As many workers as the machine has cores, at most 8: beyond that the
// disk, not the conversion, sets the pace.
inline size_t DefaultWorkerCount()
{
    const size_t cores = std::thread::hardware_concurrency();
    return cores == 0 ? 1 : cores < 8 ? cores : 8;
}

template <class TResult>
class TOrderedPool {
public:
    using TJob = std::function<TResult()>;

    explicit TOrderedPool(size_t aWorkers) : fWorkers(aWorkers == 0 ? 1 : aWorkers) {}
    ~TOrderedPool() { Close(); }
    // Drops the jobs not begun and waits for those begun; the results not
    // taken are dropped.
    void Close()
    {
        {
            const std::lock_guard lock(fMutex);
            fClosing = true;
            fQueue.clear();
        }
        fWake.notify_all();
        for (std::thread& thread : fThreads)
            thread.join();
        fThreads.clear();
        fOrder.clear();
    }
    TOrderedPool(const TOrderedPool&) = delete;
    TOrderedPool& operator=(const TOrderedPool&) = delete;

    void Add(TJob aJob)
    {
        auto slot = std::make_shared<TSlot>();
        if (fWorkers == 1) {
            slot->Done = true;
            fOrder.push_back(slot);
            Run(aJob, *slot);
            return;
        }
        {
            const std::lock_guard lock(fMutex);
            fOrder.push_back(slot);
            fQueue.push_back({std::move(aJob), std::move(slot)});
        }
        StartWorker();
        fWake.notify_one();
    }
    // Jobs added and not yet taken.
    size_t Pending() const { return fOrder.size(); }
    // Whether the oldest job not yet taken has finished.
    bool NextReady() const
    {
        const std::lock_guard lock(fMutex);
        return !fOrder.empty() && fOrder.front()->Done;
    }
    // The result of the oldest job not yet taken, once it has finished.
    TResult TakeNext()
    {
        std::unique_lock lock(fMutex);
        std::shared_ptr<TSlot> slot = std::move(fOrder.front());
        fOrder.pop_front();
        fDone.wait(lock, [&] { return slot->Done; });
        if (slot->Error)
            std::rethrow_exception(slot->Error);
        return std::move(*slot->Result);
    }

private:
    struct TSlot {
        std::optional<TResult> Result;
        std::exception_ptr Error; // what the job threw, for its taker
        bool Done = false;
    };
    struct TQueued {
        TJob Job;
        std::shared_ptr<TSlot> Slot;
    };

    // One more thread while there are fewer than asked for; where none can
    // be had, the jobs wait for those there are, or run here.
    void StartWorker()
    {
        if (fThreads.size() >= fWorkers)
            return;
        try {
            fThreads.emplace_back([this] { Work(); });
        } catch (const std::system_error&) {
            if (fThreads.empty())
                RunOneHere();
        }
    }
    void RunOneHere()
    {
        std::unique_lock lock(fMutex);
        if (fQueue.empty())
            return;
        TQueued queued = std::move(fQueue.front());
        fQueue.pop_front();
        lock.unlock();
        Finish(queued);
    }
    void Work()
    {
        for (;;) {
            std::unique_lock lock(fMutex);
            fWake.wait(lock, [this] { return fClosing || !fQueue.empty(); });
            if (fQueue.empty())
                return;
            TQueued queued = std::move(fQueue.front());
            fQueue.pop_front();
            lock.unlock();
            Finish(queued);
        }
    }
    void Finish(TQueued& aQueued)
    {
        TSlot finished;
        Run(aQueued.Job, finished);
        {
            const std::lock_guard lock(fMutex);
            aQueued.Slot->Result = std::move(finished.Result);
            aQueued.Slot->Error = finished.Error;
            aQueued.Slot->Done = true;
        }
        fDone.notify_all();
    }
    static void Run(TJob& aJob, TSlot& aSlot)
    {
        try {
            aSlot.Result.emplace(aJob());
        } catch (...) {
            aSlot.Error = std::current_exception();
        }
    }

    const size_t fWorkers;
    mutable std::mutex fMutex;
    std::condition_variable fWake;
    std::condition_variable fDone;
    // Every job added and not taken, in order; those not begun also queued.
    std::deque<std::shared_ptr<TSlot>> fOrder;
    std::deque<TQueued> fQueue;
    std::vector<std::thread> fThreads;
    bool fClosing = false;
};

} // namespace trovane
