#include "platform/desktop/CurlWebClient.h"

#include <array>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/log/Format.h"
#include "engine/net/FileAddress.h"
#include "engine/net/Url.h"
#include "platform/desktop/CurlLibrary.h"

namespace platform {

class CurlWebClient::Worker {
public:
    Worker(engine::MainThreadQueue& mainThread, engine::WebLimits limits, std::string caBundle)
        : mainThread_(mainThread), limits_(limits), caBundle_(std::move(caBundle)) {
        thread_ = std::thread([this] { Run(); });
    }

    ~Worker() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        Wake();
        thread_.join();
        for (auto& [easy, transfer] : running_) {
            curl_multi_remove_handle(multi_, easy);
            curl_easy_cleanup(easy);
        }
        if (multi_ != nullptr) curl_multi_cleanup(multi_);
    }

    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void Add(const std::string& address, engine::WebClient::Completion done) {
        {
            std::lock_guard lock(mutex_);
            incoming_.push_back(Job{address, std::move(done)});
        }
        Wake();
    }

private:
    struct Job {
        std::string url;
        engine::WebClient::Completion done;
    };
    struct Transfer {
        engine::WebClient::Completion done;
        std::string body;
        std::size_t cap = 0;
        bool oversized = false;
        std::array<char, CURL_ERROR_SIZE> error{};
    };

    static std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
        auto& transfer = *static_cast<Transfer*>(user);
        const std::size_t bytes = size * count;
        if (transfer.body.size() + bytes > transfer.cap) {
            transfer.oversized = true;
            return 0;  // makes curl stop with a write error
        }
        transfer.body.append(data, bytes);
        return bytes;
    }

    // Idle, the worker waits for a job; while transfers run, curl waits for them and for a
    // wake-up, which it keeps for its next wait when none is under way.
    void Wake() {
        CURLM* multi = nullptr;
        {
            std::lock_guard lock(mutex_);
            multi = multi_;
        }
        jobAdded_.notify_one();
        if (multi != nullptr) curl_multi_wakeup(multi);
    }

    void Run() {
        for (;;) {
            std::vector<Job> jobs;
            {
                std::unique_lock lock(mutex_);
                if (running_.empty()) jobAdded_.wait(lock, [this] { return stopping_ || !incoming_.empty(); });
                if (stopping_) return;
                jobs.swap(incoming_);
            }
            for (Job& job : jobs) Start(std::move(job));
            if (running_.empty()) continue;
            int stillRunning = 0;
            curl_multi_perform(multi_, &stillRunning);
            FinishDone();
            {
                // A job added before curl was started had no curl to wake.
                std::lock_guard lock(mutex_);
                if (!incoming_.empty()) continue;
            }
            if (!running_.empty()) curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
        }
    }

    // libcurl is opened at the first web address, so that bundled content never needs it.
    bool StartCurl() {
        if (multi_ != nullptr) return true;
        if (!RequireCurl()) return false;
        CURLM* multi = curl_multi_init();
        std::lock_guard lock(mutex_);
        multi_ = multi;
        return multi_ != nullptr;
    }

    void Start(Job job) {
        if (engine::url::IsFile(job.url)) return Deliver(job.done, engine::ReadFileAddress(job.url, limits_.maxBodyBytes));
        if (!engine::url::IsWeb(job.url)) {
            engine::WebResponse refused;
            refused.error = "only http, https and file addresses are fetched: " + job.url;
            return Deliver(job.done, std::move(refused));
        }
        if (!StartCurl()) {
            engine::WebResponse failed;
            failed.error = "the web client cannot start libcurl";
            return Deliver(job.done, std::move(failed));
        }
        CURL* easy = curl_easy_init();
        auto transfer = std::make_unique<Transfer>();
        transfer->done = std::move(job.done);
        transfer->cap = limits_.maxBodyBytes;
        Configure(easy, job.url, *transfer);
        curl_multi_add_handle(multi_, easy);
        running_.emplace(easy, std::move(transfer));
    }

    void Configure(CURL* easy, const std::string& address, Transfer& transfer) const {
        curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!caBundle_.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, caBundle_.c_str());
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(limits_.connectTimeoutSeconds));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(limits_.totalTimeoutSeconds));
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxBodyBytes));
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "LooLines/" LOOLINES_VERSION);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Worker::Write);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.error.data());
    }

    static long Milliseconds(double seconds) { return seconds <= 0.0 ? 1L : static_cast<long>(seconds * 1000.0 + 0.5); }

    void FinishDone() {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            CURL* easy = message->easy_handle;
            const CURLcode result = message->data.result;
            const auto found = running_.find(easy);
            if (found != running_.end()) {
                Deliver(found->second->done, Response(easy, result, *found->second));
                running_.erase(found);
            }
            curl_multi_remove_handle(multi_, easy);
            curl_easy_cleanup(easy);
        }
    }

    static engine::WebResponse Response(CURL* easy, CURLcode result, Transfer& transfer) {
        engine::WebResponse response;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
        if (transfer.oversized || result == CURLE_FILESIZE_EXCEEDED) {
            response.error = engine::TooLargeError(transfer.cap);
        } else if (result != CURLE_OK) {
            response.error = transfer.error[0] != '\0' ? std::string(transfer.error.data()) : curl_easy_strerror(result);
        } else if (response.status < 200 || response.status > 299) {
            response.error = engine::Format("HTTP {0}", response.status);
        } else {
            response.ok = true;
            response.body = std::move(transfer.body);
        }
        return response;
    }

    void Deliver(const engine::WebClient::Completion& done, engine::WebResponse response) {
        mainThread_.Post([done, response = std::move(response)] { done(response); });
    }

    engine::MainThreadQueue& mainThread_;
    const engine::WebLimits limits_;
    const std::string caBundle_;
    CURLM* multi_ = nullptr;
    std::mutex mutex_;
    std::condition_variable jobAdded_;
    std::vector<Job> incoming_;
    bool stopping_ = false;
    std::map<CURL*, std::unique_ptr<Transfer>> running_;
    std::thread thread_;
};

CurlWebClient::CurlWebClient(engine::MainThreadQueue& mainThread, engine::WebLimits limits, std::string caBundle)
    : worker_(std::make_unique<Worker>(mainThread, limits, std::move(caBundle))) {}

CurlWebClient::~CurlWebClient() = default;

void CurlWebClient::Get(const std::string& url, engine::WebClient::Completion done) { worker_->Add(url, std::move(done)); }

}  // namespace platform
