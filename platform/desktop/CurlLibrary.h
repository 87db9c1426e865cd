#pragma once

// libcurl and its TLS stack, opened at the first http or https transfer
// (platform/loader/SharedLibrary.h): bundled file:// content, the offline game and every command
// without a network never map them. Every libcurl function platform/desktop calls is listed here.

#include <curl/curl.h>

#include "platform/loader/SharedLibrary.h"

// clang-format off
#define LOOLINES_CURL_FUNCTIONS(X) \
    X(curl_easy_cleanup) X(curl_easy_getinfo) X(curl_easy_init) X(curl_easy_setopt) X(curl_easy_strerror) \
    X(curl_global_init) X(curl_multi_add_handle) X(curl_multi_cleanup) X(curl_multi_info_read) X(curl_multi_init) \
    X(curl_multi_perform) X(curl_multi_poll) X(curl_multi_remove_handle) X(curl_multi_wakeup)
// clang-format on

namespace platform {

// Opens libcurl and starts it, the first time from any thread; false, said once in the log,
// when it or one of its functions is missing.
bool RequireCurl();

LOOLINES_CURL_FUNCTIONS(LOOLINES_LOADED_FUNCTION)

}  // namespace platform
