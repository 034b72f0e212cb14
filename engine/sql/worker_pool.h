// Threads made once and kept for work cut into parts, owned by whoever runs that work.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace qb {

// A part of a job: its number, and the token through which a failing part asks the rest to stop.
using PartTask = std::function<void(size_t part, std::stop_token)>;

// Runs task(0) .. task(parts - 1) one after another on the calling thread, each asked to stop once
// one has thrown; then the exception of the first part that threw reaches the caller.
void RunPartsHere(size_t parts, const PartTask& task);

// Where a thread is costly to start (under Wine, each one takes several round trips to the
// wineserver and the loader lock), the threads are made once and every job's parts are handed to
// them. The owner's thread works on each job too: `threads` counts it. The workers start with
// the first job that has parts for them, so that a pool no large text uses costs nothing.
class WorkerPool {
 public:
  // Room for threads - 1 workers, or as many as can be had once they start.
  explicit WorkerPool(size_t threads) : threads_(threads == 0 ? 1 : threads) {}
  // Asks the workers to stop and waits for them: no job may be running.
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // The threads a job's parts are meant for, the caller's among them.
  size_t Threads() const { return threads_; }

  // Runs task(0) .. task(parts - 1), each once, on the workers and the calling thread, and returns
  // when all have ended; as RunPartsHere on failure. While a job runs (a part that runs one of its
  // own, a second caller), a further job runs on its caller's thread alone.
  void Run(size_t parts, const PartTask& task);

 private:
  struct Job;
  void Work();
  void StartWorkers();

  std::mutex mutex_;
  std::condition_variable wake_;  // a job came, or the pool stops
  std::condition_variable left_;  // a worker left a job
  // Guarded by mutex_:
  Job* job_ = nullptr;  // the job being run
  uint64_t jobs_ = 0;   // jobs begun so far
  size_t inJob_ = 0;    // workers inside job_
  bool stopping_ = false;
  std::atomic<bool> running_ = false;
  const size_t threads_;
  bool started_ = false;  // the workers were started; read and set only by the running job
  std::vector<std::jthread> workers_;  // last: they stop before what they use goes
};

}  // namespace qb
