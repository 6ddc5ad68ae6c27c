/*
 * Runs an httplib server on a thread of its own and answers from a table that the test can change
 * meanwhile. A request is recorded and its reply copied under the mutex, then sent without it, so
 * a reply that stalls does not hold up `Answer` or `Requests`. The faults are played out on the
 * server's worker threads, which wait on `closingChanged`. The destructor must wake them before it
 * joins the listener.
 */
#include "tests/support/local_server.h"

#include <fmt/core.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

#include "platform/digest.h"
#include "platform/http.h"

namespace {

constexpr const char* loopback = "127.0.0.1";
constexpr long secondsPerDay = 86400;

/// A new key and a self-signed certificate for the loopback address.
struct Identity {
  // Self-signed means that subject and issuer are the same name and that the certificate's own key
  // signs it. The signature comes last, as it covers all that was set before.
  Identity() {
    X509* made = certificate.get();
    X509_set_version(made, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(made), 1);
    // Valid from a day ago until a day from now.
    X509_gmtime_adj(X509_getm_notBefore(made), -secondsPerDay);
    X509_gmtime_adj(X509_getm_notAfter(made), secondsPerDay);
    X509_set_pubkey(made, key.get());

    // Trusted certificates are looked up by name, so each needs its own.
    const std::string name = Platform::NewUuid();
    X509_NAME_add_entry_by_txt(X509_get_subject_name(made), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(name.c_str()), -1, -1, 0);
    X509_set_issuer_name(made, X509_get_subject_name(made));
    // A client that connects to an address looks for it among the alternative names, not in the
    // common name.
    const std::unique_ptr<X509_EXTENSION, decltype(&X509_EXTENSION_free)> address(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, fmt::format("IP:{}", loopback).c_str()),
        X509_EXTENSION_free);
    X509_add_ext(made, address.get(), -1);
    X509_sign(made, key.get(), EVP_sha256());
  }

  std::string CertificatePem() const {
    const std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(memory.get(), certificate.get());
    char* text = nullptr;
    // The text belongs to the BIO, so it is copied into the result before `memory` is released.
    const long length = BIO_get_mem_data(memory.get(), &text);
    return {text, static_cast<std::size_t>(length)};
  }

  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
  std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), X509_free};
};

std::unique_ptr<httplib::Server> MakeServer(LocalServer::Security security) {
  if (security == LocalServer::Security::PlainHttp) return std::make_unique<httplib::Server>();
  const Identity identity;
  // An untrusted server gets the same kind of certificate, so the only difference a client meets
  // is the missing trust.
  if (security == LocalServer::Security::Trusted) Platform::HttpRequest::TrustCertificate(identity.CertificatePem());
  return std::make_unique<httplib::SSLServer>(identity.certificate.get(), identity.key.get());
}

}  // namespace

struct LocalServer::State {
  // The target keeps the query and the path does not: "/a?x=1" is recorded whole and looked up as
  // "/a". Unknown paths are recorded too.
  Reply Receive(const httplib::Request& request) {
    const std::lock_guard lock(mutex);
    requests.push_back({request.target, {request.headers.begin(), request.headers.end()}});
    const auto found = replies.find(request.path);
    return found == replies.end() ? Reply{.body = "Not found", .status = 404} : found->second;
  }

