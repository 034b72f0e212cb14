#include "cli/output_thread.h"

#include <utility>

namespace qb {

OutputThread::OutputThread(Put put) : put_(std::move(put)), thread_([this] { Run(); }) {}

OutputThread::~OutputThread() {
  {
    std::lock_guard lock(mutex_);
    ending_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void OutputThread::Add(std::string_view piece) {
  for (; !piece.empty();) {
    const std::string_view part = piece.substr(0, kPieceBytes);
    piece.remove_prefix(part.size());
    std::string held;
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock,
                    [this] { return failure_ || waiting_.size() + (busy_ ? 1 : 0) < kPieces; });
      ThrowFailure();
      if (!spare_.empty()) {
        held = std::move(spare_.back());
        spare_.pop_back();
      }
    }
    held.assign(part);
    {
      std::lock_guard lock(mutex_);
      waiting_.push_back(std::move(held));
    }
    changed_.notify_all();
  }
}

void OutputThread::Finish() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return failure_ || (waiting_.empty() && !busy_); });
  ThrowFailure();
}

void OutputThread::ThrowFailure() {
  if (failure_) std::rethrow_exception(failure_);
}

void OutputThread::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return !waiting_.empty() || ending_; });
    if (waiting_.empty()) return;
    std::string piece = std::move(waiting_.front());
    waiting_.pop_front();
    busy_ = true;
    lock.unlock();
    std::exception_ptr failure;
    try {
      put_(piece);
    } catch (...) {
      failure = std::current_exception();
    }
    lock.lock();
    busy_ = false;
    piece.clear();
    spare_.push_back(std::move(piece));
    if (failure) {
      // Nothing after a failed piece is put.
      failure_ = failure;
      waiting_.clear();
      changed_.notify_all();
      return;
    }
    changed_.notify_all();
  }
}

}  // namespace qb
