#pragma once

namespace sg {

/// The empty argument value of an event that carries nothing but its sender.
struct EventArgs {
  static const EventArgs Empty;
};

inline const EventArgs EventArgs::Empty{};

}  // namespace sg
