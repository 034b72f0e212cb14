#include "engine/sql/worker_pool.h"

#include <exception>
#include <system_error>
#include <utility>

namespace qb {

namespace {

void RunPart(size_t part, const PartTask& task, std::stop_source& stop,
             std::vector<std::exception_ptr>& failures) {
  try {
    task(part, stop.get_token());
  } catch (...) {
    failures[part] = std::current_exception();
    stop.request_stop();
  }
}

void RethrowFirst(const std::vector<std::exception_ptr>& failures) {
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

}  // namespace

void RunPartsHere(size_t parts, const PartTask& task) {
  std::stop_source stop;
  std::vector<std::exception_ptr> failures(parts);
  for (size_t part = 0; part < parts; ++part) RunPart(part, task, stop, failures);
  RethrowFirst(failures);
}

struct WorkerPool::Job {
  const PartTask& task;
  const size_t parts;
  std::atomic<size_t> next = 0;  // the first part no thread has taken
  std::stop_source stop;
  std::vector<std::exception_ptr> failures;

  Job(const PartTask& t, size_t n) : task(t), parts(n), failures(n) {}

  // Takes parts until none is left.
  void Take() {
    for (size_t part; (part = next.fetch_add(1, std::memory_order_relaxed)) < parts;) {
      RunPart(part, task, stop, failures);
    }
  }
};

void WorkerPool::StartWorkers() {
  started_ = true;
  workers_.reserve(threads_ - 1);
  for (size_t i = 1; i < threads_; ++i) {
    try {
      workers_.emplace_back([this] { Work(); });
    } catch (const std::system_error&) {
      break;  // no more threads to be had: the jobs run on those there are
    }
  }
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  workers_.clear();  // joined here, while what they wait on is still there
}

void WorkerPool::Run(size_t parts, const PartTask& task) {
  if (parts <= 1 || threads_ == 1 || running_.exchange(true, std::memory_order_acquire)) {
    return RunPartsHere(parts, task);
  }
  // The next job may use the workers once this one is over, however it ends.
  struct Over {
    std::atomic<bool>& running;
    ~Over() { running.store(false, std::memory_order_release); }
  } over{running_};
  if (!started_) StartWorkers();
  if (workers_.empty()) return RunPartsHere(parts, task);
  Job job(task, parts);
  {
    std::lock_guard lock(mutex_);
    job_ = &job;
    ++jobs_;
  }
  wake_.notify_all();
  job.Take();
  {
    // Every part is taken; once no worker is inside the job, all have ended. A worker that wakes
    // later finds no job.
    std::unique_lock lock(mutex_);
    left_.wait(lock, [&] { return inJob_ == 0; });
    job_ = nullptr;
  }
  RethrowFirst(job.failures);
}

void WorkerPool::Work() {
  uint64_t seen = 0;
  for (;;) {
    Job* job = nullptr;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return jobs_ != seen || stopping_; });
      if (stopping_) return;
      seen = jobs_;
      job = job_;
      if (job == nullptr) continue;
      ++inJob_;
    }
    job->Take();
    {
      std::lock_guard lock(mutex_);
      if (--inJob_ == 0) left_.notify_one();
    }
  }
}

}  // namespace qb