  void Send(const Reply& reply, httplib::Response& response) {
    if (reply.fault == Reply::Fault::NeverAnswers) WaitUntilClosing();
    response.status = reply.status;
    response.headers.insert(reply.headers.begin(), reply.headers.end());
    // With no body there is nothing to cut or delay, so the faults that act on the body have no
    // effect.
    if (reply.body.empty()) return;

    // httplib calls the provider after `Send` has returned, so the reply is captured by copy.
    const auto send = [this, reply](httplib::DataSink& sink) {
      const bool whole = reply.fault == Reply::Fault::None;
      // Half is rounded down: of 5 bytes 2 are sent, of 1 byte none. Returning false then makes
      // httplib give up the connection.
      sink.write(reply.body.data(), whole ? reply.body.size() : reply.body.size() / 2);
      if (reply.fault == Reply::Fault::StallsHalfWay) WaitUntilClosing();
      // Without a length only the closing chunk that `done` sends tells the client that the body
      // is complete.
      if (whole && !reply.tellsLength) sink.done();
      return whole;
    };
    constexpr const char* type = "application/octet-stream";
    if (reply.fault == Reply::Fault::Trickles) {
      // Called again for each byte. The first goes out at once and each later one after a wait, so
      // 4 bytes take 15 seconds. Closing ends the wait and the reply. The length is told here
      // whatever `tellsLength` says.
      response.set_content_provider(reply.body.size(), type, [this, reply](std::size_t offset, auto, auto& sink) {
        if (offset > 0 && WaitUntilClosing(std::chrono::duration<float>(Reply::kTrickleSeconds))) return false;
        return sink.write(reply.body.data() + offset, 1);
      });
    } else if (reply.tellsLength) {
      response.set_content_provider(reply.body.size(), type, [send](auto, auto, auto& sink) { return send(sink); });
    } else {
      response.set_chunked_content_provider(type, [send](auto, auto& sink) { return send(sink); });
    }
  }

  void WaitUntilClosing() {
    std::unique_lock lock(mutex);
    // The condition also lets a wait that starts after closing return at once.
    closingChanged.wait(lock, [this] { return closing; });
  }

  /// Whether the server is closing.
  bool WaitUntilClosing(std::chrono::duration<float> longest) {
    std::unique_lock lock(mutex);
    return closingChanged.wait_for(lock, longest, [this] { return closing; });
  }

  std::unique_ptr<httplib::Server> server;
  bool secure = true;
  int port = 0;

  // Guards `replies`, `requests` and `closing`. The server, `secure` and `port` are set before the
  // listener starts and only read afterwards.
  std::mutex mutex;
  std::map<std::string, Reply> replies;
  std::vector<Request> requests;
  bool closing = false;
  std::condition_variable closingChanged;

  std::jthread listener;
};

// Ignoring SIGPIPE applies to the whole process and outlasts the server.
LocalServer::LocalServer(Security security, int port) : _state(std::make_unique<State>()) {
  // A client that aborts leaves the server writing to a closed socket.
  std::signal(SIGPIPE, SIG_IGN);
  State& state = *_state;
  state.secure = security != Security::PlainHttp;
  state.server = MakeServer(security);
  // One request for each connection, so no idle connection keeps a worker busy.
  state.server->set_keep_alive_max_count(1);
  state.server->Get(".*",
                    [&state](const auto& request, auto& response) { state.Send(state.Receive(request), response); });

  if (port == 0) {
    state.port = state.server->bind_to_any_port(loopback);
  } else if (state.server->bind_to_port(loopback, port)) {
    state.port = port;
  }
  // Catches both failures: a negative result for any free port, and the 0 that is left when the
  // given port cannot be bound.
  if (state.port <= 0) throw std::runtime_error("The local server cannot listen");
  // The port is bound before the thread starts, so `Url` is right from the outset. The wait below
  // is for the destructor: a `stop` that came before the server ran would be lost, and the join
  // would never end.
  state.listener = std::jthread([&state] { state.server->listen_after_bind(); });
  while (!state.server->is_running()) std::this_thread::yield();
}

LocalServer::~LocalServer() {
  {
    // Under the mutex, so that no waiter can check `closing` just before it changes and then miss
    // the notification.
    const std::lock_guard lock(_state->mutex);
    _state->closing = true;
  }
  _state->closingChanged.notify_all();
  _state->server->stop();
  // Listening ends only when the workers have finished, which is why they were woken first.
  _state->listener.join();
}

// Replaces an earlier reply. A request already received keeps the copy it was given.
void LocalServer::Answer(const std::string& path, Reply reply) {
  const std::lock_guard lock(_state->mutex);
  _state->replies[path] = std::move(reply);
}

void LocalServer::Serve(const std::string& path, std::string body) { Answer(path, {.body = std::move(body)}); }

std::string LocalServer::Url(const std::string& path) const {
  return fmt::format("{}://{}:{}{}", _state->secure ? "https" : "http", loopback, _state->port, path);
}

int LocalServer::Port() const { return _state->port; }

std::vector<LocalServer::Request> LocalServer::Requests() const {
  const std::lock_guard lock(_state->mutex);
  return _state->requests;
}
