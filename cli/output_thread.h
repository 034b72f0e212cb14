// A result passed on by a thread of its own: converting and writing one piece overlaps the making
// of the next, where the writes alone (the system copying the bytes) took as long as a line
// operation's own work.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace qb {

class OutputThread {
 public:
  using Put = std::function<void(std::string_view)>;
  // put gets the pieces in order, on the thread.
  explicit OutputThread(Put put);
  // Pieces not yet put are put first (as a routine that fails after writing leaves them written);
  // a failure of put then is dropped.
  ~OutputThread();
  OutputThread(const OutputThread&) = delete;
  OutputThread& operator=(const OutputThread&) = delete;

  // Copies the piece and returns at once, or once the thread has room again. Throws what put
  // threw on an earlier piece.
  void Add(std::string_view piece);
  // Waits until every piece is put; throws what put threw.
  void Finish();

 private:
  // At most this many bytes wait, in pieces of at most kPieceBytes.
  static constexpr size_t kPieceBytes = size_t{256} << 10;
  static constexpr size_t kPieces = 4;

  void Run();
  void ThrowFailure();

  Put put_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::string> waiting_;
  std::vector<std::string> spare_;  // emptied pieces, their memory kept
  bool busy_ = false;               // the thread is putting a piece
  bool ending_ = false;
  std::exception_ptr failure_;
  std::thread thread_;  // last: it starts once the rest is made
};

}  // namespace qb
