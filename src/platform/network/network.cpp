#include "platform/network/network.hpp"

#include <algorithm>
#include <curl/curl.h>
#include <optional>
#include <utility>
#include <vector>

namespace qm {

namespace {

constexpr long mostRedirects = 5;
constexpr int firstFailingStatus = 300;

using Multi = std::shared_ptr<CURLM>;

} // namespace

struct TransferState {
    explicit TransferState(Request asked) : request(std::move(asked)) {}
    TransferState(const TransferState&) = delete;
    TransferState& operator=(const TransferState&) = delete;
    ~TransferState() { disconnect(); }

    void connect(Multi pool);
    void disconnect();
    void finish(CURLcode result);
    std::optional<double> newProgress();
    static std::size_t receive(const char* bytes, std::size_t, std::size_t count, void* self);

    Request request;
    Multi multi;
    CURL* easy = nullptr;
    std::string body;
    std::size_t reportedSize = 0;
    std::optional<Response> response; ///< set once it has ended
    bool delivered = false;
};

void TransferState::connect(Multi pool) {
    multi = std::move(pool);
    easy = curl_easy_init();
    const long silence = request.silenceLimit.count();
    curl_easy_setopt(easy, CURLOPT_URL, request.address.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, mostRedirects);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeLimit.count()));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, silence);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, std::max(1L, silence / 1000));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Without this, ending a transfer waits for its name lookup.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &TransferState::receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    if (curl_multi_add_handle(multi.get(), easy) != CURLM_OK)
        finish(CURLE_FAILED_INIT);
}

void TransferState::disconnect() {
    if (!easy)
        return;
    curl_multi_remove_handle(multi.get(), easy);
    curl_easy_cleanup(std::exchange(easy, nullptr));
}

std::size_t TransferState::receive(const char* bytes, std::size_t, std::size_t count, void* self) {
    auto& transfer = *static_cast<TransferState*>(self);
    if (transfer.body.size() + count > transfer.request.sizeLimit)
        return 0; // ends the transfer with CURLE_WRITE_ERROR
    transfer.body.append(bytes, count);
    return count;
}

void TransferState::finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    disconnect();

    Response& ended = response.emplace();
    ended.status = static_cast<int>(status);
    if (result == CURLE_WRITE_ERROR)
        ended.error = "the answer is too large";
    else if (result != CURLE_OK)
        ended.error = curl_easy_strerror(result);
    else if (status >= firstFailingStatus)
        ended.error = "the server answered " + std::to_string(status);
    else
        ended.body = std::move(body);
}

std::optional<double> TransferState::newProgress() {
    curl_off_t total = 0;
    if (!easy || body.size() == reportedSize)
        return std::nullopt;
    reportedSize = body.size();
    curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    if (total <= 0)
        return std::nullopt;
    return std::min(1.0, static_cast<double>(reportedSize) / static_cast<double>(total));
}

struct Network::State {
    Multi multi; ///< made for the first real request, which most runs never have
    std::vector<std::weak_ptr<TransferState>> transfers;

    void exchangeData() const;
    /// The transfers whose callers still wait for them.
    std::vector<Transfer> awaited() const;
};

std::vector<Transfer> Network::State::awaited() const {
    std::vector<Transfer> found;
    for (const auto& weak : transfers)
        if (Transfer transfer = weak.lock(); transfer && !transfer->delivered)
            found.push_back(std::move(transfer));
    return found;
}

void Network::State::exchangeData() const {
    if (!multi)
        return;
    int count = 0;
    curl_multi_perform(multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
        TransferState* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->finish(message->data.result);
    }
}

Network::Network() : state_(std::make_unique<State>()) {}

Network::~Network() = default;

Transfer Network::get(Request request) {
    auto transfer = std::make_shared<TransferState>(std::move(request));
    state_->transfers.push_back(transfer);
    if (transfer->request.address.empty()) {
        transfer->response = Response{.error = "no address is set"};
        return transfer;
    }
    if (!state_->multi) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        state_->multi = Multi(curl_multi_init(), [](CURLM* multi) {
            curl_multi_cleanup(multi);
            curl_global_cleanup();
        });
    }
    transfer->connect(state_->multi);
    return transfer;
}

bool Network::pending() const {
    return !state_->awaited().empty();
}

void Network::poll() {
    state_->exchangeData();
    // Callbacks may start and cancel transfers, so go through a copy and lock each only for its turn.
    for (const auto& weak : std::vector(state_->transfers)) {
        const Transfer transfer = weak.lock();
        if (!transfer)
            continue;
        const Request& request = transfer->request;
        if (transfer->response && !std::exchange(transfer->delivered, true))
            request.onDone(std::move(*transfer->response));
        else if (const auto share = transfer->newProgress(); share && request.onProgress)
            request.onProgress(*share);
    }
    const std::vector<Transfer> awaited = state_->awaited();
    state_->transfers.assign(awaited.begin(), awaited.end());
}

void Network::wait(Duration longest) {
    const std::vector<Transfer> awaited = state_->awaited();
    const auto hasEnded = [](const Transfer& transfer) { return transfer->response.has_value(); };
    if (!awaited.empty() && std::ranges::none_of(awaited, hasEnded))
        curl_multi_poll(state_->multi.get(), nullptr, 0, static_cast<int>(longest.count()), nullptr);
}

} // namespace qm
