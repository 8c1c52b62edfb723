/*
 * Answers HTTPS requests on a loopback port with replies that a test has registered by path. One
 * thread accepts connections and gives each its own thread, which reads the request head, notes
 * the target and sends the matching reply. `mutex_` guards the replies and the noted requests,
 * which the test's thread shares with these. The destructor wakes the blocked threads by shutting
 * their sockets down, and joins them.
 */
#include "support/runtime/testServer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

#include "hand/hand.h"

namespace wz {

TestServer::TestServer()
    : tls_(SSL_CTX_new(TLS_server_method()), SSL_CTX_free), listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  makeCertificate();
  // The port is left at zero, so the system picks a free one and several servers can run at once.
  sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof place;
  auto* address = reinterpret_cast<sockaddr*>(&place);
  if (bind(listener_, address, size) != 0 || listen(listener_, SOMAXCONN) != 0) throw std::runtime_error("no loopback");
  // Overwrites `place` with the bound address, the only way to learn the chosen port.
  getsockname(listener_, address, &size);
  host_ = fmt::format("127.0.0.1:{}", ntohs(place.sin_port));
  // Started last, since the thread uses the certificate and the listening socket.
  acceptor_ = std::thread([this] { acceptAll(); });
}

TestServer::~TestServer() {
  // Shutting down makes the blocked `accept4` fail, which ends the accept loop. Closing waits for
  // the join, so the thread never uses a descriptor number that has been given to something else.
  shutdown(listener_, SHUT_RDWR);
  acceptor_.join();
  close(listener_);
}

void TestServer::makeCertificate() {
  const std::shared_ptr<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
  const std::shared_ptr<X509> owned(X509_new(), X509_free);
  X509* cert = owned.get();
  X509_set_version(cert, X509_VERSION_3);
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
  X509_set_pubkey(cert, key.get());
  X509_NAME_add_entry_by_txt(X509_get_subject_name(cert), "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("test server"), -1, -1, 0);
  // Issuer and subject are the same: the certificate is self-signed, so a client can verify it
  // with this one file.
  X509_set_issuer_name(cert, X509_get_subject_name(cert));
  // Clients that connect by IP address check this entry, not the common name.
  X509_EXTENSION* names = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
  X509_add_ext(cert, names, -1);
  X509_EXTENSION_free(names);
  X509_sign(cert, key.get(), EVP_sha256());

  SSL_CTX_use_certificate(tls_.get(), cert);
  SSL_CTX_use_PrivateKey(tls_.get(), key.get());
  const std::shared_ptr<BIO> file(BIO_new_file(certificate().c_str(), "w"), BIO_free);
  PEM_write_bio_X509(file.get(), cert);
}

void TestServer::serve(const std::string& path, Reply reply) {
  const std::scoped_lock lock(mutex_);
  replies_[path] = std::move(reply);
}

std::vector<std::string> TestServer::requests() const {
  const std::scoped_lock lock(mutex_);
  return requests_;
}

void TestServer::acceptAll() {
  // Clients hang up in mid-answer on purpose.
  sigset_t brokenPipe;
  sigemptyset(&brokenPipe);
  sigaddset(&brokenPipe, SIGPIPE);
  // Threads inherit the signal mask, so blocking here, before any client thread starts, covers
  // them all.
  pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);

  std::map<int, std::thread> clients;
  // Client sockets stay open until the loop is over, so no descriptor number comes twice. A
  // repeated key would assign over a thread that is still joinable, which ends the program.
  for (int client = 0; (client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
    clients[client] = std::thread([this, client] { answer(client); });
  }
  for (auto& [client, thread] : clients) {
    // Wakes a thread that still waits for its client to send, so that the join can finish.
    shutdown(client, SHUT_RDWR);
    thread.join();
    close(client);
  }
}

void TestServer::answer(int socket) {
  const std::shared_ptr<SSL> tls(SSL_new(tls_.get()), SSL_free);
  SSL_set_fd(tls.get(), socket);
  if (SSL_accept(tls.get()) != 1) return;
  std::string head;
  for (char c = 0; !head.ends_with("\r\n\r\n"); head += c) {
    if (SSL_read(tls.get(), &c, 1) != 1) return;
  }
  // For "GET /a?b=1 HTTP/1.1" the target is "/a?b=1", which is noted whole, while the lookup uses
  // "/a".
  const std::size_t start = head.find(' ') + 1;
  const std::string target = head.substr(start, head.find(' ', start) - start);

  Reply reply{.body = "<h1>Not found</h1>", .status = 404};
  {
    const std::scoped_lock lock(mutex_);
    requests_.push_back(target);
    const auto found = replies_.find(target.substr(0, target.find('?')));
    if (found != replies_.end()) reply = found->second;
  }
  // The request is already noted, and the socket stays open, so the client waits until it gives up
  // or the server is destroyed.
  if (reply.stalls) return;

  // No length is announced, so a client can only count what arrives.
  const std::string location = reply.location.empty() ? "" : "Location: " + reply.location + "\r\n";
  const std::string text =
      fmt::format("HTTP/1.1 {} -\r\nConnection: close\r\n{}\r\n{}", reply.status, location, reply.body);
  SSL_write(tls.get(), text.data(), static_cast<int>(text.size()));
  SSL_shutdown(tls.get());
  // Tells the client that the answer is complete; the descriptor itself is closed in `acceptAll`.
  shutdown(socket, SHUT_WR);
}

void awaitRealWorld(Hand& hand, const std::function<bool()>& done) {
  const auto limit = std::chrono::steady_clock::now() + 1min;
  while (!done()) {
    ASSERT_LT(std::chrono::steady_clock::now(), limit) << "it never happened";
    std::this_thread::sleep_for(2ms);
    hand.step();
  }
}

}  // namespace wz
