#pragma once

#include <stdexcept>

namespace wz {

// There is no display or no usable OpenGL ES. The message is one line, fit to show to the user.
class GraphicsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace wz
