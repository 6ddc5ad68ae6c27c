#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

/// A web server on the loopback interface, for as long as it lives. A path that it was not given answers 404.
class LocalServer {
 public:
  enum class Security {
    /// HTTPS with a certificate that `Platform::HttpRequest` has been told to trust.
    Trusted,
    /// HTTPS with a certificate that nobody trusts.
    Untrusted,
    PlainHttp,
  };

  struct Reply {
    static constexpr float kTrickleSeconds = 5.f;

    enum class Fault {
      None,
      /// Takes the request and says nothing.
      NeverAnswers,
      /// Sends half the body, then nothing more.
      StallsHalfWay,
      /// Sends half the body, then closes the connection.
      HangsUpHalfWay,
      /// Sends one byte of the body every `kTrickleSeconds`.
      Trickles,
    };

    std::string body;
    int status = 200;
    std::map<std::string, std::string> headers;
    Fault fault = Fault::None;
    /// Off, the body is sent in chunks with no Content-Length.
    bool tellsLength = true;
  };

  struct Request {
    /// The path with its query, as it was sent.
    std::string target;
    std::map<std::string, std::string> headers;
  };

  /// Port 0 takes any free one.
  explicit LocalServer(Security security = Security::Trusted, int port = 0);
  ~LocalServer();

  /// From now on `path` ("/folder/file", without a query) answers so.
  void Answer(const std::string& path, Reply reply);
  /// With status 200 and no fault.
  void Serve(const std::string& path, std::string body);

  std::string Url(const std::string& path = "/") const;
  int Port() const;
  /// All that were received, oldest first.
  std::vector<Request> Requests() const;

 private:
  struct State;
  std::unique_ptr<State> _state;
};
