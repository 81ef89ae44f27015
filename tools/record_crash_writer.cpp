// The writer and checker of scripts/crash-test, on the game's own record code (PrefsStore).
//
//   record_crash_writer write DIR   frame after frame, writes "Frame" = n and "Slot<n % 50>" = n, flushes
//                                   as the engine does at the end of a frame, then prints n: a printed
//                                   frame has ended, and its values must survive a kill -9.
//   record_crash_writer check DIR N opens the record as the game does and checks that it is whole
//                                   (nothing moved aside) and holds every value of frames 1..N.

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>

#include "engine/prefs/PrefsStore.h"

namespace {

constexpr std::int32_t kSlots = 50;

std::string slot(std::int32_t frame) { return "Slot" + std::to_string(frame % kSlots); }

int write(const std::string& dir) {
  auto store = sg::PrefsStore::open(dir, [](const std::string& line) { std::cerr << line << "\n"; });
  for (std::int32_t frame = store->read("Frame") + 1;; ++frame) {
    store->write("Frame", frame);
    store->write(slot(frame), frame);
    store->flush();
    if (store->hasUnsavedChanges()) return 1;
    std::printf("%d\n", frame);
    std::fflush(stdout);
  }
}

int check(const std::string& dir, std::int32_t ended) {
  bool reported = false;
  auto store = sg::PrefsStore::open(dir, [&reported](const std::string& line) {
    std::cerr << line << "\n";
    reported = true;
  });
  if (reported) return 1;
  const std::int32_t last = store->read("Frame");
  if (last < ended) {
    std::cerr << "the record holds frame " << last << ", but frame " << ended << " had ended\n";
    return 1;
  }
  // Every slot holds the last frame that wrote it: a half-saved frame would break this.
  for (std::int32_t frame = std::max(1, last - kSlots + 1); frame <= last; ++frame) {
    if (store->read(slot(frame)) != frame) {
      std::cerr << slot(frame) << " holds " << store->read(slot(frame)) << ", expected " << frame << "\n";
      return 1;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 2 ? argv[1] : "";
  if (mode == "write" && argc == 3) return write(argv[2]);
  if (mode == "check" && argc == 4) return check(argv[2], std::stoi(argv[3]));
  std::cerr << "usage: record_crash_writer write DIR | check DIR ENDED_FRAME\n";
  return 2;
}
