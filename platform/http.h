#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

/// One GET over HTTP or HTTPS. It starts when made, runs in the background and is polled; destroying it aborts it.
/// Certificates are verified. Redirects are followed, but never from HTTPS to HTTP.
class HttpRequest {
 public:
  struct Setup {
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    /// For connecting and for the first response, in real time. A body that stalls is the caller's to abort.
    float timeoutSeconds = 30.f;
    /// For the whole request, in real time, so that a server cannot hold it for ever by sending a byte now and then;
    /// 0 for no bound. Pages and tables are small: a download that is larger says how long it may take.
    float wholeSeconds = 60.f;
    std::uint64_t maxBytes = 256u << 20;
  };

  enum class Result {
    InProgress,
    Success,
    /// The server answered with a status of 400 or above.
    HttpError,
    /// No answer, a time-out, an untrusted certificate, a body over the limit, or `Abort()`.
    NetworkError,
    /// The connection ended before the whole body had come.
    Incomplete,
  };

  explicit HttpRequest(Setup setup);
  ~HttpRequest();

  Result Outcome() const;
  bool IsDone() const { return Outcome() != Result::InProgress; }
  bool Succeeded() const { return Outcome() == Result::Success; }
  /// The request is done when this returns.
  void Abort();

  const std::string& Url() const;
  /// From 0 to 1. It moves with every byte, also when the length is unknown, and is 1 only for a whole body.
  float Progress() const;
  std::uint64_t DownloadedBytes() const;
  /// None until the headers have come, and when they do not tell.
  std::optional<std::uint64_t> ContentLength() const;
  /// The response code; 0 until there is one.
  int Status() const;

  /// Empty until the request is done.
  const std::string& Body() const;
  /// Empty unless the request has failed.
  const std::string& Error() const;

  /// How many requests are under way. Whoever runs frames faster than real time should slow down meanwhile.
  static int ActiveCount();
  /// Trusts the certificate (PEM text) besides the machine's own, as a test's local server needs.
  static void TrustCertificate(std::string pem);

 private:
  struct Transfer;
  std::unique_ptr<Transfer> _transfer;
};

/// `text` made safe as one part of an address: all but letters, digits and "-._~" become %XX.
std::string PercentEncode(std::string_view text);

}  // namespace Platform
