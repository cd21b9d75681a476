#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>

namespace qm {

/// Ends the test program if it is still within its scope after `limit`: a test of something that once
/// froze fails, in place of holding up every test that follows.
class Watchdog {
public:
    Watchdog(std::chrono::seconds limit, std::string what)
        : thread_([limit, what = std::move(what)](const std::stop_token& stop) {
              std::mutex mutex;
              std::condition_variable_any never;
              std::unique_lock lock(mutex);
              never.wait_for(lock, stop, limit, [] { return false; });
              if (!stop.stop_requested()) {
                  std::cerr << what << " has not ended in " << limit.count() << " s\n";
                  std::_Exit(EXIT_FAILURE);
              }
          }) {}

private:
    std::jthread thread_;
};

} // namespace qm
