#pragma once

#include <optional>
#include <string>

#include "runtime/net/network.h"

// The part of the network that speaks to libcurl. Without that library every transfer fails.

namespace wz {

// All the transfers of one runtime. It must outlive them.
class Connections {
 public:
  explicit Connections(std::string trustedCertificates);
  ~Connections();
  Connections(const Connections&) = delete;
  Connections& operator=(const Connections&) = delete;

  // Does what can be done without waiting.
  void advance();
  // Sleeps until there may be more to do.
  void waitForNews();

 private:
  friend class Transfer;

  std::string trustedCertificates_;
  void* multi_;
};

// Starts as it is made, and is broken off when it is destroyed.
class Transfer {
 public:
  enum class Kind { get, connect };

  Transfer(Connections& connections, const HttpRequest& request, Kind kind);
  ~Transfer();
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  bool hasEnded() const { return succeeded_.has_value(); }
  bool succeeded() const { return succeeded_.value_or(false); }
  HttpResponse takeResponse();

 private:
  friend class Connections;

  void configure(const HttpRequest& request, Kind kind);
  static std::size_t receive(char* bytes, std::size_t size, std::size_t count, void* transfer);

  Connections& connections_;
  std::size_t maxBytes_;
  void* easy_ = nullptr;
  std::string body_;
  std::optional<bool> succeeded_;
};

}  // namespace wz
