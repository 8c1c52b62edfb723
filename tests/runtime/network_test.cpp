/*
 * Sends requests through the runtime's network to a local test server and checks what comes back,
 * then tests the address rules without a network. An answer comes later through a callback, so the
 * helper runs the runtime until it has arrived. Status 0 means that no acceptable answer came,
 * while an error from the server, such as 404, keeps its own number. Callbacks belong to an Owner
 * and are dropped with it.
 */
#include "runtime/net/network.h"

#include <gmock/gmock.h>

#include "runtime/net/address.h"
#include "runtime/system/files.h"
#include "support/runtime/testRuntime.h"
#include "support/runtime/testServer.h"

namespace wz {
namespace {

struct NetworkTest : testing::Test {
  HttpResponse get(const HttpRequest& request) {
    std::optional<HttpResponse> answer;
    network.request(owner, request, [&](HttpResponse response) { answer = std::move(response); });
    EXPECT_FALSE(answer) << "answered from inside the call";
    awaitRealWorld(test.hand, [&] { return answer.has_value(); });
    // A status of -1 marks a callback that did not run, which keeps it apart from an answer of 0.
    return answer.value_or(HttpResponse{.status = -1});
  }

  TestServer server;
  TestRuntime test{{.device = {.trustedCertificates = server.certificate()}}};
  Network& network = test.runtime.network();
  // Declared last and so destroyed first, which drops open callbacks before the runtime goes.
  Owner owner;
};

TEST_F(NetworkTest, FollowsRedirectsAndReportsTheStatus) {
  server.serve("/old", {.status = 302, .location = "/new"});
  server.serve("/new", {"hello"});
  const HttpResponse moved = get({server.address("/old")});
  EXPECT_EQ(moved.body, "hello");
  // The address reported is the one the redirect led to, not the one asked for.
  EXPECT_EQ(moved.address, server.address("/new"));
  EXPECT_EQ(get({server.address("/nothing")}).status, 404);
}

TEST_F(NetworkTest, WhatCannotBeTrustedOrNeverEndsIsNoAnswer) {
  TestServer stranger;
  stranger.serve("/", {"hello"});
  server.serve("/", {"hello"});
  server.serve("/stall", {.stalls = true});
  // One byte more than the limit used below.
  server.serve("/huge", {std::string(1001, 'x')});
  server.serve("/loop", {.status = 302, .location = "/loop"});
  server.serve("/file", {.status = 302, .location = "file://" + server.certificate()});
  const HttpRequest cases[] = {
      {stranger.address("/")},
      {"https://localhost" + server.host().substr(server.host().find(':'))},  // the certificate is for another name
      {.address = server.address("/stall"), .timeout = 200ms},
      {.address = server.address("/huge"), .maxBytes = 1000},
      {server.address("/loop")},
      {server.address("/file")},
      {"file://" + server.certificate()},
      {std::string("https://") + kDeadHost},
  };
  for (const HttpRequest& request : cases) EXPECT_EQ(get(request).status, 0) << request.address;
  // The refusal comes before the request is sent, so the untrusted server does not learn what was
  // asked.
  EXPECT_THAT(stranger.requests(), testing::IsEmpty());
}

TEST_F(NetworkTest, ADownloadSavesOnlyASuccessAndOnlyInTheTemporaryFolder) {
  server.serve("/a", {"bytes"});
  // A success, a 404, and a name that would lead out of the temporary folder. The last is refused
  // although its download would succeed.
  for (const auto& [path, name, saved] : {std::tuple{"/a", "a", true}, {"/b", "b", false}, {"/a", "../c", false}}) {
    std::optional<bool> answer;
    network.download(owner, {server.address(path)}, name, [&](const DownloadResponse& done) { answer = done.saved; });
    awaitRealWorld(test.hand, [&] { return answer.has_value(); });
    EXPECT_EQ(answer, saved) << name;
    EXPECT_EQ(test.runtime.files().read(name, Folder::temporary).value_or(""), saved ? "bytes" : "");
  }
}

TEST_F(NetworkTest, NoAnswerComesAfterItsOwnerOrItsCancelling) {
  server.serve("/", {"hello"});
  // The temporary owner is gone at the end of this statement, before an answer can be delivered.
  network.request(Owner(), {server.address("/")}, [](const HttpResponse&) { ADD_FAILURE(); });
  network.probe(owner, server.host(), 2s, [](bool) { ADD_FAILURE(); }).cancel();
  // A full round trip gives the two dropped callbacks time to fire if they were still attached.
  EXPECT_TRUE(get({server.address("/")}).ok());
  EXPECT_EQ(network.pendingCount(), 0);
}

TEST_F(NetworkTest, AProbeTellsWhetherThePortIsOpen) {
  EXPECT_TRUE(network.probeNow(server.host(), 5s));
  EXPECT_FALSE(network.probeNow(kDeadHost, 5s));
  // Text that is no host at all counts as closed.
  EXPECT_FALSE(network.probeNow("no host", 5s));
}

TEST(Address, OnlyWebAddressesReachTheBrowser) {
  std::vector<std::string> opened;
  const TestRuntime test({.device = {.openInBrowser = [&](const std::string& link) { opened.push_back(link); }}});
  // Refused are other schemes, something shaped like a command option, addresses without a host,
  // and any with a space or line break. What passes reaches the opener unchanged, dollar sign and
  // brackets included.
  for (const std::string address :
       {"https://a.example/x?y=$(z)", "http://a.example:81", "file:///etc/passwd", "--help", "javascript:x()",
        "https://", "https:///etc", "https://a.example/ b", "https://a\n"}) {
    openURL(test.runtime, address);
  }
  EXPECT_THAT(opened, testing::ElementsAre("https://a.example/x?y=$(z)", "http://a.example:81"));
}

TEST(Address, ReferencesResolveAgainstTheirPage) {
  const std::array<const char*, 3> cases[] = {
      {"https://a.example/x/y?q=1/2", "z 1.png#top", "https://a.example/x/z%201.png"},
      {"https://a.example", "z.png", "https://a.example/z.png"},
      {"https://a.example/x/y", "/z", "https://a.example/z"},
      {"https://a.example/x/y", "//b.example/z", "https://b.example/z"},
      {"https://a.example/x/y?q=1", "?q=2", "https://a.example/x/y?q=2"},
      {"https://a.example/x/y", "#top", "https://a.example/x/y"},
      {"parents/en_us.html", "style.css", "parents/style.css"},
  };
  // A slash inside the query does not count as a folder, a fragment is dropped and a space is
  // encoded. A reference that is only a query keeps the page's path, and a base without a scheme
  // works as a plain relative path.
  for (const auto& [base, reference, whole] : cases) EXPECT_EQ(resolveAddress(base, reference), whole);
}

}  // namespace
}  // namespace wz
