/*
 * Runs HttpRequest against local servers that redirect, fail, stall or cut an answer short as
 * told, and checks the outcome, the body and the progress. A request starts when it is constructed
 * and proceeds while the test polls it, so results are read after Finish or Abort. The servers'
 * own records show which requests really arrived.
 */
#include "platform/http.h"

#include <gmock/gmock.h>

#include <thread>

#include "tests/support/local_server.h"

namespace Platform {
namespace {

using Fault = LocalServer::Reply::Fault;
using Result = HttpRequest::Result;

// Has no time limit, so a condition must also come true when the request fails.
template <class Condition>
void WaitFor(Condition condition) {
  while (!condition()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

Result Finish(const HttpRequest& request) {
  WaitFor([&] { return request.IsDone(); });
  return request.Outcome();
}

TEST(Http, FetchesOverHttpsThroughARedirectWithItsHeaders) {
  LocalServer server;
  // The null character inside shows that the body is kept by length: as a C string it would end
  // after 100,000 bytes.
  const std::string body = std::string(100'000, 'x') + '\0' + "end";
  server.Answer("/old", {.status = 302, .headers = {{"Location", "/new"}}});
  server.Serve("/new", body);

  const HttpRequest request(
      {.url = server.Url("/old?id=" + PercentEncode("a&b /я")), .headers = {{"User-Agent", "Test"}}});
  ASSERT_EQ(Finish(request), Result::Success) << request.Error();
  EXPECT_EQ(request.Body(), body);
  EXPECT_EQ(request.Status(), 200);
  EXPECT_EQ(request.ContentLength(), body.size());
  EXPECT_EQ(request.Progress(), 1.f);
  EXPECT_EQ(server.Requests().front().target, "/old?id=a%26b%20%2F%D1%8F");
  // The last request is the redirected one, so the header must be sent again after the redirect.
  EXPECT_EQ(server.Requests().back().headers.at("User-Agent"), "Test");
}

TEST(Http, EveryFailureEndsTheRequestWithAnError) {
  LocalServer server;
  LocalServer untrusted(LocalServer::Security::Untrusted);
  LocalServer plain(LocalServer::Security::PlainHttp);
  // The temporary server is gone when this statement ends, leaving an address where nothing
  // answers.
  const std::string vanished = LocalServer().Url();
  const std::string body(1000, 'x');
  untrusted.Serve("/", body);
  plain.Serve("/", body);
  server.Answer("/broken", {.body = body, .status = 500});
  server.Answer("/cut", {.body = body, .fault = Fault::HangsUpHalfWay});
  server.Answer("/silent", {.fault = Fault::NeverAnswers});
  server.Answer("/trickle", {.body = body, .fault = Fault::Trickles});
  server.Serve("/large", body);
  server.Answer("/endless", {.body = body, .tellsLength = false});
  server.Answer("/downgrade", {.status = 302, .headers = {{"Location", plain.Url()}}});

  // The limit of 999 is one byte less than the body. "/large" announces its length, but "/endless"
  // does not, so there the bytes must be counted as they arrive.
  const std::pair<HttpRequest::Setup, Result> cases[] = {
      {{.url = server.Url("/missing")}, Result::HttpError},
      {{.url = server.Url("/broken")}, Result::HttpError},
      {{.url = server.Url("/cut")}, Result::Incomplete},
      {{.url = server.Url("/silent"), .timeoutSeconds = 0.2f}, Result::NetworkError},
      {{.url = server.Url("/trickle"), .wholeSeconds = 1.f}, Result::NetworkError},
      {{.url = server.Url("/large"), .maxBytes = 999}, Result::NetworkError},
      {{.url = server.Url("/endless"), .maxBytes = 999}, Result::NetworkError},
      {{.url = server.Url("/downgrade")}, Result::NetworkError},
      {{.url = untrusted.Url()}, Result::NetworkError},
      {{.url = vanished}, Result::NetworkError},
      {{.url = "file:///etc/passwd"}, Result::NetworkError},
  };
  for (const auto& [setup, result] : cases) {
    SCOPED_TRACE(setup.url);
    const HttpRequest request(setup);
    EXPECT_EQ(Finish(request), result);
    EXPECT_NE(request.Error(), "");
    EXPECT_LT(request.Progress(), 1.f);
  }
  // Both must be refused before a request is sent: the redirect from HTTPS to plain HTTP and the
  // untrusted server.
  EXPECT_THAT(plain.Requests(), testing::IsEmpty());
  EXPECT_THAT(untrusted.Requests(), testing::IsEmpty());
}

TEST(Http, AStalledBodyShowsItsProgressUntilItIsAborted) {
  LocalServer server;
  server.Answer("/", {.body = std::string(1000, 'x'), .fault = Fault::StallsHalfWay});
  HttpRequest request({.url = server.Url()});
  WaitFor([&] { return request.IsDone() || (request.DownloadedBytes() == 500 && request.ContentLength()); });
  EXPECT_FALSE(request.IsDone());
  EXPECT_EQ(request.Progress(), 0.5f);
  EXPECT_EQ(HttpRequest::ActiveCount(), 1);

  request.Abort();
  // Read without waiting: Abort has to settle the outcome before it returns.
  EXPECT_EQ(request.Outcome(), Result::NetworkError);
  EXPECT_EQ(HttpRequest::ActiveCount(), 0);
}

}  // namespace
}  // namespace Platform
