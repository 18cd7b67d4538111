#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// Jobs run one after another on a thread of their own, in the order posted. Posting
// never waits for a job; only flush() and the end wait.
class RecordQueue {
  public:
    RecordQueue();
    // Runs every job still queued, then ends the thread.
    ~RecordQueue();
    RecordQueue(const RecordQueue &) = delete;
    RecordQueue &operator=(const RecordQueue &) = delete;

    void post(std::function<void()> job);
    // Blocks until every job posted before has run.
    void flush();

  private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<std::function<void()>> m_jobs;
    bool m_busy = false;
    bool m_stopping = false;
    std::thread m_thread;
};
