#include "engine/sql/side_by_side.h"

#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace qb {

void RunSideBySide(size_t parts, const std::function<void(size_t, std::stop_token)>& task) {
  std::stop_source stop;
  std::vector<std::exception_ptr> failures(parts);
  auto run = [&](size_t part) {
    try {
      task(part, stop.get_token());
    } catch (...) {
      failures[part] = std::current_exception();
      stop.request_stop();
    }
  };
  std::vector<size_t> leftOver;
  leftOver.reserve(parts);
  {
    std::vector<std::jthread> threads;
    threads.reserve(parts);
    for (size_t part = 1; part < parts; ++part) {
      try {
        threads.emplace_back(run, part);
      } catch (const std::system_error&) {
        leftOver.push_back(part);  // no thread to be had: this one does it
      }
    }
    run(0);
    for (size_t part : leftOver) run(part);
  }  // joined here
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

}  // namespace qb
