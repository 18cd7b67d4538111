/*
 * Runs posted jobs in order on one thread under one mutex. m_wake wakes the worker for new work or
 * for stopping; m_idle wakes flush() once the queue has drained and no job is running.
 */
#include "services/record/RecordQueue.h"

RecordQueue::RecordQueue() : m_thread([this] { run(); }) {}

RecordQueue::~RecordQueue()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    // Returns only after run() has emptied the queue, because the worker leaves only when no jobs
    // remain.
    m_thread.join();
}

void RecordQueue::post(std::function<void()> job)
{
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
}

void RecordQueue::flush()
{
    std::unique_lock lock(m_mutex);
    // m_busy covers a job already popped but still running, which an empty queue alone would miss.
    m_idle.wait(lock, [this] { return m_jobs.empty() && !m_busy; });
}

void RecordQueue::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return !m_jobs.empty() || m_stopping; });
        if (m_jobs.empty())
            return; // stopping, and nothing is left to write
        std::function<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_busy = true;
        // Unlocked while the job runs, so post() never waits for it.
        lock.unlock();
        job();
        lock.lock();
        m_busy = false;
        if (m_jobs.empty())
            m_idle.notify_all();
    }
}
